/*
 * Keeps one list of held selectables in step with each one's finger number, which is set before
 * OnSelected and cleared before OnDeselected runs.
 */
#include "Platform/Input/FingerSelectable.h"

#include <algorithm>

namespace {
std::vector<FingerSelectable*>& Held() {
    static std::vector<FingerSelectable*> held;
    return held;
}

void Forget(FingerSelectable* selectable) { std::erase(Held(), selectable); }
}  // namespace

// Only the list entry goes here; a virtual call would no longer reach the derived class's
// OnDeselected.
FingerSelectable::~FingerSelectable() { Forget(this); }

void FingerSelectable::Select(int fingerId) {
    if (fingerId < 0) return;
    const bool wasSelected = IsSelected();
    _fingerId = fingerId;
    if (wasSelected) return;
    Held().push_back(this);
    OnSelected(fingerId);
}

void FingerSelectable::Deselect() {
    if (!IsSelected()) return;
    _fingerId = -1;
    Forget(this);
    OnDeselected();
}

void FingerSelectable::DeselectAll() {
    // AllSelected returns a copy, so Deselect may erase from the list during the loop.
    for (FingerSelectable* selectable : AllSelected()) selectable->Deselect();
}

std::vector<FingerSelectable*> FingerSelectable::AllSelected() { return Held(); }

void FingerSelectable::OnDisable() { Deselect(); }
