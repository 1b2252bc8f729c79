/*
 * Turns clicks into show and hide events for the rocket marks, and listens to the hide event so
 * that a pick made on the board resets the button too.
 */
#include "Features/Rocket/BlockTargetButton.h"

#include "Kit/Events/BlockEvents.h"
#include "Platform/UI/Button.h"

void BlockTargetButton::OnCreate() { _btn = Get<Button>(); }

void BlockTargetButton::OnEnable() {
    if (Button* button = _btn.Get()) button->onClick.AddListener(this, &BlockTargetButton::OnClick);
    EventManager::OnBlockTargetsHide += {this, &BlockTargetButton::HandleHide};
}

void BlockTargetButton::OnDisable() {
    if (Button* button = _btn.Get()) button->onClick.RemoveListeners(*this);
    EventManager::OnBlockTargetsHide -= {this, &BlockTargetButton::HandleHide};
}

void BlockTargetButton::OnClick() {
    const bool shown = state;
    // Flipped before the event goes out: hiding comes back through HandleHide, which sets false,
    // and a later flip would turn that into true.
    state = !state;
    if (shown)
        EventManager::DoFireHideBlockTargets(nullptr);
    else
        EventManager::DoFireShowBlockTargets();
}

void BlockTargetButton::HandleHide(BlockTile* /*picked*/) { state = false; }
