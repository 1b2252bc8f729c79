/*
 * Runs the popup that refills lives: for coins, one life for a rewarded advert, or a spell of
 * unlimited lives for another. Each of these grants ends in AfterGrant, which refreshes the popup
 * and hides it if it is still open. UpdateLivesView redraws the count, buttons and timer from the
 * currency store and restarts the countdown routine, which adds free lives when its time is up and
 * then refreshes again. Show makes _tlc_free_lives before the first refresh because the countdown
 * reads it.
 */
#include "Features/Lives/EmptyAddLifeView.h"

#include <fmt/format.h>

#include <cmath>

#include "Features/CurrencyBar/LivesCountdownText.h"
#include "Features/Lives/FreeLivesRefill.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Currency/CurrencyManager.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Monetization/Ads/AdsManager.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/KitViews/KitText.h"
#include "Scripts/Utility/CommonUtil.h"
#include "Theme/Buttons.h"

namespace {
double FullLives() { return Configs::GameConfigs ? Configs::GameConfigs->InitialLives : GameConstants::DEFAULT_LIVES; }
// Rounded down, so part of a life does not count as one: 2.9 gives 2.
int KitLives() { return int(std::floor(CurrencyManager::GetCurrency(Currency::Lives))); }
int KitCoins() { return int(std::floor(CurrencyManager::GetCurrency(Currency::Coins))); }

void SetText(const Handle<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
// Runs the reward only if the advert reports it as earned. With no adverts manager the tap does
// nothing.
void ShowRewarded(const char* placement, std::function<void()> reward) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    ads->ShowRewardedAd(placement, [reward = std::move(reward)](bool rewarded) {
        if (rewarded) reward();
    });
}
}  // namespace

void EmptyAddLifeView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    _tlc_free_lives = std::make_unique<TimeBasedLivesController>(LivesTimerType::FreeLivesTimer);
    // The label's price comes from the same field that FillLivesWithCoins charges, so the two
    // cannot differ.
    if (_ViewRefs && _ViewRefs->btnFillLivesWithCoins)
        KitText::SetKey(Theme::LabelOf(*_ViewRefs->btnFillLivesWithCoins), "Lives.BuyWithCoins",
                        {fmt::format("{}", _ViewRefs->requiredAmount)});
    UpdateLivesView();
}

void EmptyAddLifeView::Hide() {
    BaseUIViewController::Hide();
    // Hidden here so that the next showing starts without the offer until its delay has passed.
    if (_ViewRefs && _ViewRefs->pnlAd) _ViewRefs->pnlAd->SetActive(false);
}

// The tweens call back into this view, so they end with it.
void EmptyAddLifeView::OnDestroy() { CommonUtil::StopAllTweens(_tweens); }

void EmptyAddLifeView::RegisterEvents() {
    if (!_ViewRefs) return;
    // Gives 0 for a missing button; UnregisterEvents tests the same button, so that 0 is not used
    // to remove anything.
    auto listen = [this](const Handle<Button>& button, void (EmptyAddLifeView::*action)()) -> ListenerId {
        return button ? button->onClick.AddListener(*this, [this, action] { (this->*action)(); }) : 0;
    };
    if (_ViewRefs->btnClose)
        _close = _ViewRefs->btnClose->onClick.AddListener(*this, [] { EventManager::DoFireHideViewEvent(); });
    _fill = listen(_ViewRefs->btnFillLivesWithCoins, &EmptyAddLifeView::FillLivesWithCoins);
    _getLife = listen(_ViewRefs->btnGetLifeAd, &EmptyAddLifeView::GetLifeOnAd);
    _watch = listen(_ViewRefs->btnWatchAd, &EmptyAddLifeView::WatchAdForUnlimitedLives);
}

void EmptyAddLifeView::UnregisterEvents() {
    if (!_ViewRefs) return;
    if (_ViewRefs->btnClose) _ViewRefs->btnClose->onClick.RemoveListener(_close);
    if (_ViewRefs->btnFillLivesWithCoins) _ViewRefs->btnFillLivesWithCoins->onClick.RemoveListener(_fill);
    if (_ViewRefs->btnGetLifeAd) _ViewRefs->btnGetLifeAd->onClick.RemoveListener(_getLife);
    if (_ViewRefs->btnWatchAd) _ViewRefs->btnWatchAd->onClick.RemoveListener(_watch);
}

void EmptyAddLifeView::UpdateLivesView() {
    if (!_ViewRefs) return;
    auto& refs = *_ViewRefs;
    // Each refresh adds tweens, so the finished ones are dropped here to keep the list short.
    std::erase_if(_tweens, [](const TweenHandle& t) { return !t.IsAlive(); });
    // The flag is read when the delay ends, not when the call is queued, so a change in between
    // still counts.
    _tweens.push_back(Tween::DelayedCall(*this, kOfferDelaySeconds, [this] {
        if (_ViewRefs && _ViewRefs->pnlAd) _ViewRefs->pnlAd->SetActive(unlimitedLives15mints);
    }));
    if (refs.pnlMain) {
        // The tween runs on after this method returns, so it holds its own handle and tests it at
        // each step.
        Handle<UIRect> panel = refs.pnlMain;
        const Vec2 end(0, unlimitedLives15mints ? kPanelRaise : 0);
        _tweens.push_back(Tween::To(
            *this, [panel] { return panel ? panel->AnchoredPosition() : Vec2(0); },
            [panel](Vec2 at) {
                if (panel) panel->SetAnchoredPosition(at);
            },
            end, kPanelMoveSeconds));
    }

    livesCount = KitLives();
    // With no lives left the coin refill is offered, and with 1 or more the single life for an
    // advert; the two conditions are opposites, so the buttons never show together.
    if (refs.btnFillLivesWithCoins) refs.btnFillLivesWithCoins->node().SetActive(livesCount <= 0);
    if (refs.btnGetLifeAd) refs.btnGetLifeAd->node().SetActive(livesCount > 0);
    SetText(refs.txtCurrentLives, fmt::format("{}", livesCount));

    // Stopped before a new one starts: two countdowns running side by side would each add lives at
    // the end.
    Routines::Stop(_countdown);
    _countdown = {};
    // Compares the unrounded amount: with 5 as full, 4.5 is not full and the countdown goes on,
    // though the text shows 4.
    const bool full = CurrencyManager::GetCurrency(Currency::Lives) >= FullLives();
    if (refs.btnFillLivesWithCoins) refs.btnFillLivesWithCoins->SetInteractable(!full);
    if (full) return SetText(refs.txtTimer, "MAX");
    _countdown = Routines::Start(*this, FreeLivesCountdown());
}

Routine EmptyAddLifeView::FreeLivesCountdown() {
    TimeBasedLivesController::EnsureFreeLivesCountdown(KitLives(), FullLives());
    float remaining = _tlc_free_lives->RemainingTimeFreeLives();
    // If no time remains at the start, the loop is skipped and the lives are added at once.
    while (remaining > 0) {
        SetText(_ViewRefs->txtTimer, LivesCountdownText(remaining, false));
        auto nextFrame = NextFrame();
        co_await nextFrame;
        remaining = _tlc_free_lives->RemainingTimeFreeLives();
    }
    CurrencyManager::AddCurrency(Currency::Lives, FreeLivesRefill::Step(KitLives()), false);
    // This routine is ending: the refresh must not stop it.
    _countdown = {};
    // Starts a new countdown unless the lives are now full, so they refill step by step while the
    // popup is open.
    UpdateLivesView();
}

void EmptyAddLifeView::FillLivesWithCoins() {
    if (!_ViewRefs) return;
    const int price = _ViewRefs->requiredAmount;
    // Having exactly the price is enough. When short, the coins view is asked for and nothing is
    // deducted.
    if (KitCoins() < price) {
        EventManager::DoFireShowViewEvent({Views::Coins});
        return;
    }
    // The kit store raises no update of its own here: the bars are told once each amount has changed.
    CurrencyManager::DeductCurrency(Currency::Coins, price, false);
    EventManager::DoFireUpdateCurrencyEvent(Currency::Coins);
    CurrencyManager::AddCurrency(Currency::Lives, kLivesForCoins, false);
    EventManager::DoFireUpdateCurrencyEvent(Currency::Lives);
    AfterGrant();
}

void EmptyAddLifeView::GetLifeOnAd() {
    // The advert may answer after the view is gone. The life is granted either way, and the handle
    // decides whether there is a popup left to refresh.
    Handle<EmptyAddLifeView> self = this;
    ShowRewarded(kAddLifePlacement, [self] {
        CurrencyManager::AddCurrency(Currency::Lives, 1, false);
        EventManager::DoFireUpdateCurrencyEvent(Currency::Lives);
        if (self) self->AfterGrant();
    });
}

void EmptyAddLifeView::WatchAdForUnlimitedLives() {
    Handle<EmptyAddLifeView> self = this;
    ShowRewarded(kInfinitePlacement, [self] {
        // The event takes seconds, and comes before the refresh so that AfterGrant follows the
        // grant.
        EventManager::DoFirePurchasedInfiniteLivesEvent(kInfiniteLivesSeconds);
        EventManager::DoFireUpdateCurrencyEvent(Currency::Lives);
        if (self) self->AfterGrant();
    });
}

void EmptyAddLifeView::AfterGrant() {
    // Done even if the popup is already hidden; the check below concerns just the hide event,
    // which names no view.
    UpdateLivesView();
    // An advert that pays after the view was closed must not close whatever is open then.
    if (node().ActiveSelf()) EventManager::DoFireHideViewEvent();
}
