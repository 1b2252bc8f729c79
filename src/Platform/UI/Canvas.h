#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/UI/UIRect.h"

/// The root of a screen-space interface, drawn over the 3D scene.
///
/// A root canvas sizes its node to the window: its rectangle is the window (or, on a window wider than 9:16, a
/// centred portrait column of it) measured in canvas units, and its node maps canvas units to pixels, so everything
/// below it is drawn at the window's own pixel size. Canvases draw in ascending sort order; within a canvas, later
/// siblings draw over earlier ones.
class Canvas : public Component {
public:
    /// The widest shape the interface takes; a wider window keeps it in a centred column of this shape.
    static constexpr float kPortraitAspect = 9.f / 16.f;

    int sortOrder = 0;
    /// A canvas below another one normally draws with it; this makes it draw on its own, by its own sort order.
    bool overrideSorting = false;
    /// Keeps the interface in a centred portrait column on wide windows; a backdrop canvas turns it off to fill all.
    bool portraitColumn = true;

    /// Pixels per canvas unit.
    float ScaleFactor() const;
    /// The canvas in canvas units.
    Vec2 Size() const;
    /// Where the canvas lies on the window, in pixels with y up.
    Rect PixelRect() const;
    /// Drawn on its own: at the root of the interface, or with its own sorting.
    bool IsRoot() const;
    /// Sizes a root canvas to the window; the layout pass calls it.
    void Refresh();

    /// The canvas that draws `node` (its nearest canvas with its own sorting, or the root one); nullptr outside any.
    static Canvas* Of(const Node& node);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// How a root canvas scales with the window.
class CanvasScaler : public Component {
public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };

    Mode mode = Mode::ScaleWithScreenSize;
    /// The size the interface is designed at.
    Vec2 referenceResolution{1125, 2436};
    /// 0 scales by width alone, 1 by height alone; between, a blend of the two in log space.
    float matchWidthOrHeight = 0;
    /// Pixels per unit in constant-pixel-size mode.
    float scaleFactor = 1;

    /// Pixels per canvas unit for a canvas of `pixelSize`.
    float ScaleFor(Vec2 pixelSize) const;
};

/// Fades, locks or lets pointers through a node and everything below it.
class CanvasGroup : public Component {
public:
    /// Multiplies the alpha of everything below, and those of the groups above unless `ignoreParentGroups`.
    float alpha = 1;
    /// Off: no selectable below takes input.
    bool interactable = true;
    /// Off: pointers pass through everything below to what lies behind.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// The alpha that the groups at and above `node` give it.
    static float AlphaAt(const Node& node);
    static bool InteractableAt(const Node& node);
    static bool BlocksRaycastsAt(const Node& node);
};

/// Fits its rectangle to the part of the window that the device leaves clear (notches, rounded corners, bars).
class SafeArea : public Component {
public:
    /// Refits to the safe area of the window; the layout pass calls it.
    void Apply();
};
