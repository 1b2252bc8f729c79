#pragma once

#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/UI/UIEvent.h"
#include "Scripts/UI/KitViews/RateAppViewRefs.h"

/// Asks the player for a star rating and decides when to ask again. More than three stars starts the store's
/// in-app review and never asks again; fewer asks again a remote-configured number of levels later, and so does a
/// close without a rating.
///
/// A showing ends in one rating and one close: taps after the first rating change nothing, so the review is asked
/// for once and the next question moves on by one interval only.
class RateAppView : public BaseUIViewController<RateAppViewRefs> {
public:
    /// Stars above this start the in-app review.
    static constexpr int kReviewAboveStars = 3;
    /// The interval after a good rating: in effect, never again.
    static constexpr int kNeverAgainInterval = 9999;
    /// Real seconds between the rating and the close, for the lit stars to be seen.
    static constexpr float kCloseDelaySeconds = 0.5f;

    /// How many levels later to ask again, from the remote configuration at start and after each low rating.
    int nextRateInterval = 0;

    /// A star was tapped (its place, from 0): that many stars plus one are the rating, given at once.
    void SelectRateStar(int index);
    /// Gives the chosen rating and closes shortly after.
    void Rate();
    /// Moves the next question on by the current interval and closes the view.
    void CloseView();

    int NumStar() const { return _numStar; }

protected:
    void OnStart() override;
    void OnDestroy() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    int _numStar = 0;
    bool _rated = false;
    bool _closed = true;
    TweenHandle _closing;
    ListenerId _rate = 0, _close = 0;
};
