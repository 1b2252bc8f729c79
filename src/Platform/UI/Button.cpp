/*
 * Turns taps into button clicks and toggle flips while the control is interactable, and keeps a
 * toggle's graphic and group in step with its state.
 */
#include "Platform/UI/Button.h"

#include "Platform/Scene/Node.h"

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Toggle::OnEnable() {
    if (Node* g = graphic.Get()) g->SetActive(_isOn);
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == _isOn) return;
    // Stored before other toggles and listeners run, so they already see the new state.
    _isOn = on;
    if (Node* g = graphic.Get()) g->SetActive(on);
    if (on && group) {
        // The others of the group are found among the toggles that name it, across its whole hierarchy.
        Node& root = group->node().Root();
        for (Toggle* other : root.GetAllInChildren<Toggle>(true))
            if (other != this && other->group == group.Get() && other->IsOn()) other->SetIsOn(false, notify);
    }
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    // Only taps are held back here; SetIsOn can still turn it off.
    if (_isOn && group && !group->allowSwitchOff) return;
    SetIsOn(!_isOn);
}
