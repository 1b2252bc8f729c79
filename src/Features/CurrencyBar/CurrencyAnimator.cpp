/*
 * Shows the coin and life counters, follows the currency events while enabled, and plays the
 * reward animations over them. The static calls go to the registered bar, whose Play methods spawn
 * nodes under animContainer and tween them in real time. UpdateLivesView is the hub for lives: it
 * picks what to show and starts a countdown routine, which ends by calling it again. OnCreate has
 * to make the flight controllers, and OnStart the life clocks, before the methods that need them
 * do anything. Overlapping animations share one overlay through a count of its users.
 */
#include "Features/CurrencyBar/CurrencyAnimator.h"

#include <fmt/core.h>

#include "Features/CurrencyBar/LivesCountdownText.h"
#include "Features/Lives/FreeLivesRefill.h"
#include "Features/Lives/LivesData.h"
#include "Kit/CashCounter/CashText.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/Core/Random.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/Utility/DataUtility.h"
#include "Theme/Icons.h"

namespace {
// The bar that the static calls reach. A handle, so it can be tested for a bar that is gone;
// without a bar the calls do nothing and are not kept for later.
Handle<CurrencyAnimator> _instance;

double FullLives() { return Configs::GameConfigs ? Configs::GameConfigs->InitialLives : GameConstants::DEFAULT_LIVES; }

/// A point given as the zero vector means the bar's own counter.
Vec3 TargetOr(Vec3 given, const Handle<Node>& counter) {
    // Without a counter to aim at, the zero vector itself is returned.
    if (given != Vec3(0) || !counter) return given;
    return counter->Position();
}

/// Moves a rectangle's anchored position, in real time.
TweenHandle MoveAnchored(UIRect& rect, Vec2 end, float seconds) {
    // The tween's functions hold a handle, not the reference: once the rectangle is gone they read
    // zero and write nothing.
    Handle<UIRect> target = &rect;
    return Tween::To(
               rect, [target] { return target ? target->AnchoredPosition() : Vec2(0); },
               [target](Vec2 v) {
                   if (target) target->SetAnchoredPosition(v);
               },
               end, seconds)
        .SetUpdate(true);
}

TweenHandle Fade(CanvasGroup& group, float end, float seconds) {
    Handle<CanvasGroup> target = &group;
    return Tween::To(
               group, [target] { return target ? target->alpha : 0.f; },
               [target](float a) {
                   if (target) target->alpha = a;
               },
               end, seconds)
        .SetUpdate(true);
}

// A group already on the node keeps its own raycast setting; only one added here is told not to
// block input.
CanvasGroup& GroupOf(Node& node) {
    if (auto* group = node.Get<CanvasGroup>()) return *group;
    auto& group = node.Add<CanvasGroup>();
    group.blocksRaycasts = false;
    return group;
}
}  // namespace

CurrencyAnimator* CurrencyAnimator::Instance() { return _instance.Get(); }

void CurrencyAnimator::CoinAnimation(Vec3 target) {
    if (auto* bar = Instance()) bar->PlayCoinAnimation(target);
}

void CurrencyAnimator::HeartAnimation(Vec3 target, int numberOfHearts) {
    if (auto* bar = Instance()) bar->PlayHeartAnimation(target, numberOfHearts);
}

void CurrencyAnimator::TextAnimation(int amount) {
    if (auto* bar = Instance()) bar->PlayTextAnimation(amount);
}

// A number gets its plus sign here, 5 becoming "+5"; the overload that takes text shows it
// unchanged.
void CurrencyAnimator::GenericRewardAnimation(int amount, std::string icon) {
    if (auto* bar = Instance()) bar->PlayGenericReward(fmt::format("+{}", amount), std::move(icon));
}

void CurrencyAnimator::GenericRewardAnimation(std::string amount, std::string icon) {
    if (auto* bar = Instance()) bar->PlayGenericReward(std::move(amount), std::move(icon));
}

// Life cycle ---------------------------------------------------------------------------------------------------------

void CurrencyAnimator::OnCreate() {
    // A bar created later takes the registration over from an earlier one.
    _instance = this;
    Resources().Load();
    if (animContainer) {
        // A controller is made only when both the container and its model are set. The Play
        // methods take a null controller as the sign to do nothing.
        if (coinModel) coinAnimCtrlr = std::make_unique<CurrencyAnimationController>(*animContainer, coinModel);
        if (heartModel) heartAnimCtrlr = std::make_unique<CurrencyAnimationController>(*animContainer, heartModel);
    }
    coinTargetPosShopRef = coinTargetPosShop;
    heartTargetPosShopRef = heartTargetPosShop;
    if (btnOpenShop) btnOpenShop->onClick.AddListener(*this, [] { EventManager::DoFireShowViewEvent({Views::Shop}); });
    if (btnAddLives) btnAddLives->onClick.AddListener(*this, [] { EventManager::DoFireShowViewEvent({Views::Lives}); });
}

// An enabling that comes before OnStart finds no life clocks yet and leaves the lives alone;
// OnStart shows them once the clocks are made.
void CurrencyAnimator::OnEnable() {
    EventManager::OnUpdateCurrency += {this, &CurrencyAnimator::UpdateCurrency};
    EventManager::OnShowCurrency += {this, &CurrencyAnimator::ShowCurrency};
    EventManager::OnHideCurrency += {this, &CurrencyAnimator::HideCurrency};
    EventManager::OnShowAllCurrencies += {this, &CurrencyAnimator::ShowCurrencies};
    EventManager::OnHideAllCurrencies += {this, &CurrencyAnimator::HideCurrencies};
    EventManager::OnCurrenciesLastState += {this, &CurrencyAnimator::CurrenciesLastState};
    // Routines end when the node goes inactive: an enabled bar shows its lives, and with them its countdown, again.
    if (_tlc_free_lives) UpdateLivesView();
}

// Mirrors the subscriptions in OnEnable one for one; an event added there has to be removed here
// too, or a disabled bar would go on hearing it.
void CurrencyAnimator::OnDisable() {
    EventManager::OnUpdateCurrency -= {this, &CurrencyAnimator::UpdateCurrency};
    EventManager::OnShowCurrency -= {this, &CurrencyAnimator::ShowCurrency};
    EventManager::OnHideCurrency -= {this, &CurrencyAnimator::HideCurrency};
    EventManager::OnShowAllCurrencies -= {this, &CurrencyAnimator::ShowCurrencies};
    EventManager::OnHideAllCurrencies -= {this, &CurrencyAnimator::HideCurrencies};
    EventManager::OnCurrenciesLastState -= {this, &CurrencyAnimator::CurrenciesLastState};
}

void CurrencyAnimator::OnStart() {
    // Both clocks are made before the first UpdateLivesView, which returns early without the
    // infinite one and may start a routine that reads the free one.
    _tlc_free_lives = std::make_unique<TimeBasedLivesController>(LivesTimerType::FreeLivesTimer);
    _tlc_infinite_lives = std::make_unique<TimeBasedLivesController>(LivesTimerType::InfiniteLivesTimer);
    UpdateCurrency(Currency::Coins);
    UpdateLivesView();
    CheckShopButton();
}

void CurrencyAnimator::OnUpdate() {
    // A level loading over the menu shows the shop button at once; one unloading hides it a moment later.
    const int scenes = SceneManager::Count();
    if (scenes == _sceneCount) return;
    const bool unloaded = scenes < _sceneCount;
    // Stored before the check is run or scheduled, so one change of the count leads to one check
    // and not to one in each following frame.
    _sceneCount = scenes;
    if (unloaded)
        Tween::DelayedCall(
            *this, kShopCheckDelay, [this] { CheckShopButton(); }, true);
    else
        CheckShopButton();
}

void CurrencyAnimator::OnDestroy() {
    // When a newer bar has already registered, the old one's end must not unregister it.
    if (_instance.Get() == this) _instance = nullptr;
}

UserResourcesObserver& CurrencyAnimator::Resources() const {
    return userResourcesObserver ? *userResourcesObserver : UserResourcesObserver::Shared();
}

// Counters -----------------------------------------------------------------------------------------------------------

void CurrencyAnimator::UpdateCurrency(Currency currency) {
    // Every currency other than coins is treated as a change of lives.
    if (currency != Currency::Coins) return UpdateLivesView();
    // A floating amount counting the coins ends on the new balance itself; writing it now would flash the end.
    if (_coinCount.IsAlive()) return;
    Resources().Load();
    ShowCoinCount(Resources().userResources.coinQuantity);
}

void CurrencyAnimator::ShowCoinCount(float coins) {
    if (txtCoins) txtCoins->SetText(CashText(coins));
}

// Infinite lives come first: their picture replaces the number and their countdown runs. Otherwise
// the number is shown, with "MAX" and no countdown when lives are full, or with the countdown to
// the next life when they are not.
void CurrencyAnimator::UpdateLivesView() {
    if (!_tlc_infinite_lives) return;
    const float infinite = _tlc_infinite_lives->RemainingTimeInfiniteLives();
    const bool isInfinite = infinite > 0;
    if (imgInfiniteLives) imgInfiniteLives->SetActive(isInfinite);
    if (txtLives) txtLives->node().SetActive(!isInfinite);
    // Stopped before any branch is chosen, so that an old countdown does not go on writing to the
    // same label as the new one, or over "MAX".
    StopCountdown();
    if (isInfinite) {
        if (btnAddLives) btnAddLives->SetInteractable(false);
        _countdown = Routines::Start(*this, InfiniteLivesCountdown());
        return;
    }
    // Until the lives data exists, the bar counts as full.
    const int lives =
        GamePersistentVariable::livesData ? GamePersistentVariable::livesData->currentLives : int(FullLives());
    if (txtLives) txtLives->SetText(fmt::format("{}", lives));
    if (lives >= FullLives()) {
        if (txtLivesTimer) txtLivesTimer->SetText("MAX");
        if (btnAddLives) btnAddLives->SetInteractable(false);
        return;
    }
    _countdown = Routines::Start(*this, FreeLivesCountdown());
}

void CurrencyAnimator::StopCountdown() {
    if (_countdown) Routines::Stop(_countdown);
    _countdown = {};
}

Routine CurrencyAnimator::FreeLivesCountdown() {
    if (btnAddLives) btnAddLives->SetInteractable(true);
    if (GamePersistentVariable::livesData)
        TimeBasedLivesController::EnsureFreeLivesCountdown(GamePersistentVariable::livesData->currentLives,
                                                           FullLives());
    // Read after the countdown has been ensured, since a remaining time of zero or less skips the
    // loop and goes straight to the refill.
    float remaining = _tlc_free_lives->RemainingTimeFreeLives();
    while (remaining > 0) {
        if (txtLivesTimer) txtLivesTimer->SetText(LivesCountdownText(remaining, false));
        auto nextFrame = NextFrame();
        co_await nextFrame;
        // Asked from the clock again each frame instead of subtracting frame times, so no error
        // builds up.
        remaining = _tlc_free_lives->RemainingTimeFreeLives();
    }
    const int added = RefillFreeLives();
    // This routine is ending: the refresh must not stop it, and starts the next countdown when lives are not full.
    _countdown = {};
    // Reads the lives RefillFreeLives has just stored. If the event below reaches this bar too,
    // the view is refreshed a second time and the countdown started here is replaced.
    UpdateLivesView();
    // The clock's lives are news to every other view that shows lives, and to a replay that waits for them.
    if (added > 0) EventManager::DoFireUpdateCurrencyEvent(Currency::Lives);
}

Routine CurrencyAnimator::InfiniteLivesCountdown() {
    float remaining = _tlc_infinite_lives->RemainingTimeInfiniteLives();
    while (remaining > 0) {
        if (txtLivesTimer) txtLivesTimer->SetText(LivesCountdownText(remaining, true));
        auto nextFrame = NextFrame();
        co_await nextFrame;
        remaining = _tlc_infinite_lives->RemainingTimeInfiniteLives();
    }
    // Cleared first for the same reason as in FreeLivesCountdown: UpdateLivesView stops whatever
    // _countdown holds, and that would be this routine. The refresh then goes back to the plain
    // number.
    _countdown = {};
    UpdateLivesView();
}

int CurrencyAnimator::RefillFreeLives() {
    // A reference to the shared pointer, so data loaded here becomes the lives data that
    // everything else reads. If nothing was saved, the default passed to Load is full lives and
    // the current wall time.
    auto& shared = GamePersistentVariable::livesData;
    if (!shared) {
        shared = std::make_shared<LivesData>(
            DataUtility::Load<LivesData>(GameConstants::USER_LIVES_DATA, LivesData(int(FullLives()), Time::Wall())));
    }
    // Step is given the present lives and returns how many to add. The data is saved even when
    // that is 0, and the caller uses the number to decide whether to announce a change.
    const int added = FreeLivesRefill::Step(shared->currentLives);
    shared->currentLives += added;
    DataUtility::Save(GameConstants::USER_LIVES_DATA, *shared);
    return added;
}

// The text is dropped unless `allowed` is set, and a running countdown writes over it at its next
// step.
void CurrencyAnimator::SetLivesTimerText(std::string text) {
    if (allowed && txtLivesTimer) txtLivesTimer->SetText(std::move(text));
}

// Bar entries --------------------------------------------------------------------------------------------------------

void CurrencyAnimator::SetEntries(Currency* only, bool visible) {
    // A null `only` selects all entries. lastState is not touched here, so showing or hiding a
    // single currency leaves the remembered states as they were.
    for (auto& entry : currencyTypes)
        if (entry.uiObj && (!only || entry.currency == *only)) entry.uiObj->SetActive(visible);
}

void CurrencyAnimator::ShowCurrency(Currency currency) { SetEntries(&currency, true); }
void CurrencyAnimator::HideCurrency(Currency currency) { SetEntries(&currency, false); }
void CurrencyAnimator::ShowCurrencies() { SetEntries(nullptr, true); }

void CurrencyAnimator::HideCurrencies() {
    for (auto& entry : currencyTypes) {
        if (!entry.uiObj) continue;
        // Has to be read before the entry is switched off, or CurrenciesLastState would find
        // nothing to bring back. Each call replaces the state remembered earlier.
        entry.lastState = entry.uiObj->ActiveSelf();
        entry.uiObj->SetActive(false);
    }
}

// Unlike ShowCurrencies, this leaves an entry off if it was already off when HideCurrencies ran.
void CurrencyAnimator::CurrenciesLastState() {
    for (auto& entry : currencyTypes)
        if (entry.uiObj) entry.uiObj->SetActive(entry.lastState);
}

void CurrencyAnimator::CheckShopButton() {
    if (btnOpenShop) btnOpenShop->node().SetActive(SceneManager::Count() > 1);
}

void CurrencyAnimator::EnableOverlay(bool enable) {
    // Counts users, so two overlapping animations go 1, 2, 1, 0 and the overlay stays until the
    // second is done. The floor of 0 keeps a surplus release from cancelling the next request.
    _overlayUsers = enable ? _overlayUsers + 1 : std::max(0, _overlayUsers - 1);
    if (animOverlay) animOverlay->SetActive(_overlayUsers > 0);
}

// Animations ---------------------------------------------------------------------------------------------------------

void CurrencyAnimator::DestroyAfter(Node& node, float seconds) {
    // The node may be destroyed by other means before the delay is over; the handle then tests
    // false and nothing is done.
    Handle<Node> doomed = &node;
    Tween::DelayedCall(
        *this, seconds,
        [doomed] {
            if (doomed) Destroy(*doomed);
        },
        true);
}

void CurrencyAnimator::SpawnVfx(const Template& vfx, Vec3 position) {
    if (!vfx || !animContainer) return;
    Node& burst = SceneManager::Instantiate(vfx, animContainer.Get(), "Burst");
    burst.SetPosition(position);
    DestroyAfter(burst, kVfxLife);
}

void CurrencyAnimator::PlayCoinAnimation(Vec3 given) {
    // Leaves before EnableOverlay, because the matching release comes only from AnimationComplete
    // at the end of a flight that would never start.
    if (!coinAnimCtrlr || !animFrom) return;
    const Vec3 target = TargetOr(given, coinTargetPoint);
    const Vec3 start = animFrom->Position();
    EnableOverlay(true);
    SpawnVfx(animSpawnVfx, start);
    // The jitter is scaled with the container, so the bursts scatter equally wide in relation to
    // the interface: at a scale of 2 the offsets double.
    const float jitter = kTargetJitter * (animContainer ? animContainer->LossyScale().x : 1.f);
    coinAnimCtrlr->AnimateObj(
        *animContainer, start, target, coinTargetPoint.Get(), Random::Range(kMinCoins, kMaxCoins + 1),
        [this, target, jitter] {
            SpawnVfx(animTargetVfx, target + Vec3(Random::Range(-jitter, jitter), Random::Range(-jitter, jitter), 0));
        },
        [this] { AnimationComplete(Currency::Coins); });
}

void CurrencyAnimator::PlayHeartAnimation(Vec3 given, int count) {
    if (!heartAnimCtrlr || !animFrom) return;
    const Vec3 target = TargetOr(given, heartTargetPoint);
    const Vec3 start = animFrom->Position();
    // Zero or a negative count asks for a random number of hearts.
    if (count <= 0) count = Random::Range(kMinHearts, kMaxHearts + 1);
    EnableOverlay(true);
    SpawnVfx(animSpawnVfx, start);
    const float jitter = kTargetJitter * (animContainer ? animContainer->LossyScale().x : 1.f);
    heartAnimCtrlr->AnimateObj(
        *animContainer, start, target, heartTargetPoint.Get(), count,
        [this, target, jitter] {
            SpawnVfx(animTargetVfx, target + Vec3(Random::Range(-jitter, jitter), Random::Range(-jitter, jitter), 0));
        },
        [this] { AnimationComplete(Currency::Lives); });
}

void CurrencyAnimator::AnimationComplete(Currency currency) {
    // Fired once the last icon has landed, so the counters change then. This bar hears it as well,
    // and for coins UpdateCurrency keeps its hands off while a count is running. The overlay is
    // released a little later.
    EventManager::DoFireUpdateCurrencyEvent(currency);
    Tween::DelayedCall(
        *this, kOverlayOffDelay, [this] { EnableOverlay(false); }, true);
}

// The balance is read after the delay, not at the call. With 100 saved by then and an amount of
// 50, the counter runs from 100 to 150 and then shows whatever is saved, so the two agree if the
// 50 is credited between the read and the end.
void CurrencyAnimator::PlayTextAnimation(int amount) {
    Tween::DelayedCall(
        *this, kTextReadDelay,
        [this, amount] {
            Resources().Load();
            const int from = int(Resources().userResources.coinQuantity);
            // An earlier count still running would write to the same text as the new one.
            _coinCount.Kill();
            _coinCount = Tween::Virtual(*this, float(from), float(from + amount), kCountSeconds, [this](float value) {
                             ShowCoinCount(std::round(value));
                         }).SetUpdate(true);
            // The count ends on the balance it read; show what is saved by then, in case more has changed meanwhile.
            _coinCount.OnComplete([this] {
                // Cleared first, because UpdateCurrency returns without writing while the count is
                // alive.
                _coinCount = {};
                UpdateCurrency(Currency::Coins);
            });

            // The counter has already begun to count; without a template, container or start point
            // only the floating text is left out.
            if (!rewardAmount || !animContainer || !animFrom) return;
            Node& floating = SceneManager::Instantiate(rewardAmount, animContainer.Get(), "Reward Amount");
            floating.SetPosition(animFrom->Position());
            // Negative numbers bring their own sign: 50 becomes "+50", 0 becomes "+0" and -20
            // stays "-20".
            if (auto* text = floating.GetInChildren<Text>(true))
                text->SetText(amount >= 0 ? fmt::format("+{}", amount) : fmt::format("{}", amount));
            auto* rect = floating.Get<UIRect>();
            if (rect) MoveAnchored(*rect, Vec2(0), kTextMoveSeconds);
            // Adds 1 on each axis rather than multiplying, so a text at scale 1 grows to 2.
            Tween::Scale(floating, floating.LocalScale() + Vec3(1), kTextMoveSeconds)
                .SetEase(Ease::OutBack)
                .SetUpdate(true);
            auto rise = Tween::NewSequence(floating);
            rise.SetUpdate(true);
            // The rise and the fade are inserted at the same moment, so they run side by side;
            // without a rectangle the text only fades.
            if (rect) rise.Insert(kTextRiseDelay, MoveAnchored(*rect, Vec2(0, kTextRise), kTextRiseSeconds));
            rise.Insert(kTextRiseDelay, Fade(GroupOf(floating), 0, kFadeSeconds));
            DestroyAfter(floating, kTextLife);
        },
        true);
}

void CurrencyAnimator::PlayGenericReward(std::string text, std::string icon) {
    // Nothing has been counted on the overlay yet, so returning here needs no release.
    if (!genericReward || !animContainer) return;
    EnableOverlay(true);
    Node& card = SceneManager::Instantiate(genericReward, animContainer.Get(), "Generic Reward");
    if (animFrom) card.SetPosition(animFrom->Position());
    // The reward's own picture, not the burst of light behind it.
    Node* iconNode = card.Find("Icon");
    // With no "Icon" child, no image on it or an empty name, the card keeps the picture its
    // template has.
    if (auto* image = iconNode ? iconNode->Get<Theme::IconImage>() : nullptr; image && !icon.empty())
        image->SetIcon(icon);
    if (auto* label = card.GetInChildren<Text>(true)) label->SetText(std::move(text));
    auto* rect = card.Get<UIRect>();
    if (rect) MoveAnchored(*rect, Vec2(0), kCardMoveSeconds);
    // Set to nothing before the tween is made, so the card pops up from zero to kCardScale.
    card.SetLocalScale(0.f);
    Tween::Scale(card, kCardScale, kCardGrowSeconds).SetEase(Ease::OutBack).SetUpdate(true);
    auto leave = Tween::NewSequence(card);
    leave.SetUpdate(true);
    if (rect) leave.Insert(kCardRiseDelay, MoveAnchored(*rect, Vec2(0, kCardRise), kTextRiseSeconds));
    leave.Insert(kCardRiseDelay, Fade(GroupOf(card), 0, kFadeSeconds));
    // On the bar's own clock, so that a card that goes early cannot leave the screen blocked.
    Tween::DelayedCall(
        *this, kCardRiseDelay + kFadeSeconds, [this] { EnableOverlay(false); }, true);
    DestroyAfter(card, kCardLife);
}
