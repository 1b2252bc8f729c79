#pragma once

#include <any>

#include "Features/Loadout/StreakViewRefs.h"
#include "Kit/UIView/BaseUIViewController.h"

/// What the win streak is: one numbered step per streak value, the shown streak's step lit.
class StreakView : public BaseUIViewController<StreakViewRefs> {
public:
    void Show(const std::any& model) override;

    /// Closes the view and starts the level.
    void OnPlayClicked();
    /// Back to the loadout.
    void OnCloseClicked();

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    bool IsOpen() const { return node().ActiveSelf(); }
};
