#pragma once

#include <memory>

#include "Platform/UI/Graphic.h"
#include "Platform/UI/Sprite.h"

class Texture;

/// Draws a sprite (or plain colour) in its rectangle: stretched, nine-sliced, or filled part way.
///
/// A sliced image with `fillAmount` below 1 is cut along its fill direction, so a rounded bar can be a progress bar.
/// A Shine on the same node lays its band over whatever the image draws.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Where the fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial 0 bottom, 1 right, 2 top,
    /// 3 left.
    using FillOrigin = int;

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    /// Sliced: draws the middle too (off leaves a frame).
    bool fillCenter = true;
    /// Simple and filled: fits the sprite's shape inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// Sliced: scales the borders (2 halves them on screen).
    float pixelsPerUnitMultiplier = 1;
    /// Multiplies the colour toward the bottom edge, for a vertical gradient (white: none).
    Vec4 gradientBottom{1};

    void SetSprite(Sprite s) { sprite = std::move(s); }
    void SetFillAmount(float amount) { fillAmount = Math::Clamp01(amount); }
    /// Sets the rectangle to the sprite's natural size.
    void SetNativeSize();

    float PreferredSize(UIRect::Axis axis) const override;
    void Populate(UIMeshBuilder& mesh) override;

private:
    void PopulateShape(UIMeshBuilder& mesh);
    Vec4 ColorAt(float t) const;
    void PopulateSimple(UIMeshBuilder& mesh, const Rect& r, const Rect& keep);
    void PopulateSliced(UIMeshBuilder& mesh, const Rect& r, const Rect& keep);
    void PopulateRadial(UIMeshBuilder& mesh, const Rect& r);
    void EmitClipped(UIMeshBuilder& mesh, const Rect& full, Rect quad, Vec4 uv, const Rect& keep);
};

/// Draws a whole texture (or a part of it given in texture coordinates) in its rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    /// The part of the texture: x, y from its top left, then width and height, in fractions.
    Rect uvRect{0, 0, 1, 1};

    void Populate(UIMeshBuilder& mesh) override;
};
