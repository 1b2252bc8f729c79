#pragma once

#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Scripts/Data/GameEnum.h"

class Camera;

/// The finger on the model: a quick tap takes out the screw under it, a hold highlights the part under it, and in
/// the hammer's mode a touch on a part breaks it. A press and release far apart is a swipe, which turns the model
/// instead; two fingers belong to the camera.
class ScrewSelectionInput : public Component {
public:
    static constexpr float kScrewRayLength = 999;
    static constexpr float kPartRayLength = 999;
    static constexpr float kBreakPauseSeconds = 0.5f;

    Handle<Camera> mainCamera;
    /// The layers the tap's ray tests: screws, and the parts that hide them.
    unsigned layerMaskCheck = 0;
    /// The layers of the parts, for the hold and the hammer.
    unsigned partLayerMask = 0;
    /// In screen pixels.
    float maxSwipeDistance = 20;
    float timeToConfirmSelectObjectPart = 0.35f;

    static inline Event<> mouseUpEvent;
    static inline Event<> selectScrewEvent;
    /// Nothing hears it.
    static inline Event<> breakObjectEvent;

    GameEnum::InputMode InputMode() const { return _inputMode; }
    void SetInputMode(GameEnum::InputMode mode) { _inputMode = mode; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void EnableBreakObjectMode() { _inputMode = GameEnum::InputMode::BreakObject; }
    void DisableBreakObjectMode() { _inputMode = GameEnum::InputMode::Select; }
    void EnableInput(bool enable) { _inputMode = enable ? GameEnum::InputMode::Select : GameEnum::InputMode::Disabled; }
    void SelectScrew();
    Routine SelectObjectPart();
    Camera* MainCamera() const;

    GameEnum::InputMode _inputMode = GameEnum::InputMode::Select;
    std::vector<Vec2> twoTouchPoints;
    bool _isSelectObjectPart = false;
    bool _isSelectingObjectPart = false;
    float _timeHold = 0;
};
