#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Kit/Market/ITimeBasedCoins.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/UI/MainMenu/AdCoinMultiplierViewRefs.h"

/// The advert coin multiplier: once its wait is over the player claims a handful of coins; until then it counts
/// down the time left. Its model is the reward's source, a `std::shared_ptr<ITimeBasedCoins>`; shown without one,
/// the reward is unavailable and nothing can be claimed.
class AdCoinMultiplierView : public BaseUIViewController<AdCoinMultiplierViewRefs> {
public:
    /// The claim buttons wake this long (real seconds) after the view shows.
    static constexpr float kButtonsDelay = 0.1f;
    /// The view hides this long (real seconds) after a claim.
    static constexpr float kClaimedDelay = 2;
    /// The entrance runs at this many times its authored speed.
    static constexpr float kEntranceSpeed = 3;

    /// The countdown's text for `seconds` left: whole hours and the minutes past them, as "1h 5m".
    static std::string RemainingTimeText(float seconds);

    void Show(const std::any& model) override;
    void Hide() override;

    /// Pays the reward once, then closes.
    void Claim();
    /// Closes without claiming.
    void Back();
    /// Writes the coins that multiplier `m` would pay on the multiplier's claim button.
    void SetMultiplier(float m);
    /// A light haptic tap.
    void MakeSmallVibration();

    bool IsCountingDown() const { return _counting; }

protected:
    void Initialize() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    bool Available() const { return _timeBasedCoinsView && _timeBasedCoinsView->AdCoinMultIsAvailable(); }
    void ShowClaim();
    void SetClaimButtonsInteractable(bool interactable);
    void KillSequences();

    std::shared_ptr<Casual::Market::ITimeBasedCoins> _timeBasedCoinsView;
    float _claimButtonScale = 1, _multiplierClaimButtonScale = 1, _multilpliersPanelScale = 1;
    Sequence _multiplierSequence, _multiplierCallbackSequence;
    float _currentMultiplier = 1;
    bool _counting = false;
    std::vector<TweenHandle> _tweens;
};
