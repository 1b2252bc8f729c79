#pragma once

#include <vector>

#include "Content/Audio/SynthRecipe.h"

/// The rate that sound effects are made at: the mixer's own, so they play without resampling.
inline constexpr int kEffectRate = 48'000;

/// Seconds of a sound: to the end of its last release, plus its tail.
double SoundLength(const SoundRecipe& recipe);
/// Renders a checked recipe to mono samples at kEffectRate: every layer, then the echo, then scaled to its peak.
std::vector<float> RenderSound(const SoundRecipe& recipe);
