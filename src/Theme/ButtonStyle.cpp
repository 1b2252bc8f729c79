/*
 * Maps each button style to its face and lip colours through a constant table.
 */
#include "Theme/ButtonStyle.h"

#include "Theme/Palette.h"

namespace Theme {
namespace {
// Indexed by the enum's value, so the rows must follow the order of ButtonStyle; a new style needs
// its row at the same place.
constexpr ButtonLook kLooks[] = {
    /* Primary */ {Palette::kGreen, Palette::kGreenShade, Palette::kGreenLip},
    /* Advert  */ {Palette::kBlue, Palette::kBlueShade, Palette::kBlueLip},
    /* Booster */ {Palette::kBlue, Palette::kBlueShade, Palette::kBlueLip},
    /* Danger  */ {Palette::kRed, Palette::kRedShade, Palette::kRedLip},
    /* Neutral */ {Palette::kViolet, Palette::kVioletShade, Palette::kVioletLip},
    /* Round   */ {Palette::kViolet, Palette::kVioletShade, Palette::kVioletLip},
    /* Close   */ {Palette::kRed, Palette::kRedShade, Palette::kRedLip},
};
}  // namespace

// The reference points into the constant table and stays valid.
const ButtonLook& LookOf(ButtonStyle style) { return kLooks[int(style)]; }

}  // namespace Theme
