#pragma once

#include "Platform/Core/Math.h"

namespace Theme {

/// A colour from its 0xRRGGBB value, with an alpha.
constexpr Vec4 Hex(unsigned rgb, float alpha = 1) {
    return {float(rgb >> 16 & 0xff) / 255.f, float(rgb >> 8 & 0xff) / 255.f, float(rgb & 0xff) / 255.f, alpha};
}

/// Every colour of the game's interface. Layouts take their colours from here and nowhere else.
struct Palette {
    // The screen behind everything, top to bottom, and the ink of every outline.
    static constexpr Vec4 kBackdropTop = Hex(0x4B3CC4);
    static constexpr Vec4 kBackdropBottom = Hex(0x241A6B);
    static constexpr Vec4 kInk = Hex(0x1B1447);
    /// What covers the screen behind a popup.
    static constexpr Vec4 kDim = Hex(0x120C36, 0.72f);
    /// What a panel casts on the screen below it.
    static constexpr Vec4 kShadow = Hex(0x0B0726, 0.5f);

    // Panels: a violet frame with a lit upper edge and a darker base, around a cream body.
    static constexpr Vec4 kPanel = Hex(0x6A5AE0);
    static constexpr Vec4 kPanelLight = Hex(0x8A7CF5);
    static constexpr Vec4 kPanelDeep = Hex(0x6152D6);
    static constexpr Vec4 kPanelShade = Hex(0x4A3BB8);
    static constexpr Vec4 kCream = Hex(0xFFF6E2);
    static constexpr Vec4 kCreamShade = Hex(0xFFE6B5);
    /// Text and strokes on cream.
    static constexpr Vec4 kBodyInk = Hex(0x3A2E86);
    static constexpr Vec4 kMutedInk = Hex(0x7C70B8);

    // The title ribbon.
    static constexpr Vec4 kAmber = Hex(0xFFC43D);
    static constexpr Vec4 kAmberLight = Hex(0xFFD978);
    static constexpr Vec4 kAmberLip = Hex(0xD9761A);

    // Button faces and the lips they sink onto.
    static constexpr Vec4 kGreen = Hex(0x5CDB4E);
    static constexpr Vec4 kGreenShade = Hex(0x2FB63B);
    static constexpr Vec4 kGreenLip = Hex(0x1E8A33);
    static constexpr Vec4 kBlue = Hex(0x4DB8FF);
    static constexpr Vec4 kBlueShade = Hex(0x2B86E8);
    static constexpr Vec4 kBlueLip = Hex(0x1C5DB5);
    static constexpr Vec4 kRed = Hex(0xFF5A66);
    static constexpr Vec4 kRedShade = Hex(0xE52D45);
    static constexpr Vec4 kRedLip = Hex(0xA8172F);
    static constexpr Vec4 kViolet = Hex(0x8E80FA);
    static constexpr Vec4 kVioletShade = Hex(0x6757E0);
    static constexpr Vec4 kVioletLip = Hex(0x3F30A6);

    // Small parts: the gloss on faces, the groove of a bar, the back of a counter pill, coin gold.
    static constexpr Vec4 kGloss = Hex(0xFFFFFF, 0.32f);
    static constexpr Vec4 kGroove = Hex(0x2C2278);
    static constexpr Vec4 kPill = Hex(0x1B1447, 0.55f);
    static constexpr Vec4 kGold = Hex(0xFFC928);
    static constexpr Vec4 kWhite = Hex(0xFFFFFF);
};

}  // namespace Theme
