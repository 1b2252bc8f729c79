/*
 * Runs the end of a won level, from the win event to the next level or the menu. The win event
 * fills in the amounts and starts a short routine that advances the level counter; a button then
 * locks the view, pays through the coin ledger and, after the payout delay, leads through a
 * possible advert to OnAdCompleted. Three flags keep each step to once per win: _advancePending
 * for the counter, _locked for the way on and _roadChosen for leaving. _winNumber ties advert
 * answers, which may come late, to the win they were asked for.
 */
#include "Scripts/UI/LevelComplete/LevelCompleteView.h"

#include <fmt/core.h>

#include "Features/CurrencyBar/CurrencyAnimator.h"
#include "Features/Navigation/RoadHome.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/AppEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/Haptics/HapticImpact.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/Sounds/SoundsController.h"
#include "Monetization/Ads/AdsManager.h"
#include "Monetization/Analytics/AnalyticsManager.h"
#include "Monetization/Analytics/WendrelTracking.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Scripts/CoreGameplay/GameState/GameStates.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/LevelBoosterObserver.h"
#include "Scripts/Data/LevelDataContainer.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/LevelComplete/ConfettiBurst.h"
#include "Scripts/Utility/DataUtility.h"
#include "Scripts/Utility/Shown.h"

namespace {
using Self = LevelCompleteView;

void SetInteractable(const Handle<Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}
template <class T>
T& Or(T* set, T& shared) {
    // A value already set in the refs wins over the shared one.
    return set ? *set : shared;
}
}  // namespace

// Without a loaded game config this is 0, and the labels and payouts follow it.
int LevelCompleteView::Coins() { return Configs::GameConfigs ? Configs::GameConfigs->coinsOnLevelComplete : 0; }

void LevelCompleteView::Initialize() {
    BaseUIViewController::Initialize();
    if (!_ViewRefs) return;
    LevelCompleteViewRefs& refs = *_ViewRefs;
    // After these four lines none of the asset pointers is null, which is why the other methods
    // check only _ViewRefs before using them.
    refs.currentLevel = &Or(refs.currentLevel, SharedAssets::CurrentLevel());
    refs.userResourcesObserver = &Or(refs.userResourcesObserver, UserResourcesObserver::Shared());
    refs.levelBoosterObserver = &Or(refs.levelBoosterObserver, SharedAssets::LevelBoosters());
    refs.levelDataContainer = &Or(refs.levelDataContainer, SharedAssets::LevelData());
}

void LevelCompleteView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    // Makes advert answers still under way for an earlier showing recognisable as old.
    ++_winNumber;
    // The view is reused from win to win; a lock left from the last one would make every button
    // dead.
    _locked = _roadChosen = false;
    if (!_ViewRefs) return;
    _ViewRefs->userResourcesObserver->Load();
    // The start level itself counts: with a start level of 5, the offer appears at 5 but not at 4.
    const bool doubled = UserData::CurrentLevel() >= RemoteConfig::reward2xStartLevel;
    SetShown(_ViewRefs->rewardMulitplierButton, doubled);
    SetInteractable(_ViewRefs->rewardMulitplierButton, true);
    SetInteractable(_ViewRefs->returnHomeButton, true);
    SetInteractable(_ViewRefs->continueButton, true);
    // Being shown is separate from the scale that OnLevelWinAsync sets to 0: Continue can be seen
    // only once it is both shown here and scaled up by CollectCoin.
    SetShown(_ViewRefs->continueButton, !doubled);
    // The advert is offered alone for a moment before the plain way on appears.
    if (doubled)
        _tweens.push_back(Tween::DelayedCall(*this, kContinueDelaySeconds, [this] {
            if (_ViewRefs) SetShown(_ViewRefs->continueButton, true);
        }));
}

// Paired with the resume in OnDisable, so the pause is asked for as long as the view is enabled.
void LevelCompleteView::OnEnable() { EventManager::DoFirePauseGame(); }

void LevelCompleteView::OnDisable() {
    if (_ViewRefs) {
        // Stop also clears the playing flag, so the rest of this shower cannot carry on when the
        // view is next enabled.
        if (_ViewRefs->fireworkFxLeft) _ViewRefs->fireworkFxLeft->Stop();
        if (_ViewRefs->fireworkFxRight) _ViewRefs->fireworkFxRight->Stop();
    }
    // The win counts even when the view goes before its half second is up.
    AdvanceLevel();
    EventManager::DoFireResumeGame();
}

void LevelCompleteView::RegisterEvents() {
    // The real win and the debug win share one handler. Each subscription here has its counterpart
    // in UnregisterEvents; one left behind would handle a single win twice after the next
    // registration.
    GameStateWin::winLevelEvent += {this, &Self::OnLevelWinAsync};
    EventManager::OnDebugWinLevelEvent += {this, &Self::OnLevelWinAsync};
    EventManager::OnAdBreakOver += {this, &Self::OnAdCompleted};
    if (_ViewRefs) {
        if (_ViewRefs->continueButton) _ViewRefs->continueButton->onClick.AddListener(this, &Self::Continue);
        if (_ViewRefs->rewardMulitplierButton)
            _ViewRefs->rewardMulitplierButton->onClick.AddListener(this, &Self::GetRewardedVideo);
        if (_ViewRefs->returnHomeButton) _ViewRefs->returnHomeButton->onClick.AddListener(this, &Self::ReturnHome);
    }
    _tweens.clear();
    EventManager::DoFireShowCurrency(Currency::Coins);
    EventManager::DoFireHideCurrency(Currency::Lives);
}

void LevelCompleteView::UnregisterEvents() {
    GameStateWin::winLevelEvent -= {this, &Self::OnLevelWinAsync};
    EventManager::OnDebugWinLevelEvent -= {this, &Self::OnLevelWinAsync};
    EventManager::OnAdBreakOver -= {this, &Self::OnAdCompleted};
    if (_ViewRefs)
        for (const Handle<Button>* button :
             {&_ViewRefs->continueButton, &_ViewRefs->rewardMulitplierButton, &_ViewRefs->returnHomeButton})
            if (*button) (*button)->onClick.RemoveListeners(*this);
    _tweens.clear();
    EventManager::DoFireHideCurrency(Currency::Coins);
    EventManager::DoFireHideCurrency(Currency::Lives);
}

// The win ------------------------------------------------------------------------------------------------------------

void LevelCompleteView::OnLevelWinAsync() {
    if (!_ViewRefs) return;
    LevelCompleteViewRefs& refs = *_ViewRefs;
    // With 40 coins the plain label reads "+ 40" and the doubled one is given 80.
    const int coins = Coins();
    if (refs.coinText) refs.coinText->SetText(fmt::format("+ {}", coins));
    if (refs.rewardedCoinsText) {
        // A translated label keeps its key, so that a change of language writes the amount again.
        if (auto* localized = refs.rewardedCoinsText->Get<LocalizedText>())
            localized->SetKey(std::string(kDoubleLabelKey), {std::to_string(coins * 2)});
        else
            refs.rewardedCoinsText->SetText(Localization::Get(kDoubleLabelKey, coins * 2));
    }
    // Hides Continue and the advert button until CollectCoin scales them back to 1. The way home
    // is left alone and can be used from the start, which is why Lock has to be able to advance
    // the level early.
    SetButtonsScale(0);
    if (refs.fireworkFxLeft) refs.fireworkFxLeft->Play();
    if (refs.fireworkFxRight) refs.fireworkFxRight->Play();
    SoundsController::PlaySound(SoundType::WinSound);
    // Set before the routine starts. The routine, Lock and OnDisable all call AdvanceLevel, and
    // whichever comes first clears the flag, so the others do nothing.
    _advancePending = true;
    // A second win event during the wait replaces the first routine, so that the buttons are not
    // scaled in twice.
    Routines::Stop(_win);
    _win = Routines::Start(*this, WinRoutine());
}

Routine LevelCompleteView::WinRoutine() {
    auto wait = RealSeconds(kAdvanceSeconds);
    co_await wait;
    CollectCoin(Coins());
    AdvanceLevel();
}

// Adds no coins; the payout is made by Pay. The tween's setter is empty, so it serves only as a
// wait of timeCollectCoin before the save and the buttons' scale-in. With the default 0.4 the
// buttons start to grow 0.4 seconds after the routine's half second and take another 0.4.
void LevelCompleteView::CollectCoin(int coins) {
    const float seconds = _ViewRefs->timeCollectCoin;
    _tweens.push_back(Tween::Virtual(*this, 0, float(coins), seconds, [](float) {}).OnComplete([this, seconds] {
        SaveResources();
        for (const Handle<Button>* button : {&_ViewRefs->continueButton, &_ViewRefs->rewardMulitplierButton})
            if (*button) _tweens.push_back(Tween::Scale(**button, 1, seconds));
    }));
}

// The record is read afresh before it is written: a pending coin change that landed since the view opened must
// not be written over with the older balance.
void LevelCompleteView::SaveResources() {
    UserResourcesObserver& resources = *_ViewRefs->userResourcesObserver;
    resources.Load();
    resources.Save();
}

void LevelCompleteView::AdvanceLevel() {
    if (!_advancePending || !_ViewRefs) return;
    // Cleared before the work, so that a call coming back in while the win is being reported
    // cannot advance the level again.
    _advancePending = false;
    // Must come before the counter moves: the reports read the level from it and mean the level
    // just won.
    TrackLevelWin();
    IntVariable& level = *_ViewRefs->currentLevel;
    const int loops = UserData::NumLevelLoop();
    // Compared before the increment. With a maxLevel of 50 and 0 loops, winning level 50 sets
    // loops to 1 and the level to 51; winning 51 gives 2 and 52. From then on both grow together,
    // and the level less the loops stays at 50.
    if (level.value - loops >= _ViewRefs->levelDataContainer->maxLevel) UserData::SetNumLevelLoop(loops + 1);
    level.value += 1;
    level.Save();
}

void LevelCompleteView::TrackLevelWin() {
    const int level = _ViewRefs->currentLevel->value;
    const std::string key = fmt::format("{}_{}", GameConstants::IS_FIRST_WIN_LEVEL, level);
    // The flag counts as true until it is saved as false here, once for each level number. A first
    // win sends both reports, a repeated one only the second.
    if (DataUtility::Load(key, true)) {
        WendrelTracking::TrackLevelFirstWin(level, *_ViewRefs->levelBoosterObserver);
        DataUtility::Save(key, false);
    }
    WendrelTracking::TrackLevelWin(level, *_ViewRefs->levelBoosterObserver);
}

void LevelCompleteView::SetButtonsScale(float scale) {
    for (const Handle<Button>* button : {&_ViewRefs->continueButton, &_ViewRefs->rewardMulitplierButton})
        if (*button) (*button)->node().SetLocalScale(scale);
}

// The ways on --------------------------------------------------------------------------------------------------------

void LevelCompleteView::Lock() {
    // Callers check _locked first and pay only after this call, so a second tap in the same
    // showing finds the lock and pays nothing.
    _locked = true;
    // The road on reads the advanced level: a way on taken early brings the advance forward.
    AdvanceLevel();
    if (!_ViewRefs) return;
    SetInteractable(_ViewRefs->continueButton, false);
    SetInteractable(_ViewRefs->rewardMulitplierButton, false);
    SetInteractable(_ViewRefs->returnHomeButton, false);
}

void LevelCompleteView::Continue() {
    if (_locked) return;
    Lock();
    // The routine below waits as long as the payout does, so that no advert opens before the coins
    // are due.
    Pay(Coins(), "Free");
    Routines::After(
        *this, kPayoutSeconds,
        [this] {
            // With no advert allowed or loaded the view goes straight on. Otherwise the ad break
            // view opens, and its end comes back through OnAdBreakOver, or an interstitial plays
            // and calls back itself.
            AdsManager* ads = AdsManager::Instance();
            if (!ads || !ads->IsInterCanBeSeenAfterLastInter() || !ads->IsInterstitialAdLoaded())
                return OnAdCompleted();
            if (RemoteConfig::enableAdBreak) return EventManager::DoFireShowViewEvent({Views::AdBreak});
            // The callback may run after the view has gone or been shown again. An answer asked
            // for at win 3 is dropped once _winNumber is 4, and the handle covers a view that no
            // longer exists.
            const int win = _winNumber;
            Handle<LevelCompleteView> self(this);
            const bool started = ads->CallInterstitial(
                AdsManager::AdsPlacement::int_level_complete,
                [self, win] {
                    if (self && self->_winNumber == win) self->OnAdCompleted();
                },
                false);
            // If nothing started, the view must go on from here or it would stay locked. Should
            // the callback come as well, _roadChosen lets only the first through.
            if (!started) OnAdCompleted();
        },
        true);
}

void LevelCompleteView::GetRewardedVideo() {
    if (_locked) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // Nothing is locked yet, so Continue can still be taken while the advert is pending;
    // OnRewarded uses this number and _locked to refuse an answer that comes too late.
    const int win = _winNumber;
    Handle<LevelCompleteView> self(this);
    ads->ShowRewardedAd(std::string(kRewardedPlacement), [self, win](bool rewarded) {
        // An advert ended without a reward changes nothing, and the buttons stay usable.
        if (self && rewarded) self->OnRewarded(win);
    });
}

void LevelCompleteView::OnRewarded(int win) {
    // A late answer for an earlier win, or one that comes after Continue, pays nothing.
    if (win != _winNumber || _locked || !node().ActiveInHierarchy()) return;
    Lock();
    // Twice the coins in place of the plain payout, not on top of it: the lock rules out Continue.
    Pay(Coins() * 2, "Rewarded");
    Routines::After(
        *this, kPayoutSeconds, [this] { ShowAdBreakOrGoOn(); }, true);
}

// No interstitial follows a doubled reward: only the ad break may.
void LevelCompleteView::ShowAdBreakOrGoOn() {
    SaveResources();
    AdsManager* ads = AdsManager::Instance();
    if (!RemoteConfig::enableAdBreak || !ads || !ads->IsInterCanBeSeenAfterLastInter() ||
        !ads->IsInterstitialAdLoaded())
        return OnAdCompleted();
    EventManager::DoFireShowViewEvent({Views::AdBreak});
}

// The coins fly in now and reach the resources with the report, two seconds on; the ledger pays them at once if the
// app is left meanwhile.
void LevelCompleteView::Pay(int coins, const char* item) {
    CoinCollectAnimation(coins);
    CoinLedger::Grant(float(coins), kPayoutSeconds);
    // Copied because the report runs two seconds later, after this call has returned.
    const std::string reported(item);
    Routines::After(
        *this, kPayoutSeconds,
        [coins, reported] {
            EventManager::DoFireAssetEarn(GameEnum::AssetType::Coins, coins, std::string(kAssetSource), reported);
        },
        true);
}

void LevelCompleteView::CoinCollectAnimation(int coins) {
    CurrencyAnimator::CoinAnimation(Vec3(0));
    CurrencyAnimator::TextAnimation(coins);
    Routines::After(
        *this, kHapticSeconds,
        [] {
            if (GamePersistentVariable::IsVibrate) HapticImpact::HeavyHapticImpact();
        },
        true);
}

void LevelCompleteView::ReturnHome() {
    if (_locked) return;
    // Locking also advances the level if the half second is not yet up, so leaving early does not
    // lose the win.
    Lock();
    RoadHome::ReturnToMenu();
}

void LevelCompleteView::OnAdCompleted() {
    // Only a way on that was taken leads on: a stray end of some other ad break does not.
    if (!_locked || _roadChosen || !_ViewRefs) return;
    // The ad break event, the interstitial's callback and the direct calls all end here; this lets
    // only the first of them lead on.
    _roadChosen = true;
    // The road is taken at once below, while the view itself stays up for another second.
    Routines::After(*this, kCloseSeconds, [this] { CloseView(); });
    // Lock has already advanced the counter, so this is the level to play next. After winning
    // level 12 it is 13: the go-level event gets 13, and the analytics call below gets 12.
    const int level = _ViewRefs->currentLevel->value;
    // Past the menu's start level the game goes home; the other views use "at or past".
    if (UserData::CurrentLevel() > RemoteConfig::menuStartLevel)
        RoadHome::ReturnToMenu();
    else
        EventManager::DoFireGoLevelEvent(level);
    AnalyticsManager::LogLevelCompletedContinueEvent(level - 1);
}

void LevelCompleteView::CloseView() { EventManager::DoFireHideViewEvent(Views::LevelComplete); }
