#pragma once

#include <any>
#include <vector>

#include "Features/Loadout/LoadoutViewRefs.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/UI/UIEvent.h"

/// Before a level, from the level the loadout opens at: the level's title, the loadout boosters to switch on, and
/// the win streak's bar. Opening it is when the shown streak catches up with the running one: the new value is
/// stored at once and the bar then fills to it, so leaving the view mid-animation neither loses nor repeats it.
class LoadoutView : public BaseUIViewController<LoadoutViewRefs> {
public:
    static constexpr float kFillDelay = 0.5f;
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kPulseScale = 1.25f;
    static constexpr float kPulseSeconds = 0.2f;

    void Show(const std::any& model) override;
    void Hide() override;

    /// Closes the view and starts the level.
    void OnPlayClicked();
    void OnCloseClicked();
    /// Closes the view and explains the streak.
    void OnInfoClicked();

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override;
    void InitializeButtons() override {}
    void OnDestroy() override;

private:
    void ShowStreakBar();
    void StopAnimation();
    void SetBar(float fraction, int streak);
    bool IsOpen() const;

    std::vector<TweenHandle> _tweens;
    std::vector<ListenerId> _clicks;
};
