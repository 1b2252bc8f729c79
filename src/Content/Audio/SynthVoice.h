#pragma once

#include <vector>

#include "Content/Audio/SynthRecipe.h"

/// Mono samples that notes are rendered into. A strip cuts what runs past its end; a ring is a loop, and what runs
/// past its end comes round to its start, so the loop's last sample leads into its first as any two others do.
struct SampleStrip {
    std::vector<float> samples;
    int rate = 48'000;
    bool ring = false;
};

/// One sounding of a voice: when it starts, how long until its release, its pitch and its loudness.
struct NoteEvent {
    double start = 0;
    double length = 0.1;
    float frequency = 440;
    float gain = 1;
};

/// The layer as a sound plays it: at its own start, length and pitch.
NoteEvent LayerNote(const SynthLayer& layer);
/// Seconds from the strip's start to the end of the note's release.
double NoteEnd(const SynthLayer& voice, const NoteEvent& note);

/// Adds one note of `voice` into `out`. The voice's glide keeps its ratio (toFreq / freq) from the note's pitch. The
/// envelope starts and ends at exactly zero, so a note never clicks.
void RenderNote(const SynthLayer& voice, const NoteEvent& note, SampleStrip& out);
