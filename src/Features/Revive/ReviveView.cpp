/*
 * Runs the popup of a lost level from the cause it is opened with to a revive, a replay or the way
 * home. SetUp records price, lives and streak for the taps that follow. Coin revives share
 * PayAndRevive, and coin and advert revives alike put the level back through ReviveByCause.
 * Declining leads through CloseView to the fail panel, or past it when nothing is at stake.
 * Alongside, a looping tween pages the offers until the player drags them, and OnUpdate restarts
 * it after a rest.
 */
#include "Features/Revive/ReviveView.h"

#include <fmt/core.h>

#include <string>

#include "Features/CurrencyBar/CurrencyAnimator.h"
#include "Features/Lives/LivesController.h"
#include "Features/Navigation/RoadHome.h"
#include "Features/Pause/LevelRetry.h"
#include "Features/Revive/RevivePrice.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/Sounds/SoundsController.h"
#include "Monetization/Ads/AdsManager.h"
#include "Monetization/Analytics/AnalyticsManager.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "Scripts/Common/Logger.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/Utility/Shown.h"
#include "Theme/Buttons.h"

namespace {

// The pointer is read on each call, so a config set after the first use still replaces the
// defaults.
const GameConfig& Config() {
    static const GameConfig kDefaults;
    return Configs::GameConfigs ? *Configs::GameConfigs : kDefaults;
}

// Sets a key rather than a finished string, adding the LocalizedText when the label has none. A
// missing label is skipped, so callers pass optional refs unchecked.
void ShowKey(const Handle<Text>& text, std::string key, std::vector<std::string> arguments = {}) {
    if (!text) return;
    auto* localized = text->Get<LocalizedText>();
    if (!localized) localized = &text->node().Add<LocalizedText>();
    localized->SetKey(std::move(key), std::move(arguments));
}

const char* TitleKey(FailState cause) {
    switch (cause) {
        case FailState::BombExploded: return "Revive.TitleBomb";
        case FailState::GateClosed: return "Revive.TitleGates";
        case FailState::TimeEnded: break;
    }
    return "Revive.TitleTime";
}

void NotLoadedNotice() {
    EventManager::DoFireShowViewEvent({Views::Notification});
    EventManager::DoFireShowNotification("Not loaded", "Ad not available now, please try again later.");
}

}  // namespace

// Life cycle ---------------------------------------------------------------------------------------------------------

void ReviveView::OnCreate() {
    if (!_ViewRefs) _ViewRefs = Get<ReviveViewRefs>();
    if (_ViewRefs && !_ViewRefs->userResourcesObserver)
        _ViewRefs->userResourcesObserver = &UserResourcesObserver::Shared();
    if (_ViewRefs) _ViewRefs->userResourcesObserver->Load();
}

// OnDisable hides the two counters again but does not lift the pause; the revive paths fire the
// resume themselves.
void ReviveView::OnEnable() {
    EventManager::DoFirePauseGame();
    EventManager::DoFireShowCurrency(Currency::Coins);
    EventManager::DoFireShowCurrency(Currency::Lives);
    StartCarousel();
}

void ReviveView::OnDisable() {
    StopCarousel();
    // Cleared so that OnUpdate does not carry an unfinished wait over into the next opening.
    userScrolling = false;
    EventManager::DoFireHideCurrency(Currency::Coins);
    EventManager::DoFireHideCurrency(Currency::Lives);
}

void ReviveView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    // The pointer form of any_cast yields null for an empty model or another type instead of
    // throwing, so the previous loss's state then stays.
    if (const auto* cause = std::any_cast<FailState>(&model)) SetUp(*cause);
}

void ReviveView::ShowWithoutModel(GameEnum::BoosterType boosterOnRevive) {
    EventManager::DoFireShowViewEvent({Views::Revive});
    SoundsController::PlaySound(SoundType::LoseSound);
    if (_ViewRefs) _ViewRefs->currentBoosterOnRevive = boosterOnRevive;
}

// Undoes what the last use may have left behind, such as the fail panel and a hidden close button.
// The price is read once here, so the amount on the buttons is the amount PayAndRevive charges.
void ReviveView::SetUp(FailState failState) {
    hasShownStreakDialogue = false;
    if (!_ViewRefs) return;
    auto& refs = *_ViewRefs;
    SetShown(refs.containerRevive, true);
    SetShown(refs.containerFail, false);
    if (refs.closeButton) refs.closeButton->node().SetActive(true);
    reviveCost = RevivePrice::Current();
    currentFailState = failState;
    GamePersistentVariable::gameFailState = failState;
    isInfinityLives = LivesController::IsInfiniteLives();
    hasStreak = LevelRetry::IsStreakAtStake();
    for (const auto& object : refs.timeEndedObjects) SetShown(object, failState == FailState::TimeEnded);
    for (const auto& object : refs.bombExplodedObjects) SetShown(object, failState == FailState::BombExploded);
    for (const auto& object : refs.gateClosedObjects) SetShown(object, failState == FailState::GateClosed);
    ShowKey(refs.txtTitle, TitleKey(failState));
    const std::vector<std::string> price{std::to_string(reviveCost)};
    ShowKey(refs.costText, "Revive.ContinueFor", price);
    ShowKey(refs.txtContinue, "Revive.ContinueFor", price);
    if (refs.getCoinsWithAdsButton)
        ShowKey(Theme::LabelOf(*refs.getCoinsWithAdsButton), "Revive.FreeCoins",
                {std::to_string(Config().RewardedVideoCoins)});
    // A new loss starts with the paid buttons open, even when an earlier tap's guard was still
    // set.
    gateSwitched = false;
}

void ReviveView::RegisterEvents() {
    if (!_ViewRefs) return;
    auto& refs = *_ViewRefs;
    auto listen = [this](const Handle<Button>& button, void (ReviveView::*method)()) {
        if (button) button->onClick.AddListener(this, method);
    };
    listen(refs.closeButton, &ReviveView::CloseView);
    listen(refs.reviveByDiamondButton, &ReviveView::ReviveByCoins);
    listen(refs.reviveByAdsButton, &ReviveView::ReviveByAds);
    listen(refs.getCoinsWithAdsButton, &ReviveView::GetCoinsWithAds);
    listen(refs.btnFailContinue, &ReviveView::OnClickFailContinue);
    listen(refs.btnCloseLiveInfo, &ReviveView::OnLivesCloseClicked);
    listen(refs.btnCloseStreak, &ReviveView::TryReplay);
    if (refs.scrollOffers) {
        refs.scrollOffers->onValueChanged.AddListener(this, &ReviveView::HandleScrollValueChange);
        refs.scrollOffers->onBeginDrag.AddListener(this, &ReviveView::OnUserDragged);
    }
}

void ReviveView::UnregisterEvents() {
    if (!_ViewRefs) return;
    auto& refs = *_ViewRefs;
    // Must list the same buttons as RegisterEvents; one missing here would keep its listener after
    // unregistering.
    for (const Handle<Button>* button :
         {&refs.closeButton, &refs.reviveByDiamondButton, &refs.reviveByAdsButton, &refs.getCoinsWithAdsButton,
          &refs.btnFailContinue, &refs.btnCloseLiveInfo, &refs.btnCloseStreak})
        if (*button) (*button)->onClick.RemoveListeners(*this);
    if (refs.scrollOffers) {
        refs.scrollOffers->onValueChanged.RemoveListeners(*this);
        refs.scrollOffers->onBeginDrag.RemoveListeners(*this);
    }
}

// Reviving -----------------------------------------------------------------------------------------------------------

void ReviveView::ReviveByCause() {
    switch (currentFailState) {
        case FailState::GateClosed: EventManager::DoFireGateFailReviveEvent(FailState::GateClosed); break;
        case FailState::BombExploded: EventManager::DoFireOnReviveOnBombEvent(FailState::BombExploded); break;
        case FailState::TimeEnded:
            EventManager::DoFireOnReviveEvent(_ViewRefs ? _ViewRefs->currentBoosterOnRevive
                                                        : GameEnum::BoosterType::FreezeTime);
            break;
    }
}

// Shared by both coin buttons, which differ in the analytics names they pass for a time, bomb or
// gate loss. It returns true only after the revive and the spend have been issued.
bool ReviveView::PayAndRevive(const char* timeName, const char* bombName, const char* gateName) {
    if (gateSwitched) return false;
    // Set before the price is checked, so a tap that ends in the shop also blocks further taps
    // until the guard runs out.
    gateSwitched = true;
    // Runs on LevelRetry::RunOwner() rather than on this view, which a paid revive hides before
    // the 2 s are over; the handle covers a view that is gone by then.
    Routines::After(
        LevelRetry::RunOwner(), kContinueGuardSeconds,
        [self = Handle<ReviveView>(this)] {
            if (self) self->gateSwitched = false;
        },
        true);
    // The coins still to leave for an earlier spend are not the player's to pay with.
    const int cost = reviveCost;
    // For example, 1000 coins with 900 still pending cannot pay 200.
    if (!CoinLedger::CanAfford(float(cost))) {
        EventManager::DoFireShowViewEvent({Views::Shop});
        return false;
    }
    EventManager::DoFireResumeGame();
    Logger::Log(fmt::format("currentFailState: {}", EnumName(currentFailState)));
    ReviveByCause();
    const char* name = currentFailState == FailState::GateClosed     ? gateName
                       : currentFailState == FailState::BombExploded ? bombName
                                                                     : timeName;
    AnalyticsManager::LogGenericEvent(UserData::CurrentLevel(), name);
    EventManager::DoFireHideViewEvent(Views::Revive);
    // ReviveCounter raises the count on this event, so the next loss costs one step more; the
    // local cost keeps this spend at the price shown.
    EventManager::DoFireGetMoreTime();
    CurrencyAnimator::TextAnimation(-cost);
    CoinLedger::Spend(float(cost));
    return true;
}

void ReviveView::ReviveByCoins() {
    // Copied before paying, so the delayed report names this loss and price even if the view is
    // set up for another meanwhile.
    const FailState cause = currentFailState;
    const int cost = reviveCost;
    if (!PayAndRevive("level_revive_time", "level_revive_bomb", "level_revive_gate")) return;
    Routines::After(
        LevelRetry::RunOwner(), CoinLedger::kSpendDelay,
        [cost, cause] {
            EventManager::DoFireAssetSpend(GameEnum::AssetType::Coins, cost, "Level_Fail",
                                           fmt::format("Revive_{}", EnumName(cause)));
        },
        true);
}

void ReviveView::OnClickFailContinue() {
    PayAndRevive("level_fail_continue_time", "level_fail_continue_bomb", "level_fail_continue_gate");
}

bool ReviveView::IsInShowTransition() const {
    const auto* transition = node().Get<IWendrelUIAnimation>();
    return transition && transition->IsInTransition();
}

// Touches neither the coin ledger nor the tap guard. The revive happens in the reward callback, so
// an unsuccessful advert leaves the popup as it was.
void ReviveView::ReviveByAds() {
    if (IsInShowTransition()) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->IsRewardedAdLoaded()) {
        NotLoadedNotice();
        return;
    }
    ads->ShowRewardedAd(kAdvertPlacement, [self = Handle<ReviveView>(this)](bool success) {
        if (!success || !self) return;
        EventManager::DoFireResumeGame();
        self->ReviveByCause();
        EventManager::DoFireHideViewEvent(Views::Revive);
        EventManager::DoFireGetMoreTime();
        AnalyticsManager::LogGenericEvent(UserData::CurrentLevel(), "level_revive");
    });
}

void ReviveView::GetCoinsWithAds() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->IsRewardedAdLoaded()) {
        NotLoadedNotice();
        return;
    }
    // Captures nothing of the view, so the coins are granted even if it has closed during the
    // advert.
    ads->ShowRewardedAd(kAdvertPlacement, [](bool success) {
        if (!success) return;
        const int coins = Config().RewardedVideoCoins;
        Vec3 target(0);
        // With the shop on top and its counter known, the coins fly there; otherwise the target
        // stays at zero.
        if (EventManager::DoFireGetTopViewEvent() == int(Views::Shop) && CurrencyAnimator::coinTargetPosShopRef)
            target = CurrencyAnimator::coinTargetPosShopRef->Position();
        CurrencyAnimator::CoinAnimation(target);
        CurrencyAnimator::TextAnimation(coins);
        CoinLedger::Grant(float(coins));
        Routines::After(
            LevelRetry::RunOwner(), kShopCoinTextSeconds, [coins] { EventManager::DoFireUpdateShopCoinText(coins); },
            true);
    });
}

// Declining ----------------------------------------------------------------------------------------------------------

void ReviveView::CloseView() {
    // Infinite lives without a streak skip the fail panel; finite lives, or a streak at stake,
    // lead to it.
    if (SkipsFailPanel())
        HandlePostReviveFlow();
    else
        ShowLevelFailView();
}

void ReviveView::ShowLevelFailView() {
    EventManager::DoFireOnReviveRefusedEvent();
    if (!_ViewRefs) return;
    SetShown(_ViewRefs->containerRevive, false);
    SetShown(_ViewRefs->containerFail, true);
    // The fail panel's own buttons are the only ways on from here.
    if (_ViewRefs->closeButton) _ViewRefs->closeButton->node().SetActive(false);
    ShowKey(_ViewRefs->txtTitle, "Revive.TitleFailed");
    // With infinite lives no heart is at risk, so a streak is warned about at once. Otherwise the
    // heart comes first, and OnLivesCloseClicked leads on to the streak.
    const bool streakFirst = isInfinityLives && hasStreak;
    ShowHeartWarning(!streakFirst);
    if (streakFirst) ShowStreakWarning();
}

// Each warning's replay button belongs to it and shows with it.
void ReviveView::ShowHeartWarning(bool shown) {
    // The two warnings are exact opposites: hiding the heart's parts shows the streak's, so both
    // are never up together.
    if (!_ViewRefs) return;
    SetShown(_ViewRefs->giveUpHeartInfo, shown);
    if (_ViewRefs->btnCloseLiveInfo) _ViewRefs->btnCloseLiveInfo->node().SetActive(shown);
    SetShown(_ViewRefs->giveUpStreakInfo, !shown);
    if (_ViewRefs->btnCloseStreak) _ViewRefs->btnCloseStreak->node().SetActive(!shown);
}

void ReviveView::ShowStreakWarning() {
    ShowHeartWarning(false);
    // Remembers that the warning was given, so the next tap on giving up replays; SetUp clears it.
    hasShownStreakDialogue = true;
}

// With a streak, the first tap brings up the streak warning and a second tap, on that warning's
// own button, replays. Without one, the first tap replays.
void ReviveView::OnLivesCloseClicked() {
    if (!hasStreak || hasShownStreakDialogue) {
        Replay();
        return;
    }
    ShowStreakWarning();
}

// Reads the streak afresh rather than from SetUp's copy. The streak button comes up together with
// hasShownStreakDialogue, so a tap on it goes to Replay.
void ReviveView::TryReplay() {
    if (!LevelRetry::IsLoadoutActive() || !LevelRetry::IsStreakAtStake() || hasShownStreakDialogue) {
        Replay();
        return;
    }
    ShowStreakWarning();
}

// The fail is logged once the player has given up, not when the popup opens. Having no life is
// checked first and overrides the loadout view and the replay.
void ReviveView::Replay() {
    AnalyticsManager::LogLevelFailEvent(UserData::CurrentLevel());
    if (!LevelRetry::HasLife()) {
        GoToHome();
    } else if (LevelRetry::IsLoadoutActive()) {
        EventManager::DoFireShowViewEvent({Views::LoadoutGameplay});
        EventManager::DoFireHideViewEvent(Views::Revive);
    } else if (UserData::CurrentLevel() < RemoteConfig::menuStartLevel) {
        // With a menu start level of 10, level 9 restarts in place and level 10 goes home.
        GamePersistentVariable::isPendingReplay = true;
        ActualReplay();
    } else {
        GoToHome();
    }
}

// Makes no life check, since CloseView comes here only with infinite lives. It logs the fail
// itself because this path does not pass through Replay.
void ReviveView::HandlePostReviveFlow() {
    AnalyticsManager::LogLevelFailEvent(UserData::CurrentLevel());
    if (LevelRetry::IsLoadoutActive()) {
        EventManager::DoFireHideViewEvent(Views::Revive);
        EventManager::DoFireShowViewEvent({Views::LoadoutGameplay});
    } else if (LevelRetry::IsAtOrPastMenuStart()) {
        GoToHome();
    } else {
        GamePersistentVariable::isPendingReplay = true;
        ActualReplay();
    }
}

// The level starts again under the view: left open, it would cover the new level and hold its timer.
void ReviveView::ActualReplay() {
    EventManager::DoFireLevelReviveCancel();
    EventManager::DoFireHideViewEvent(Views::Revive);
    EventManager::DoFireUpdateCurrencyEvent(Currency::Lives);
    EventManager::DoFireReplayLevel();
}

void ReviveView::GoToHome() {
    EventManager::DoFireLevelReviveCancel();
    EventManager::DoFireGotoHome();
    RoadHome::ReturnToMenu();
}

// The offer carousel -------------------------------------------------------------------------------------------------

void ReviveView::StartCarousel() {
    if (!_ViewRefs) return;
    const int level = UserData::CurrentLevel();
    // A start level of -1 turns the golden ticket off, as does an activated pass or a lower level.
    // The remaining offers are then laid out but do not scroll by themselves.
    const int start = RemoteConfig::seasonPassStartLevel;
    if (Constants::GoldSeasonPassActivated() || start == -1 || level < start) {
        SetShown(_ViewRefs->goldenTicketOffer, false);
        LayOutOffers();
        return;
    }
    SetShown(_ViewRefs->goldenTicketOffer, true);
    // Must come before the sequence is built, because it sets totalItems to the number of offers
    // shown.
    LayOutOffers();
    ScrollRect* scroll = _ViewRefs->scrollOffers.Get();
    if (!scroll) return;
    StopCarousel();
    scrollSequence = Tween::NewSequence(*this);
    for (int i = 0; i < totalItems; ++i) {
        // Spreads the pages evenly over 0 to 1: three offers stop at 0, 0.5 and 1, and a single
        // one at 0 without dividing by zero. With the default timings a round of three takes 10.5
        // s.
        const float x = totalItems > 1 ? float(i) / float(totalItems - 1) : 0.f;
        scrollSequence.Append(Tween::To(
                                  *this, [scroll] { return scroll->HorizontalNormalizedPosition(); },
                                  [scroll](float value) { scroll->SetHorizontalNormalizedPosition(value); }, x,
                                  scrollDuration)
                                  .SetEase(Ease::InOutQuad));
        scrollSequence.AppendInterval(delayBetweenScrolls);
    }
    scrollSequence.SetLoops(-1);
}

void ReviveView::LayOutOffers() {
    ScrollRect* scroll = _ViewRefs->scrollOffers.Get();
    UIRect* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    // Side by side in their order, the shown offers alone: a hidden one leaves no blank page to scroll onto.
    int shown = 0;
    float width = 0;
    for (const Handle<Node>& offer : {_ViewRefs->keepUpOffer, _ViewRefs->bundleOffer, _ViewRefs->goldenTicketOffer}) {
        UIRect* slot = offer ? offer->Get<UIRect>() : nullptr;
        if (!slot || !offer->ActiveSelf()) continue;
        // The last shown slot's width sizes the content, so the slots must be equally wide. At 600
        // each with the middle offer hidden, the others land at 0 and 600 in a content of 1200.
        width = slot->SizeDelta().x;
        slot->SetAnchoredPosition({float(shown) * width, slot->AnchoredPosition().y});
        ++shown;
    }
    if (shown == 0) return;
    const int before = totalItems;
    totalItems = shown;
    content->SetSizeDelta({float(shown) * width, content->SizeDelta().y});
    // A changed count moves the pages' scroll values, so the old value could rest between two
    // offers.
    if (before != shown) scroll->SetHorizontalNormalizedPosition(0);
}

void ReviveView::StopCarousel() {
    if (scrollSequence.IsAlive()) scrollSequence.Kill();
    scrollSequence = {};
}

// The carousel moves the content itself; only the player's finger (and the glide it leaves) holds it off.
void ReviveView::HandleScrollValueChange(Vec2) {
    const ScrollRect* scroll = _ViewRefs ? _ViewRefs->scrollOffers.Get() : nullptr;
    // Without this test the carousel's own steps would count as a drag and stop it. Once
    // userScrolling is set, the glide passes too and restarts the wait.
    if (!userScrolling && !(scroll && scroll->IsDragging())) return;
    OnUserDragged();
}

void ReviveView::OnUserDragged() {
    StopCarousel();
    userScrolling = true;
    userScrollTimer = 0;
}

void ReviveView::OnUpdate() {
    if (!userScrolling) return;
    // A finger that rests on the offers holds the carousel as long as it stays.
    const ScrollRect* scroll = _ViewRefs ? _ViewRefs->scrollOffers.Get() : nullptr;
    if (scroll && scroll->IsDragging()) {
        userScrollTimer = 0;
        return;
    }
    // Each movement of the glide resets this timer, so at the default 3 s a glide that ends after
    // 1 s brings the carousel back after about 4 s.
    userScrollTimer += Time::Delta();
    if (userScrollTimer < restartDelayAfterUserScroll) return;
    // Cleared before the jump to the first page, or the jump's own value change would pass for the
    // player's scrolling in HandleScrollValueChange.
    userScrolling = false;
    if (_ViewRefs && _ViewRefs->scrollOffers) _ViewRefs->scrollOffers->SetHorizontalNormalizedPosition(0);
    StartCarousel();
}
