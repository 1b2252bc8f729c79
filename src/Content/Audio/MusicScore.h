#pragma once

// The background music as a score: instruments (voices of SynthRecipe.h), chords, and tracks written as text, one
// bar after another:
//
//     "bars": "E5 - G5 - A5 - G5 E5 | C5 - - - A4 - C5 - | Am7"
//
// A bar holds one token per step: a note name, a chord name, "x" (a hit at the instrument's own pitch), "." (rest) or
// "-" (the note before goes on, across bars too). A bar of one token holds it for the whole bar. A track plays its
// bars from bar `from` up to bar `to` (0: the end), starting over when they run out.

#include <map>
#include <string>
#include <vector>

#include "Content/Audio/SynthRecipe.h"
#include "Content/Audio/SynthVoice.h"

class DataCursor;

struct MusicTrack {
    std::string instrument;
    float gain = 1;
    /// Sent through the score's echo as well.
    bool echo = false;
    int from = 0;
    int to = 0;
    std::string bars;

    NAMED_FIELDS(MusicTrack, instrument, gain, echo, from, to, bars)
};

struct MusicScore {
    float tempo = 96;
    int beatsPerBar = 4;
    int stepsPerBeat = 2;
    int bars = 32;
    int sampleRate = 32'000;
    float peakDb = -8;
    float echoDelay = 0.46875f;
    float echoFeedback = 0.3f;
    float echoMix = 0.3f;
    /// Chord names and their notes, as "A3 C4 E4 G4".
    std::map<std::string, std::string> chords;
    std::map<std::string, SynthLayer> instruments;
    std::vector<MusicTrack> tracks;

    NAMED_FIELDS(MusicScore, tempo, beatsPerBar, stepsPerBeat, bars, sampleRate, peakDb, echoDelay, echoFeedback,
                 echoMix, chords, instruments, tracks)

    double StepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
    int StepsPerBar() const { return beatsPerBar * stepsPerBeat; }
    /// The loop's length: its bars, exactly.
    double LoopSeconds() const { return StepSeconds() * StepsPerBar() * bars; }
};

/// One note of the score, with the track it belongs to.
struct ScoreNote {
    const SynthLayer* instrument = nullptr;
    NoteEvent note;
    bool echo = false;
};

/// Checks a score read from `at` (its instruments, chords, and every token of every track); faults name the field.
bool CheckScore(const DataCursor& at, MusicScore& score);
/// The notes of a checked score, in track order.
std::vector<ScoreNote> ScoreNotes(const MusicScore& score);
/// Renders one loop of a checked score at its sample rate: its last sample leads into its first without a seam, the
/// release of the last notes sounding on into the start as it would on the next time round.
std::vector<float> RenderMusic(const MusicScore& score);
