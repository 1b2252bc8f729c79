#pragma once

#include <span>

/// The loudest sample's level, as a fraction of full scale.
float PeakOf(std::span<const float> samples);
/// Decibels relative to full scale as a fraction of it: -6 dBFS is about 0.5.
float FromDb(float db);
/// Scales every sample so that the loudest sits at `peakDb`; silence stays silence.
void ScaleToPeak(std::span<float> samples, float peakDb);
/// Adds echoes `delay` samples apart, each `feedback` times the one before, `mix` times as loud as the dry sound's
/// first echo. On a ring the echoes of the end come round into the start, as a loop needs.
void AddEcho(std::span<float> samples, int delay, float feedback, float mix, bool ring);
/// Fades the first and last few milliseconds in and out along a half cosine: an end that has to be cut off (an echo's
/// tail) does not click.
void FadeEnds(std::span<float> samples, int rate);
