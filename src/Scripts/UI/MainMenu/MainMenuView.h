#pragma once

#include <any>
#include <vector>

#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/MainMenu/MainMenuViewRefs.h"

/// The home panel of the game menu: Play, which wears the next level's difficulty and starts it; the spin wheel,
/// daily reward and season pass, each locked until the player reaches its remote start level and hidden when that
/// start level is not positive; their badges; the season pass's progress and time left; the keys the last level
/// earned flying into it; the settings (which open the pause view) and remove-ads buttons.
///
/// Every show, and every `OnUpdateMainMenu`, lays the whole screen out again from the saved state.
class MainMenuView : public BaseUIViewController<MainMenuViewRefs> {
public:
    /// Real seconds before the season pass button and the bank refresh, and before the keys set off.
    static constexpr float kSeasonPassRefreshDelay = 0.5f;
    static constexpr float kKeyAnimationDelay = 0.5f;
    static constexpr float kBankRefreshDelay = 0.01f;
    static constexpr float kProgressFillSeconds = 0.5f;
    /// The Play button's punch.
    static constexpr float kPunchScale = 0.2f;
    static constexpr float kPunchSeconds = 0.15f;
    /// The key fly-in: where the keys gather (beside the season pass button), how they scatter and fly.
    static constexpr float kKeyGatherX = 130;
    static constexpr float kKeyScatter = 70;
    static constexpr float kKeyLaunchDelay = 0.25f;
    static constexpr float kKeyJumpPower = 50;
    static constexpr float kKeyFlightSeconds = 0.75f;
    static constexpr float kKeyFlightStagger = 0.5f;
    static constexpr float kKeysRefreshDelay = 1.5f;
    static constexpr float kKeysCountRise = 75;
    static constexpr float kKeysCountRiseSeconds = 1.25f;
    static constexpr float kKeysCountFadeSeconds = 1;
    /// A feature whose remote start level is this is switched off.
    static constexpr int kFeatureOff = -1;

    void Show(const std::any& model) override;
    void Hide() override;

    /// Play: the loadout first when it is active, the lives view when there are no lives left, else the level.
    void PlayButtonClicked();
    /// Closes the menu, hides the currencies and loads the level scene beside the menu scene.
    void PlayGame();
    /// The remove-ads button shows from the advert start level on, while adverts have not been removed.
    void ShowRemoveAdsIapButton();
    /// Lays the whole screen out again from the saved state.
    void UpdateMenuLayout();
    void UpdateLuckySpin();
    void UpdateDailyReward();
    /// The season pass's badge, progress and time left; nothing while the key fly-in is pending.
    void UpdateSeasonPassBtn();
    /// The keys the last won level earned fly into the season pass button.
    void ShowKeyAnimation();
    /// A short punch of the Play button.
    void PopPlayBtn();
    /// The bank's caption names its unlock level until the player reaches it.
    void UpdateBankView();

    void SettingsButtonClicked();
    void RemoveAdsBtnClicked();
    void SpinWheelClicked();
    void DailyRewardClicked();
    void SeasonPassClicked();
    void OfferIapClicked() {}
    void FreeLivesClicked() {}
    void PiggyBankClicked() {}
    /// Lays the screen out again shortly after a timed reward was claimed.
    void TimeRewardClaimed();
    void MenuEvent() { menuLoaded = true; }
    /// A livelier punch of the Play button.
    void TweenStartButton();
    /// Stops the bar animation.
    void ActionButtonTransition();
    /// The next level's difficulty.
    GameEnum::LevelDifficulty GetLevelType() const;
    /// Shortcuts to the shop panel.
    void StoreButtonClicked();
    void AddCoinButtonClicked();

    bool DailyRewardsEnabled() const { return dailyRewardsEnable; }
    bool SpinWheelEnabled() const { return spinWheelEnable; }
    bool SeasonPassEnabled() const { return seasonPassEnable; }

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}
    void OnDestroy() override;

private:
    void LuckyWheelSpinEnd() { UpdateLuckySpin(); }
    void PunchPlayButton(int vibrato);
    void LaunchKeys(int keys);
    void LandKey();
    void UpdateDailyRewardBadge();
    void Delay(float seconds, std::function<void()> action);

    bool dailyRewardsEnable = false;
    bool spinWheelEnable = false;
    bool seasonPassEnable = false;
    bool menuLoaded = false;
    Sequence _actionBtnSequence;
    int _landedKeys = 0;
    TweenHandle _punch;
    std::vector<TweenHandle> _tweens;
};
