/*
 * Sizes a strip to hold the whole recipe, adds every layer into it as one note, then runs the
 * echo, the peak scaling and the end fades over the sum.
 */
#include "Content/Audio/SoundRender.h"

#include <algorithm>
#include <cmath>

#include "Content/Audio/SignalTools.h"
#include "Content/Audio/SynthVoice.h"

double SoundLength(const SoundRecipe& recipe) {
    double end = 0;
    for (const SynthLayer& layer : recipe.layers) end = std::max(end, NoteEnd(layer, LayerNote(layer)));
    return end + recipe.tail;
}

std::vector<float> RenderSound(const SoundRecipe& recipe) {
    SampleStrip strip;
    strip.rate = kEffectRate;
    // A sound of 0.375 s gets 18000 samples and one to spare.
    strip.samples.assign(size_t(std::ceil(SoundLength(recipe) * kEffectRate)) + 1, 0.f);
    for (const SynthLayer& layer : recipe.layers) RenderNote(layer, LayerNote(layer), strip);
    AddEcho(strip.samples, int(std::lround(recipe.echoDelay * kEffectRate)), recipe.echoFeedback, recipe.echoMix,
            false);
    // Comes after the echo, whose repeats can change the loudest sample.
    ScaleToPeak(strip.samples, recipe.peakDb);
    FadeEnds(strip.samples, kEffectRate);
    return std::move(strip.samples);
}
