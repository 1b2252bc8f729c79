/*
 * Checks the sound code from note names up to whole scores, mostly by rendering into plain sample
 * buffers and measuring the result. Strip makes a silent buffer, RenderNote adds a note to it, and
 * PitchOf and PeakOf turn the samples back into numbers that can be compared. The recipe and score
 * tests start from JSON text instead: ReadData fills the structs, then a check step judges the
 * values and leaves its faults in the document. The faults are therefore read from the document
 * once both steps have run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Content/Audio/MusicScore.h"
#include "Content/Audio/Notes.h"
#include "Content/Audio/SignalTools.h"
#include "Content/Audio/SoundRender.h"
#include "Content/Audio/SynthVoice.h"
#include "Platform/Core/Data.h"

namespace {

// Sample indexes below are written out for this rate: 4800 is 0.1 s, 38'400 is 0.8 s and 48'000 is
// one second. Changing it means changing them too.
constexpr int kRate = 48'000;

// Upward zero crossings per second over samples [from, to): the pitch of a plain tone.
double PitchOf(const std::vector<float>& s, size_t from, size_t to) {
    int crossings = 0;
    // Testing below zero on one side and at or above it on the other counts a sample of exactly
    // zero once. The count is whole, so the answer moves in steps of kRate / (to - from): 2 Hz
    // over 24'000 samples and 5 Hz over 9600, which is why the pitch checks allow 3 and 6.
    for (size_t i = from + 1; i < to; ++i) crossings += s[i - 1] < 0 && s[i] >= 0 ? 1 : 0;
    return crossings * double(kRate) / double(to - from);
}

SampleStrip Strip(double seconds, bool ring = false) {
    return {std::vector<float>(size_t(seconds * kRate), 0.f), kRate, ring};
}

TEST(NotesTest, NamesGiveEqualTemperedPitchesFromA440) {
    struct Case {
        const char* name;
        float hz;
    };
    // C#4 and Db4 are two spellings of one pitch, and A0 and C8 try the low and high ends.
    for (const Case& c : {Case{"A4", 440}, Case{"C4", 261.626f}, Case{"C#4", 277.183f}, Case{"Db4", 277.183f},
                          Case{"Bb3", 233.082f}, Case{"A0", 27.5f}, Case{"E6", 1318.51f}, Case{"C8", 4186.01f}}) {
        const auto hz = NoteFrequency(c.name);
        ASSERT_TRUE(hz) << c.name;
        EXPECT_NEAR(*hz, c.hz, 0.01f) << c.name;
    }
    // A name needs a capital letter from A to G, at most one accidental and an octave, with
    // nothing after it. C9 is refused although C8 is accepted.
    for (const char* bad : {"", "A", "H4", "a4", "C9", "C#", "C##4", "C4 ", "x"})
        EXPECT_FALSE(NoteFrequency(bad)) << bad;
}

TEST(SynthVoiceTest, ANoteRisesFromAndFallsToSilenceAtItsPitchAndGlidesToItsTarget) {
    SynthLayer voice;
    voice.attack = 0.01f;
    voice.decay = 1;
    voice.sustain = 0.8f;
    voice.release = 0.1f;
    SampleStrip out = Strip(1);
    // Start 0.1 s, length 0.5 s, 440 Hz, gain 1. The release follows the length, so sound ends at
    // 0.1 + 0.5 + 0.1 = 0.7 s.
    RenderNote(voice, {0.1, 0.5, 440, 1}, out);
    const auto& s = out.samples;
    const size_t start = 4800, end = start + 4800 * 6;  // 0.1 s, and the release's end at 0.7 s
    EXPECT_EQ(s[start - 1], 0.f);
    EXPECT_LT(std::abs(s[start + 1]), 1e-4f);
    EXPECT_LT(std::abs(s[end - 1]), 1e-4f);
    EXPECT_EQ(s[end + 1], 0.f);
    // The attack tops out at full gain within 0.01 s, before the decay pulls towards the sustain
    // of 0.8, so the peak is 1 and not 0.8.
    EXPECT_NEAR(PeakOf(std::span(s).subspan(start, 4800)), 1, 0.02);
    EXPECT_NEAR(PitchOf(s, start, start + 4800 * 5), 440, 3);

    voice.toFreq = 880;
    voice.freq = 440;
    voice.glide = 0.2f;
    SampleStrip glide = Strip(1);
    RenderNote(voice, {0, 0.6, 220, 1}, glide);  // the glide keeps its ratio from the played pitch
    // The layer glides from 440 to 880, a ratio of 2, so a note played at 220 ends at 440. The
    // window from 0.3 to 0.5 s lies after the 0.2 s glide and before the release.
    EXPECT_NEAR(PitchOf(glide.samples, 4800 * 3, 4800 * 5), 440, 6);
}

TEST(SynthVoiceTest, ANotePastTheEndOfARingComesRoundToItsStart) {
    SynthLayer voice;
    voice.wave = Wave::Saw;
    voice.filter = FilterKind::LowPass;
    voice.release = 0.3f;
    SampleStrip ring = Strip(1, true);
    SampleStrip straight = Strip(2);
    const NoteEvent note{0.8, 0.4, 330, 0.5f};
    RenderNote(voice, note, ring);
    RenderNote(voice, note, straight);
    for (size_t i = 0; i < ring.samples.size(); ++i) {
        // The note starts at sample 38'400 and sounds until 0.8 + 0.4 + 0.3 = 1.5 s, half a second
        // past the ring's end. Ring sample 0 must equal straight sample 48'000 exactly, so the
        // wave and the filter have to carry on across the seam without restarting.
        const float expected = i < 38'400 ? straight.samples[i + 48'000] : straight.samples[i];
        ASSERT_EQ(ring.samples[i], expected) << i;
    }
    SampleStrip cut = Strip(1);
    RenderNote(voice, note, cut);
    EXPECT_EQ(PeakOf(std::span(cut.samples).first(38'400)), 0.f);  // a plain strip drops what runs over
}

TEST(SynthVoiceTest, AnEchoOnARingComesRoundAndTheEndsOfASoundAreFaded) {
    std::vector<float> ring(1000, 0.f);
    ring[900] = 1;
    AddEcho(ring, 300, 0.5f, 0.4f, true);
    // Each echo lands 300 on, round past the end; the tenth comes back to the impulse and adds a thousandth.
    EXPECT_NEAR(ring[200], 0.4f, 1e-3);
    // The eleventh echo lands on 200 again and adds about 0.4 * 0.5^10 = 0.0004, which the
    // tolerance has to let through.
    EXPECT_NEAR(ring[500], 0.4f * 0.5f, 1e-3);
    EXPECT_NEAR(ring[800], 0.4f * 0.25f, 1e-3);
    // Steps of 300 from 900 round a ring of 1000 land on whole hundreds, so 950 stays untouched.
    EXPECT_EQ(ring[950], 0.f);

    std::vector<float> loud(kRate, 1.f);
    FadeEnds(loud, kRate);
    EXPECT_EQ(loud.front(), 0.f);
    EXPECT_LT(loud.back(), 1e-4f);
    EXPECT_FLOAT_EQ(loud[kRate / 2], 1);
    ScaleToPeak(loud, -6);
    // -6 dB is a factor of 10^(-6/20), about 0.501, and the peak was 1.
    EXPECT_NEAR(PeakOf(loud), 0.501f, 0.001f);
}

TEST(SynthRecipeTest, FaultsNameTheFieldAndNotesBecomeFrequencies) {
    const DataDocument document = DataDocument::Parse(R"({
        "good": {"layers": [{"note": "E5", "to": "C5"}], "peakDb": -9},
        "bad": {"layers": [{"note": "E#", "attack": 0}, {"sustain": 2}], "peakDb": -1}
    })",
                                                      "Effects.json");
    std::map<std::string, SoundRecipe> recipes;
    // Reading succeeds even with the bad values in the text; judging them is left to CheckRecipe.
    ASSERT_TRUE(ReadData(document.Root(), recipes));
    EXPECT_TRUE(CheckRecipe(document.Root().Member("good"), recipes["good"]));
    EXPECT_NEAR(recipes["good"].layers[0].freq, 659.26f, 0.01f);
    EXPECT_NEAR(recipes["good"].layers[0].toFreq, 523.25f, 0.01f);

    EXPECT_FALSE(CheckRecipe(document.Root().Member("bad"), recipes["bad"]));
    const auto& faults = document.Faults();
    // Exactly four, so the good recipe added none. They come layer by layer, with the recipe's own
    // fields last, and rfind(text, 0) == 0 tests just the start of a message.
    ASSERT_EQ(faults.size(), 4u);
    EXPECT_EQ(faults[0].rfind("bad.layers[0].note: \"E#\" is not a note name", 0), 0u) << faults[0];
    EXPECT_EQ(faults[1].rfind("bad.layers[0].attack:", 0), 0u) << faults[1];
    EXPECT_EQ(faults[2].rfind("bad.layers[1].sustain:", 0), 0u) << faults[2];
    EXPECT_EQ(faults[3].rfind("bad.peakDb:", 0), 0u) << faults[3];
}

// Wraps the tracks in a fixed score. CheckScore runs only if reading succeeded, and the score is
// returned either way, so callers that care pass ok. The faults are copied out because the
// document ends with this function.
MusicScore ReadScore(const std::string& tracks, bool* ok = nullptr, std::vector<std::string>* faults = nullptr) {
    const DataDocument document = DataDocument::Parse(R"({
        "tempo": 120, "beatsPerBar": 2, "stepsPerBeat": 2, "bars": 4,
        "chords": {"C": "C4 E4 G4"},
        "instruments": {"keys": {"release": 0.01}, "drum": {"note": "C2", "release": 0.01}},
        "tracks": )" + tracks + "}",
                                                      "Music.json");
    MusicScore score;
    const bool read = ReadData(document.Root(), score) && CheckScore(document.Root(), score);
    if (ok) *ok = read;
    if (faults) *faults = document.Faults();
    return score;
}

TEST(MusicScoreTest, TracksTurnIntoNotesThatHoldAcrossBarsAndRepeatFromTheirFirstBar) {
    bool ok = false;
    // A dash holds the note before it, even over a bar line, and a dot is a rest. The chord C
    // starts on step 3, at 0.75 s, and is held for two more steps, so it lasts 0.75 s.
    const MusicScore score = ReadScore(R"([
        {"instrument": "keys", "bars": "A4 - . C | - - E5 -"},
        {"instrument": "drum", "gain": 0.5, "from": 1, "to": 3, "bars": "x . x ."}
    ])",
                                       &ok);
    ASSERT_TRUE(ok);
    // At 120 beats a minute a beat is 0.5 s and a step half of that. Four bars of 2 * 2 steps make
    // 16 steps, or 4 s.
    EXPECT_DOUBLE_EQ(score.StepSeconds(), 0.25);
    EXPECT_DOUBLE_EQ(score.LoopSeconds(), 4);
    struct Expected {
        float hz;
        double start, length;
        float gain;
    };
    const Expected expected[] = {
        {440, 0, 0.5, 1},                                                          // A4 held one step more
        {261.63f, 0.75, 0.75, 1}, {329.63f, 0.75, 0.75, 1}, {392, 0.75, 0.75, 1},  // the chord, held into bar 2
        {659.26f, 1.5, 0.5, 1},                                                    // E5, held to the end of bar 2
        {440, 2, 0.5, 1},  // bars 3 and 4 play the two bars again
        {261.63f, 2.75, 0.75, 1}, {329.63f, 2.75, 0.75, 1}, {392, 2.75, 0.75, 1}, {659.26f, 3.5, 0.5, 1},
        {65.41f, 1, 0.25, 0.5},   {65.41f, 1.5, 0.25, 0.5},  // the drum only in bars 2 and 3, at its own pitch
        {65.41f, 2, 0.25, 0.5},   {65.41f, 2.5, 0.25, 0.5},
    };
    const auto notes = ScoreNotes(score);
    ASSERT_EQ(notes.size(), std::size(expected));
    // Compared by index, so the order counts as well: track by track, then by time, with a chord's
    // notes in the order it lists them.
    for (size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(notes[i].note.frequency, expected[i].hz, 0.01f);
        EXPECT_DOUBLE_EQ(notes[i].note.start, expected[i].start);
        EXPECT_DOUBLE_EQ(notes[i].note.length, expected[i].length);
        EXPECT_EQ(notes[i].note.gain, expected[i].gain);
    }
}

TEST(MusicScoreTest, ABadTrackIsAFaultOnItsBars) {
    struct Case {
        const char* tracks;
        const char* fault;
    };
    // Tracks are counted from 0 in a fault's path, but bars from 1 in its message.
    const Case cases[] = {
        {R"([{"instrument": "keys", "bars": "A4 - ."}])", "tracks[0].bars: bar 1 has 3 steps, not 4"},
        {R"([{"instrument": "keys", "bars": "A4 | A4 - Q9 -"}])", "tracks[0].bars: bar 2: \"Q9\" is not a note"},
        {R"([{"instrument": "harp", "bars": "A4"}])", "tracks[0].instrument: no instrument \"harp\""},
    };
    for (const Case& c : cases) {
        bool ok = true;
        std::vector<std::string> faults;
        ReadScore(c.tracks, &ok, &faults);
        EXPECT_FALSE(ok) << c.tracks;
        ASSERT_EQ(faults.size(), 1u) << c.tracks;
        EXPECT_EQ(faults[0].rfind(c.fault, 0), 0u) << faults[0];
    }
}

}  // namespace
