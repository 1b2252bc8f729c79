#pragma once

#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/UI/UIRect.h"

class UIMeshBuilder;

/// Something on a UI node that draws into its rectangle and that pointers can hit: images, raw images and texts.
class UIMaterial;

class Graphic : public Component {
public:
    /// The tint, multiplied into every pixel (straight alpha).
    Vec4 color{1};
    /// Whether pointers stop on it; off, they pass through to what lies behind.
    bool raycastTarget = true;
    /// How tools name it: the owner (a view's id or a component's class) and the field that refers to it, as
    /// "LevelComplete/titleText". Empty: its node's path.
    std::string refName;
    /// How its pixels are shaded beyond the tint (greyed, for one); none draws them as they are.
    const UIMaterial* material = nullptr;

    void SetColor(Vec4 c) { color = c; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// The rectangle it draws in: the one on its node.
    UIRect& Area() const;
    /// A further tint that a selectable puts on its target graphic for its state (pressed, disabled).
    Vec4 StateTint() const { return _stateTint; }
    void SetStateTint(Vec4 tint) { _stateTint = tint; }
    /// Whether a point in window pixels (y up) lands on this graphic's rectangle.
    virtual bool HitTest(Vec2 worldPixel) const;
    /// What it would like to measure along an axis for layout, in canvas units; negative when it has no wish.
    virtual float PreferredSize(UIRect::Axis) const { return -1; }

    /// Writes its triangles into `mesh`, in its node's space.
    virtual void Populate(UIMeshBuilder& mesh) = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec4 _stateTint{1};
};
