/*
 * Checks a music score and renders it into one loop of samples. WalkTrack is the single reader of
 * the track text: CheckScore runs it for the faults and ScoreNotes for the notes, so both read a
 * token the same way. RenderMusic takes those notes, renders each distinct one through NoteCache,
 * adds it into a ring as long as the loop, then mixes in the echo and sets the peak. A score has
 * to pass CheckScore first, because ScoreNotes drops faults without a word.
 */
#include "Content/Audio/MusicScore.h"

#include <cmath>
#include <sstream>
#include <tuple>

#include "Content/Audio/Notes.h"
#include "Content/Audio/SignalTools.h"
#include "Platform/Core/Data.h"

namespace {

// Empty text gives no parts, and a separator at the very end adds none: "a|b|" is two bars. "a||b"
// is three, and the empty middle one fails the step count in WalkTrack.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// Splits at any run of whitespace, so a score may pad its bars to line them up.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The pitches a token stands for: one note, a chord's notes, the instrument's own pitch for "x"; none for anything
// else.
std::vector<float> Pitches(const MusicScore& score, const SynthLayer& instrument, const std::string& token) {
    // The order decides between equal names: "x" and note names win, so a chord named "E5" would
    // never be reached.
    if (token == "x") return {instrument.freq};
    if (const auto hz = NoteFrequency(token)) return {*hz};
    std::vector<float> pitches;
    if (auto chord = score.chords.find(token); chord != score.chords.end())
        for (const auto& note : Words(chord->second))
            if (const auto hz = NoteFrequency(note)) pitches.push_back(*hz);
    return pitches;
}

// Walks a track's bars over the song, calling `onNote(pitches, startStep, steps)` for each note as it ends, or
// `onFault(message)` for a token or bar that cannot be played.
template <class OnNote, class OnFault>
void WalkTrack(const MusicScore& score, const MusicTrack& track, const SynthLayer& instrument, OnNote&& onNote,
               OnFault&& onFault) {
    const auto bars = Split(track.bars, '|');
    if (bars.empty()) return onFault("a track needs bars");
    const int stepsPerBar = score.StepsPerBar();
    // `to` is exclusive and cut to the song's length: with 32 bars, 40 becomes 32.
    const int last = track.to > 0 ? std::min(track.to, score.bars) : score.bars;

    std::vector<float> open;  // the note that "-" holds on
    int openStart = 0, openSteps = 0;
    const auto close = [&] {
        if (!open.empty()) onNote(open, openStart, openSteps);
        open.clear();
    };
    for (int bar = track.from; bar < last; ++bar) {
        // The text starts over counting from `from`, not from the song's start: with three bars of
        // text and from = 4, bar 8 plays (8 - 4) % 3 = 1, the second.
        const size_t pattern = size_t(bar - track.from) % bars.size();
        auto tokens = Words(bars[pattern]);
        // The lone token stays first and resize fills the rest, so "Am7" in a bar of 8 steps
        // becomes one chord held for 8, and a lone "-" carries the open note through.
        if (tokens.size() == 1) tokens.resize(size_t(stepsPerBar), tokens[0] == "." ? "." : "-");  // the whole bar
        // The first fault ends the walk, so a track reports one fault at a time.
        if (int(tokens.size()) != stepsPerBar)
            return onFault(fmt::format("bar {} has {} steps, not {}", pattern + 1, tokens.size(), stepsPerBar));
        for (int step = 0; step < stepsPerBar; ++step) {
            const std::string& token = tokens[size_t(step)];
            const int at = bar * stepsPerBar + step;
            if (token == "-") {
                // With no note open, after a rest or at the track's start, "-" passes as silence.
                if (!open.empty()) ++openSteps;
                continue;
            }
            close();
            if (token == ".") continue;
            open = Pitches(score, instrument, token);
            if (open.empty())
                return onFault(
                    fmt::format("bar {}: \"{}\" is not a note, chord, \"x\", \".\" or \"-\"", pattern + 1, token));
            openStart = at;
            openSteps = 1;
        }
    }
    // The last note has no token after it to end it, so it is handed over here.
    close();
}

// A loop repeats itself: the same chord comes back every few bars, the kick on every beat. Each distinct note is
// rendered once, from time 0, and added wherever it plays; that keeps the render of a whole loop quick.
class NoteCache {
public:
    const std::vector<float>& Render(const SynthLayer& voice, const NoteEvent& note, int rate) {
        // The length counts in whole samples, so lengths that differ only by floating-point noise
        // share an entry. The voice is known by its address, so the score's instruments must stay
        // in place while the cache lives.
        const Key key{&voice, note.frequency, std::llround(note.length * rate), note.gain};
        auto found = _notes.find(key);
        if (found != _notes.end()) return found->second;
        NoteEvent fromZero = note;
        fromZero.start = 0;
        SampleStrip strip{std::vector<float>(size_t(std::ceil(NoteEnd(voice, fromZero) * rate)) + 1, 0.f), rate, false};
        RenderNote(voice, fromZero, strip);
        // Later inserts into a std::map leave its elements where they are, so the returned
        // reference holds as long as the cache does.
        return _notes.emplace(key, std::move(strip.samples)).first->second;
    }

private:
    using Key = std::tuple<const SynthLayer*, float, int64_t, float>;
    std::map<Key, std::vector<float>> _notes;
};

// Adds `note` into the ring from sample `first` on, coming round to the start past the end.
void AddAt(const std::vector<float>& note, int64_t first, SampleStrip& ring) {
    const auto size = int64_t(ring.samples.size());
    // % keeps the sign of its left side, hence the second round: -3 in a ring of 10 becomes 7. The
    // ring must not be empty.
    int64_t index = ((first % size) + size) % size;
    for (float s : note) {
        ring.samples[size_t(index)] += s;
        if (++index == size) index = 0;
    }
}

}  // namespace

bool CheckScore(const DataCursor& at, MusicScore& score) {
    bool ok = true;
    // Notes a fault and carries on, so one run reports the faults of many fields.
    const auto require = [&](bool good, std::string_view field, std::string_view message) {
        if (!good) at.Member(field).Fault(message);
        ok = ok && good;
    };
    require(score.tempo >= 30 && score.tempo <= 240, "tempo", "expected 30 to 240 beats a minute");
    require(score.beatsPerBar > 0 && score.stepsPerBeat > 0, "stepsPerBeat", "expected whole steps and beats");
    require(score.bars > 0, "bars", "a loop needs bars");
    require(score.sampleRate >= 8000 && score.sampleRate <= 48000, "sampleRate", "expected 8000 to 48000");
    require(score.peakDb >= kQuietestPeakDb && score.peakDb <= kLoudestPeakDb, "peakDb", "expected -30 to -3 dBFS");
    require(score.echoFeedback >= 0 && score.echoFeedback < 1, "echoFeedback", "expected 0 to below 1");
    // CheckLayer stands to the left of && so that it still runs after an earlier fault.
    for (auto& [name, instrument] : score.instruments)
        ok = CheckLayer(at.Member("instruments").Member(name), instrument) && ok;
    for (const auto& [name, notes] : score.chords)
        for (const auto& note : Words(notes))
            require(NoteFrequency(note).has_value(), "chords",
                    fmt::format("{}: \"{}\" is not a note name", name, note));

    for (size_t i = 0; i < score.tracks.size(); ++i) {
        const MusicTrack& track = score.tracks[i];
        const DataCursor trackAt = at.Member("tracks").Element(i);
        const auto instrument = score.instruments.find(track.instrument);
        // Without its instrument the track cannot be walked, since "x" takes its pitch from there.
        if (instrument == score.instruments.end()) {
            trackAt.Member("instrument").Fault(fmt::format("no instrument \"{}\"", track.instrument));
            ok = false;
            continue;
        }
        WalkTrack(
            score, track, instrument->second, [](auto&&...) {},
            [&](const std::string& message) {
                trackAt.Member("bars").Fault(message);
                ok = false;
            });
    }
    return ok;
}

// Each note points at its instrument inside `score`, so the score must outlive the result.
std::vector<ScoreNote> ScoreNotes(const MusicScore& score) {
    std::vector<ScoreNote> notes;
    const double step = score.StepSeconds();
    for (const MusicTrack& track : score.tracks) {
        const auto instrument = score.instruments.find(track.instrument);
        if (instrument == score.instruments.end()) continue;
        const SynthLayer& voice = instrument->second;
        WalkTrack(
            score, track, voice,
            [&](const std::vector<float>& pitches, int startStep, int steps) {
                // A chord becomes one note per pitch, all with the same start and length. At tempo
                // 96 with 2 steps a beat a step is 0.3125 s, so step 8 starts at 2.5 s.
                for (float pitch : pitches)
                    notes.push_back({&voice, {startStep * step, steps * step, pitch, track.gain}, track.echo});
            },
            [](const std::string&) {});
    }
    return notes;
}

std::vector<float> RenderMusic(const MusicScore& score) {
    const auto size = size_t(std::llround(score.LoopSeconds() * score.sampleRate));
    // Two strips, because only some tracks go through the echo. AddEcho leaves the original sound
    // in its strip, so adding the two afterwards gives the full mix.
    SampleStrip dry{std::vector<float>(size, 0.f), score.sampleRate, true};
    SampleStrip echoed{std::vector<float>(size, 0.f), score.sampleRate, true};
    NoteCache cache;
    for (const ScoreNote& n : ScoreNotes(score)) {
        SampleStrip& out = n.echo ? echoed : dry;
        AddAt(cache.Render(*n.instrument, n.note, score.sampleRate), std::llround(n.note.start * score.sampleRate),
              out);
    }

    AddEcho(echoed.samples, int(std::lround(score.echoDelay * score.sampleRate)), score.echoFeedback, score.echoMix,
            true);
    for (size_t i = 0; i < size; ++i) dry.samples[i] += echoed.samples[i];
    // Set after mixing, since the echo and overlapping notes change the peak.
    ScaleToPeak(dry.samples, score.peakDb);
    return std::move(dry.samples);
}
