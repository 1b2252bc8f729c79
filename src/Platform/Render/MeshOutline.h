#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

struct DrawContext;
class MeshRenderer;

/// A line of even width around the silhouette of the node's mesh, drawn over everything while the component is
/// enabled: the game turns it on to show which block the finger holds.
///
/// The outline never covers the object itself: the object's shape is first marked in the stencil buffer, then its
/// surface, pushed outwards in screen space, is drawn where nothing is marked.
class MeshOutline : public Component {
public:
    Vec4 color{1, 1, 1, 1};
    /// In window points (pixels on a screen of density 1).
    float width = 4;
    /// A thin ink line along the outside, which keeps a pale outline readable on pale ground.
    float inkWidth = 1.5f;
    Vec4 inkColor{0.106f, 0.078f, 0.278f, 0.85f};

    // Renderer side: every outline's shape is marked before any is drawn, so touching outlined objects stay whole.
    void DrawMark(const DrawContext& context);
    void DrawLine(const DrawContext& context);
    MeshRenderer* Target() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
