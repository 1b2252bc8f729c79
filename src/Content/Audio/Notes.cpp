/*
 * Turns a note name into a frequency by counting its semitones from A4.
 */
#include "Content/Audio/Notes.h"

#include <cmath>

std::optional<float> NoteFrequency(std::string_view name) {
    // Semitones above C of each letter, A to G.
    static constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};
    if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kLetterSemitones[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') semitone += name[at++] == '#' ? 1 : -1;
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return std::nullopt;
    // "C4" gives 12 * 5 + 0 = 60, nine semitones below A4's 69; "Cb4" gives 59, the same as "B3".
    const int midi = 12 * (name[at] - '0' + 1) + semitone;
    return float(440.0 * std::exp2((midi - 69) / 12.0));
}
