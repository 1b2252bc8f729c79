#pragma once

#include <string>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/UI/PointerHandlers.h"

class Graphic;
class Node;

/// The shared part of everything a player presses: whether it takes input, and how it looks while pressed or
/// disabled (a tint on its target graphic, a slight shrink, and a sink of its face toward its lip).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    /// How tools name it: the owner (a view's id or a component's class) and the field that refers to it, as
    /// "LevelComplete/continueButton". Empty: its node's path.
    std::string refName;
    struct Colors {
        Vec4 normal{1};
        Vec4 pressed{0.85f, 0.85f, 0.85f, 1};
        Vec4 disabled{0.62f, 0.62f, 0.62f, 0.75f};
    };

    /// Tinted by state; by default the graphic on the same node.
    Handle<Graphic> targetGraphic;
    bool tint = true;
    Colors colors;
    /// The node's scale while pressed, as a fraction of its resting scale.
    float pressedScale = 1;
    /// How far `sinkTarget` moves while pressed (canvas units; (0, -8) sinks it 8 units).
    Vec2 pressedOffset{0};
    Handle<Node> sinkTarget;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Interactable, enabled on an active node, and no CanvasGroup above forbids it.
    bool IsInteractable() const;
    /// A pointer went down on it and is still over it.
    bool IsPressed() const { return _pressed && _hovered; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    /// Brings the tint, scale and sink in line with the state.
    void ApplyState();

private:
    bool _interactable = true;
    bool _pressed = false, _hovered = false;
    bool _shownPressed = false;
    Vec3 _restScale{1};
    Vec3 _restSink{0};
};
