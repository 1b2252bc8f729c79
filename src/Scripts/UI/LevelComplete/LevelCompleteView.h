#pragma once

#include <any>
#include <string_view>

#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Scene/Routine.h"
#include "Scripts/UI/LevelComplete/LevelCompleteViewRefs.h"
#include "Scripts/Utility/CommonUtil.h"

/// The celebration of a won level: confetti, the level's coins, Continue, and from a remote-configured level on the
/// coins doubled for watching a rewarded advert.
///
/// Half a second after the win the level counter advances and is saved, whatever the player does next. Continue
/// and the doubled reward fly the coins in and pay them two seconds later through the coin ledger, so that leaving
/// the app meanwhile still pays them once; after that an interstitial or the ad break may play, and then the next
/// level loads in place, or the game goes back to the menu once the new level is past the menu's start level.
///
/// Continue, the doubled reward and the way home each end the level once: the first of them to take effect locks
/// the others. Tapping the advert button locks nothing, since an advert may never answer; its success does.
class LevelCompleteView : public BaseUIViewController<LevelCompleteViewRefs> {
public:
    /// Real seconds from the view's showing to the level counter's advance.
    static constexpr float kAdvanceSeconds = 0.5f;
    /// Game seconds Continue stays hidden while the doubled reward is offered.
    static constexpr float kContinueDelaySeconds = 2;
    /// Real seconds from a payout's start to the coins reaching the player's resources, and to the haptic beat.
    static constexpr float kPayoutSeconds = 2;
    static constexpr float kHapticSeconds = 1.25f;
    /// Game seconds from choosing the road on to the view closing.
    static constexpr float kCloseSeconds = 1;
    static constexpr std::string_view kRewardedPlacement = "level_complete_2x";
    static constexpr std::string_view kAssetSource = "Level_Success";
    /// The doubled reward's label, with the doubled amount for its place.
    static constexpr std::string_view kDoubleLabelKey = "LevelComplete.GetDouble";

    /// Opens the view over the won level: the doubled reward is offered from its start level on.
    void Show(const std::any& model) override;

    /// The win: the amounts, the confetti and the sound; after half a second the coin count, the win reports and
    /// the level counter's advance.
    void OnLevelWinAsync();
    /// Continue: pays the level's coins and goes on.
    void Continue();
    /// The doubled reward's button: asks for a rewarded advert, which pays twice the coins when it succeeds.
    void GetRewardedVideo();
    /// The way home, paying nothing.
    void ReturnHome();
    /// The road on, once the coins are paid and any advert is over: the next level or the menu.
    void OnAdCompleted();
    /// Hides this view.
    void CloseView();

    /// The level's coins, and the doubled amount.
    static int Coins();
    /// One of the three ways on has taken effect.
    bool IsLocked() const { return _locked; }
    /// The level counter has advanced for this win.
    bool HasAdvanced() const { return !_advancePending; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}
    void Initialize() override;

private:
    Routine WinRoutine();
    void CollectCoin(int coins);
    void TrackLevelWin();
    void AdvanceLevel();
    void Lock();
    void Pay(int coins, const char* item);
    void OnRewarded(int win);
    void ShowAdBreakOrGoOn();
    void CoinCollectAnimation(int coins);
    void SetButtonsScale(float scale);
    void SaveResources();

    CommonUtil::TweenList _tweens;
    RoutineId _win;
    int _winNumber = 0;
    bool _locked = false;
    bool _roadChosen = false;
    bool _advancePending = false;
};
