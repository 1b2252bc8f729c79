#pragma once

#include <optional>
#include <string_view>

/// The frequency of a note name in equal temperament with A4 at 440 Hz: a letter, an optional '#' or 'b', and an
/// octave from 0 to 8 ("C4" is middle C, 261.63 Hz). Nothing for anything else.
std::optional<float> NoteFrequency(std::string_view name);
