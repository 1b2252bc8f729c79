#pragma once

#include <any>
#include <vector>

#include "Features/SeasonPass/SeasonPassViewRefs.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Tween/TweenHandle.h"

/// The season pass screen: a scrolled list of the tiers with their free and gold rewards, the keys towards the next
/// tier, the time left in the season, an info panel and the gold-pass panel. The rows are built the first time it
/// opens; later openings bring them up to date.
class SeasonPassView : public BaseUIViewController<SeasonPassViewRefs> {
public:
    /// The tier count the screen shows is capped here: the screen is laid out for 30 tiers.
    static constexpr int kShownTierCap = 29;
    /// The first opening on a device scrolls in from this many rows before the end.
    static constexpr int kFirstScrollRows = 25;
    static constexpr float kScrollDelay = 0.75f, kGiftsCheckDelay = 0.5f;
    static constexpr float kMoveDelay = 0.2f, kMoveSeconds = 1.f, kInertiaBack = 0.3f;
    static constexpr float kCountdownPeriod = 1.f;

    void Show(const std::any& model) override;
    void Hide() override;

    /// Countdown text of the season's end: "00d:00h" once it has passed.
    static std::string CountdownText(double secondsLeft);

protected:
    void OnUpdate() override;
    void OnDestroy() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    void UpdateTimer();
    void SetTierTexts();
    void SetContentPosition();
    void CheckGifts();
    void OpenGoldPassPanel();
    void CloseGoldPassPanel();
    void OnGoldPassPurchased();
    void OpenChestRewardScreen();
    void CompleteTierForTest();

    bool _isInitializedLocal = false;
    bool _timerActive = false;
    double _timeRemaining = 0;
    int _seasonPassTiersCompleted = 0;
    int _seasonPassKeysCollected = 0;
    bool _goldSeasonPassActivated = false;
    bool _tierJustReached = false;
    float _sinceTick = 0;
    std::vector<TweenHandle> _tweens;
};

/// The season-change popup: a new season has begun, with the last one's gifts to collect or the new pass to see.
class SeasonPassResetView : public BaseUIViewController<SeasonPassResetViewRefs> {
public:
    void Show(const std::any& model) override;

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    void Close();
    void Claim();
    bool _started = false;
};
