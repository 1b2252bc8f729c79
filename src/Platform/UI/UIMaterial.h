#pragma once

#include <string>

/// How a graphic's pixels are shaded after their picture and tint. A graphic without one draws them as they are;
/// graphics that share a material batch together.
class UIMaterial {
public:
    std::string name;
    /// How far colours are drawn towards their own brightness: 0 keeps them, 1 leaves only the grey.
    float greyScale = 0;

    /// The shared material that draws a graphic in shades of grey, keeping its light and dark parts.
    static const UIMaterial* GreyScale();

    bool operator==(const UIMaterial&) const = default;
};
