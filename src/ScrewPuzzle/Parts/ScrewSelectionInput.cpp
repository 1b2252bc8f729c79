/*
 * Turns one finger's press, hold and release into actions on the model by casting rays from the
 * camera. OnUpdate gathers the press and release points and the hold time; a release close to its
 * press goes to SelectScrew, while a long hold, or a touch in BreakObject mode, goes to
 * SelectObjectPart. The input mode, switched by booster and game state events, gates both paths.
 * The _isSelectObjectPart flag keeps a hold that found a part from also taking a screw on release.
 */
#include "ScrewPuzzle/Parts/ScrewSelectionInput.h"

#include "Platform/Core/Time.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/EventSystem.h"
#include "ScrewPuzzle/Parts/IObjectPart.h"
#include "ScrewPuzzle/Screws/IScrew.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/CoreGameplay/GameState/GameStateMachine.h"

namespace {
template <class T>
T* Carried(const Node& node) {
    // Skips components already being destroyed, so a hit on a dying screw or part counts as none.
    for (const auto& component : node.Components())
        if (auto* found = dynamic_cast<T*>(component.get()); found && !component->IsDestroying()) return found;
    return nullptr;
}
}  // namespace

void ScrewSelectionInput::OnCreate() {
    BoosterUI::enableBreakObjectModeEvent += {this, &ScrewSelectionInput::EnableBreakObjectMode};
    BoosterUI::disableBreakObjectModeEvent += {this, &ScrewSelectionInput::DisableBreakObjectMode};
    GameStateMachine::enableInputEvent += {this, &ScrewSelectionInput::EnableInput};
}

void ScrewSelectionInput::OnDestroy() {
    BoosterUI::enableBreakObjectModeEvent -= {this, &ScrewSelectionInput::EnableBreakObjectMode};
    BoosterUI::disableBreakObjectModeEvent -= {this, &ScrewSelectionInput::DisableBreakObjectMode};
    GameStateMachine::enableInputEvent -= {this, &ScrewSelectionInput::EnableInput};
}

Camera* ScrewSelectionInput::MainCamera() const { return mainCamera ? mainCamera.Get() : Camera::Main(); }

void ScrewSelectionInput::OnUpdate() {
    // Two fingers turn and zoom the camera.
    if (Input::TouchCount() == 2) return;
    if (Input::GetMouseButtonDown(0)) twoTouchPoints.push_back(Input::MousePosition());
    if (Input::GetMouseButton(0)) {
        _timeHold += Time::Delta();
        if (_inputMode == GameEnum::InputMode::BreakObject) {
            Routines::Start(*this, SelectObjectPart());
        } else if (_inputMode == GameEnum::InputMode::Select && _timeHold > timeToConfirmSelectObjectPart &&
                   !_isSelectingObjectPart) {
            // Set before the routine starts, so that one hold selects once, however many frames it
            // lasts.
            _isSelectingObjectPart = true;
            Routines::Start(*this, SelectObjectPart());
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        twoTouchPoints.push_back(Input::MousePosition());
        // Needs both a press and a release point; with the default limit of 20 pixels, a finger
        // that ends 25 away has swiped and selects no screw.
        if (twoTouchPoints.size() == 2 && glm::distance(twoTouchPoints[0], twoTouchPoints[1]) < maxSwipeDistance)
            SelectScrew();
        mouseUpEvent.Invoke();
        // The hold state is reset only after SelectScrew, which still reads _isSelectObjectPart.
        _timeHold = 0;
        twoTouchPoints.clear();
        _isSelectObjectPart = false;
        _isSelectingObjectPart = false;
    }
}

void ScrewSelectionInput::SelectScrew() {
    if (_inputMode != GameEnum::InputMode::Select || _isSelectObjectPart || EventSystem::IsPointerOverUI()) return;
    Camera* camera = MainCamera();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Vec3(Input::MousePosition(), 0));
    // Only the hit the ray returns is examined, so a part in front of a screw shields it when the
    // mask includes the part's layer.
    const auto hit = Physics::Raycast(ray.origin, ray.direction, kScrewRayLength, layerMaskCheck);
    if (!hit) return;
    if (IScrew* screw = Carried<IScrew>(hit->collider->node())) {
        screw->Select();
        selectScrewEvent.Invoke();
    }
}

Routine ScrewSelectionInput::SelectObjectPart() {
    _isSelectObjectPart = false;
    if (_inputMode == GameEnum::InputMode::Disabled || EventSystem::IsPointerOverUI()) co_return;
    Camera* camera = MainCamera();
    if (!camera) co_return;
    const Ray ray = camera->ScreenPointToRay(Vec3(Input::MousePosition(), 0));
    const auto hit = Physics::Raycast(ray.origin, ray.direction, kPartRayLength, partLayerMask);
    if (!hit) co_return;
    IObjectPart* part = Carried<IObjectPart>(hit->collider->node());
    if (!part) co_return;
    // Set only once a part is found: a long hold that meets no part still lets the release take a
    // screw.
    _isSelectObjectPart = true;
    if (_inputMode == GameEnum::InputMode::BreakObject) {
        part->Break(hit->point);
        breakObjectEvent.Invoke();
        _inputMode = GameEnum::InputMode::Disabled;
        // The same hold must not break a second part.
        auto pause = RealSeconds(kBreakPauseSeconds);
        co_await pause;
        _inputMode = GameEnum::InputMode::Select;
    } else {
        part->Select();
    }
}
