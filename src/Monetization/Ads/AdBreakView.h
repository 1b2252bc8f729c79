#pragma once

#include "Kit/UIView/BaseUIViewController.h"
#include "Monetization/Ads/AdBreakViewRefs.h"
#include "Platform/Scene/Routine.h"

/// A short pause between levels: the popup announces a coin gift, an interstitial plays in the ad-break placement,
/// and when it is over the coins are paid, the popup scales out and `OnAdBreakOver` lets the level flow go on. When
/// no interstitial can be started, the popup goes at once, with no gift, and still raises `OnAdBreakOver`.
class AdBreakView : public BaseUIViewController<AdBreakViewRefs> {
public:
    /// Real seconds from the advert's end to the haptic beat, and to the gift.
    static constexpr float kHapticSeconds = 1.25f;
    static constexpr float kGiftSeconds = 2;
    /// The source and item the gift is reported under.
    static constexpr const char* kAssetSource = "Ad_Break";
    static constexpr const char* kAssetItem = "Free";

    /// Asks for the interstitial when the gate allows one; otherwise ends the break without a gift.
    void ShowAD();
    /// The interstitial is over (closed, failed to show or timed out): pays the gift and ends the break.
    void OnInterShown();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    void PayGift();
    void EndBreak();

    RoutineId _showAd;
};
