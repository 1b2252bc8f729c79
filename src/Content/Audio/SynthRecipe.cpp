/*
 * Checks recipes once they are read and makes them ready to render. CheckRecipe runs CheckLayer on
 * each layer, which first writes the frequencies of named notes into the layer and then tests its
 * numbers. A fault is reported at its field's place in the data and checking carries on, so one
 * pass can report several.
 */
#include "Content/Audio/SynthRecipe.h"

#include "Content/Audio/Notes.h"
#include "Platform/Core/Data.h"

namespace {
constexpr float kShortestAttack = 0.001f;   // quicker than a millisecond is heard as a click
constexpr float kShortestRelease = 0.005f;  // and so is a sound that stops quicker than this

// A note name, when given, replaces the frequency beside it.
bool ResolvePitch(const DataCursor& at, std::string_view noteField, const std::string& note, float& freq) {
    if (note.empty()) return true;
    if (const auto hz = NoteFrequency(note)) {
        freq = *hz;
        return true;
    }
    at.Member(noteField).Fault(fmt::format("\"{}\" is not a note name (as \"E5\" or \"C#4\")", note));
    return false;
}

bool AtLeast(const DataCursor& at, std::string_view field, float value, float least, std::string_view why) {
    // Asked as "at least" rather than "under", so that a NaN, which fails every such comparison,
    // is faulted too.
    if (value >= least) return true;
    at.Member(field).Fault(fmt::format("{} is under {}: {}", value, least, why));
    return false;
}
}  // namespace

bool CheckLayer(const DataCursor& at, SynthLayer& layer) {
    bool ok = ResolvePitch(at, "note", layer.note, layer.freq);
    // The call stands left of && so that it still runs when ok is already false; the other way
    // round, one fault would hide the next.
    ok = ResolvePitch(at, "to", layer.to, layer.toFreq) && ok;
    // Tests the frequency in use, since a note name has replaced freq by now.
    ok = AtLeast(at, "freq", layer.freq, 1, "no pitch") && ok;
    ok = AtLeast(at, "attack", layer.attack, kShortestAttack, "the start would click") && ok;
    ok = AtLeast(at, "release", layer.release, kShortestRelease, "the end would click") && ok;
    ok = AtLeast(at, "decay", layer.decay, 0.001f, "no decay time") && ok;
    ok = AtLeast(at, "length", layer.length, 0, "negative length") && ok;
    ok = AtLeast(at, "cutoff", layer.cutoff, 20, "below hearing") && ok;
    ok = AtLeast(at, "resonance", layer.resonance, 0.1f, "the filter would not settle") && ok;
    if (layer.sustain < 0 || layer.sustain > 1) {
        at.Member("sustain").Fault("expected a level from 0 to 1");
        ok = false;
    }
    return ok;
}

bool CheckRecipe(const DataCursor& at, SoundRecipe& recipe) {
    bool ok = true;
    if (recipe.layers.empty()) {
        at.Member("layers").Fault("a sound needs a layer");
        ok = false;
    }
    for (size_t i = 0; i < recipe.layers.size(); ++i)
        ok = CheckLayer(at.Member("layers").Element(i), recipe.layers[i]) && ok;
    if (recipe.peakDb < kQuietestPeakDb || recipe.peakDb > kLoudestPeakDb) {
        at.Member("peakDb").Fault(fmt::format("expected {} to {} dBFS", kQuietestPeakDb, kLoudestPeakDb));
        ok = false;
    }
    // With no mix the other echo values are not checked. Feedback below 1 makes repeats shrink:
    // 0.5 gives 0.5, 0.25, 0.125, while 1 would never die away.
    if (recipe.echoMix > 0 && (recipe.echoDelay <= 0 || recipe.echoFeedback < 0 || recipe.echoFeedback >= 1)) {
        at.Member("echoFeedback").Fault("an echo needs a delay and a feedback from 0 to below 1");
        ok = false;
    }
    return ok;
}
