#pragma once

#include <vector>

#include "Platform/Scene/Component.h"

/// Something a finger can pick up: FingerInput selects the selectable under a finger that comes down and deselects
/// it when that finger lifts. A game class derives from it and overrides the two hooks.
///
/// A selectable that is disabled, deactivated or destroyed while selected is deselected first, so that nothing stays
/// held by a finger that can no longer reach it.
class FingerSelectable : public Component {
public:
    ~FingerSelectable() override;

    bool IsSelected() const { return _fingerId >= 0; }
    /// The finger that holds it, or -1.
    int SelectingFinger() const { return _fingerId; }

    /// Selects it for `fingerId` (a selectable held by another finger changes hands without being deselected).
    void Select(int fingerId);
    /// Lets it go; nothing when it is not selected.
    void Deselect();

    /// Lets go of every selected selectable, in the order they were selected.
    static void DeselectAll();
    /// The selectables held now, in the order they were selected.
    static std::vector<FingerSelectable*> AllSelected();

protected:
    /// A finger picked it up.
    virtual void OnSelected(int /*fingerId*/) {}
    /// It was let go.
    virtual void OnDeselected() {}

    void OnDisable() override;

private:
    int _fingerId = -1;
};
