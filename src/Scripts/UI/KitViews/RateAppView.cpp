/*
 * Turns a star tap or the rate button into a single rating, then closes the view and stores when
 * to ask next. SelectRateStar leads to Rate, which picks the interval and schedules CloseView;
 * CloseView adds that interval to the stored level. The _rated and _closed flags keep both steps
 * to once per showing.
 */
#include "Scripts/UI/KitViews/RateAppView.h"

#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Scripts/UI/Widgets/RateStarItemUI.h"
#include "Scripts/Utility/GlobalPrefs.h"

void RateAppView::OnStart() { nextRateInterval = RemoteConfig::rateUsInterval; }

void RateAppView::OnDestroy() { _closing.Kill(); }

void RateAppView::RegisterEvents() {
    // Each showing is a new question.
    _numStar = 0;
    _rated = false;
    _closed = false;
    if (_ViewRefs && _ViewRefs->btnRate) _rate = _ViewRefs->btnRate->onClick.AddListener(*this, [this] { Rate(); });
    if (_ViewRefs && _ViewRefs->btnClose)
        _close = _ViewRefs->btnClose->onClick.AddListener(*this, [this] { CloseView(); });
    RateStarItemUI::selectRateStarEvent += {this, &RateAppView::SelectRateStar};
}

void RateAppView::UnregisterEvents() {
    if (_ViewRefs && _ViewRefs->btnRate) _ViewRefs->btnRate->onClick.RemoveListener(_rate);
    if (_ViewRefs && _ViewRefs->btnClose) _ViewRefs->btnClose->onClick.RemoveListener(_close);
    RateStarItemUI::selectRateStarEvent -= {this, &RateAppView::SelectRateStar};
}

void RateAppView::SelectRateStar(int index) {
    if (_rated) return;
    // The fourth star has index 3 and gives 4, enough for the review; the third gives 3, which is
    // not.
    _numStar = index + 1;
    Rate();
}

void RateAppView::Rate() {
    // The rate button can lead here with no star chosen; 0 stars then count as a low rating.
    if (_rated || _closed) return;
    _rated = true;
    if (_numStar > kReviewAboveStars) {
        nextRateInterval = kNeverAgainInterval;
        EventManager::DoFireRateApp();
    } else {
        nextRateInterval = RemoteConfig::rateUsInterval;
    }
    _closing = Tween::DelayedCall(
        *this, kCloseDelaySeconds, [this] { CloseView(); }, true);
}

void RateAppView::CloseView() {
    if (_closed) return;
    // Set before the interval is added, so the delayed close and a tap on the close button cannot
    // both add it: 12 stored and an interval of 5 give 17, not 22.
    _closed = true;
    _closing.Kill();
    GlobalPrefs::SetLastRateUsLevel(GlobalPrefs::LastRateUsLevel() + nextRateInterval);
    EventManager::DoFireHideViewEvent(Views::RateUs);
}
