#pragma once

#include <any>

#include "Features/Loadout/LoadoutGameplayViewRefs.h"
#include "Kit/UIView/BaseUIViewController.h"

/// After a lost level while the loadout runs: replay it with a new choice of boosters, or go home. The replay's
/// life was taken by the view that led here; the mark says so unless lives are infinite.
class LoadoutGameplayView : public BaseUIViewController<LoadoutGameplayViewRefs> {
public:
    bool isInfinityLives = false;

    void Show(const std::any& model) override;

    /// Starts the level again in place and lets it run.
    void Replay();
    /// Leaves the level for the menu.
    void GoHome();
    /// Explains the streak; no button of this view leads there.
    void OnInfoClicked();

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    bool IsOpen() const { return node().ActiveSelf(); }
};
