/*
 * Lays out the home screen from saved level, remote start levels and feature counts, and turns
 * button presses into view events. UpdateMenuLayout is the hub: it runs on Show and on the menu
 * update event, sets the enable flags that the click handlers test, then schedules the season
 * pass, key and bank refreshes through Delay. The key fly-in is a chain in which ShowKeyAnimation
 * scatters the icons, LaunchKeys sends them off and LandKey hides them one by one. Handles of
 * running tweens are kept in _tweens and _punch so that OnDestroy can stop them.
 */
#include "Scripts/UI/MainMenu/MainMenuView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Features/Lives/LivesData.h"
#include "Kit/Ads/AdsState.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/Utility/Utility.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/UI/MainMenu/MenuFeatureSources.h"
#include "Scripts/Utility/CommonUtil.h"
#include "Scripts/Utility/GlobalPrefs.h"

namespace {
using Self = MainMenuView;

/// The shop's panel in the game menu.
constexpr int kShopPanel = 0;
// PunchScale makes one more half swing than this number, so 3 gives out, in, out, in, while the 1
// used by PopPlayBtn and LandKey gives a single out and in.
constexpr int kStartButtonVibrato = 3;
/// How far a key may land from the gathering point before it jumps in.
constexpr float kKeyLaunchScatterX = 30, kKeyLaunchScatterY = 100;
// The key count fades only to this alpha and is then switched off, so it vanishes from half
// strength.
constexpr float kKeysCountFadedAlpha = 0.5f;
constexpr float kKeysCountShowSeconds = 0.01f;
/// The season pass caption once its season has ended.
constexpr const char* kSeasonOver = "00d:00h";

// A layout may leave a reference empty; the call is then skipped, which lets the update methods
// run without checking each node.
void SetActive(const Handle<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

void SetText(const Handle<Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// A start level of 0 or below never unlocks, whatever the player's level: Unlocked(-1, 20) is
// false, Unlocked(5, 4) is false and Unlocked(5, 5) is true.
bool Unlocked(int startLevel, int level) { return startLevel > 0 && level >= startLevel; }

std::string LevelCaption(int level) { return Localization::Get("MainMenu.LevelShort", level); }

/// A punch of the node's scale out by `strength` and back, `vibrato` swings that die away, ending at 1.
TweenHandle PunchScale(const Tracked& owner, Node& node, float strength, float seconds, int vibrato) {
    Handle<Node> target = &node;
    return Tween::Virtual(owner, 0.f, 1.f, seconds,
                          [target, strength, vibrato](float t) {
                              if (!target) return;
                              // With strength 0.2 and vibrato 1 the scale is 1.15 at t = 0.25, 1
                              // at t = 0.5 and 0.95 at t = 0.75. The factor 1 - t shrinks later
                              // swings and brings the last one to zero, and a whole number of half
                              // swings also ends on zero.
                              const float swing = std::sin(std::numbers::pi_v<float> * t * float(vibrato + 1));
                              target->SetLocalScale(1 + strength * swing * (1 - t));
                          })
        .SetEase(Ease::Linear)
        .OnComplete([target] {
            // Sets the scale to exactly 1, so no rounding from the last sine step is left on the
            // node.
            if (target) target->SetLocalScale(1);
        });
}

/// Fades a text's alpha, as the key count does.
TweenHandle FadeText(const Tracked& owner, const Handle<Text>& text, float alpha, float seconds) {
    return Tween::To(
        owner, [text] { return text ? text->color.a : 0.f; },
        [text](float a) {
            if (text) text->SetAlpha(a);
        },
        alpha, seconds);
}
}  // namespace

// The remove-ads button is refreshed only here, not by UpdateMenuLayout, so a menu update event
// leaves it as it was.
void MainMenuView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    ShowRemoveAdsIapButton();
    UpdateMenuLayout();
    menuLoaded = true;
}

// Undoes the currency display that UpdateMenuLayout switches on.
void MainMenuView::Hide() {
    BaseUIViewController::Hide();
    EventManager::DoFireHideAllCurrencies();
}

void MainMenuView::RegisterEvents() {
    // Listeners are registered under this view as owner, which is what lets UnregisterEvents
    // remove them without keeping the lambdas.
    auto listen = [this](const Handle<Button>& button, void (Self::*handler)()) {
        if (button) button->onClick.AddListener(*this, [this, handler] { (this->*handler)(); });
    };
    listen(_ViewRefs->StartButton, &Self::PlayButtonClicked);
    listen(_ViewRefs->SettingsButton, &Self::SettingsButtonClicked);
    listen(_ViewRefs->btnRemoveAds, &Self::RemoveAdsBtnClicked);
    listen(_ViewRefs->btnSpinWheel, &Self::SpinWheelClicked);
    listen(_ViewRefs->btnDailyRewards, &Self::DailyRewardClicked);
    listen(_ViewRefs->btnSeasonPass, &Self::SeasonPassClicked);
    listen(_ViewRefs->btnOfferIap, &Self::OfferIapClicked);
    listen(_ViewRefs->btnFreeLives, &Self::FreeLivesClicked);
    EventManager::OnLoadOutPlayBtnClicked += {this, &Self::PlayGame};
    EventManager::OnUpdateMainMenu += {this, &Self::UpdateMenuLayout};
    EventManager::OnPopMainMenuButton += {this, &Self::PopPlayBtn};
    EventManager::OnWheelSpinEnd += {this, &Self::LuckyWheelSpinEnd};
}

// Mirrors RegisterEvents: a button or event added there must be added here too, or its handler
// stays subscribed after the view has unregistered.
void MainMenuView::UnregisterEvents() {
    for (const Handle<Button>* button :
         {&_ViewRefs->StartButton, &_ViewRefs->SettingsButton, &_ViewRefs->btnRemoveAds, &_ViewRefs->btnSpinWheel,
          &_ViewRefs->btnDailyRewards, &_ViewRefs->btnSeasonPass, &_ViewRefs->btnOfferIap, &_ViewRefs->btnFreeLives})
        if (*button) (*button)->onClick.RemoveListeners(*this);
    EventManager::OnLoadOutPlayBtnClicked -= {this, &Self::PlayGame};
    EventManager::OnUpdateMainMenu -= {this, &Self::UpdateMenuLayout};
    EventManager::OnPopMainMenuButton -= {this, &Self::PopPlayBtn};
    EventManager::OnWheelSpinEnd -= {this, &Self::LuckyWheelSpinEnd};
}

// Many of these tweens call back into this view through a captured this, so they are stopped
// before it goes away.
void MainMenuView::OnDestroy() {
    CommonUtil::StopAllTweens(_tweens);
    CommonUtil::StopTween(_punch);
    if (_actionBtnSequence.IsAlive()) _actionBtnSequence.Kill();
}

void MainMenuView::Delay(float seconds, std::function<void()> action) {
    // Drops finished handles before adding one, so repeated layouts don't grow the list without
    // end. The other places that push onto _tweens rely on this clean-up.
    std::erase_if(_tweens, [](const TweenHandle& t) { return !t.IsAlive(); });
    _tweens.push_back(Tween::DelayedCall(*this, seconds, std::move(action), true));
}

// Play ---------------------------------------------------------------------------------------------------------------

void MainMenuView::PlayButtonClicked() {
    // Missing lives data counts as having no lives. This test comes before the loadout check, so a
    // player without lives sees neither the loadout nor the level.
    const auto& lives = GamePersistentVariable::livesData;
    if (!lives || lives->currentLives < 1) {
        EventManager::DoFireShowViewEvent({Views::Lives});
        return;
    }
    // The loadout answers only where its controller stands; with none, there is no loadout to offer.
    if (EventManager::OnGetLoadoutStatus.Invoke().value_or(false))
        EventManager::DoFireShowViewEvent({Views::Loadout});
    else
        PlayGame();
}

// Reached directly from the Play button, or from the loadout's own play event when the loadout was
// shown first.
void MainMenuView::PlayGame() {
    EventManager::DoFireHideViewEvent();
    EventManager::DoFireHideAllCurrencies();
    SceneManager::Load(std::string(GameConstants::GAME_SCENE), LoadMode::Additive);
}

void MainMenuView::PopPlayBtn() { PunchPlayButton(1); }

void MainMenuView::TweenStartButton() { PunchPlayButton(kStartButtonVibrato); }

void MainMenuView::PunchPlayButton(int vibrato) {
    if (!_ViewRefs->StartButton) return;
    // Stops the punch still running, so that two tweens don't write the scale at once. LandKey
    // shares this handle for the season pass button.
    CommonUtil::StopTween(_punch);
    _punch = PunchScale(*this, _ViewRefs->StartButton->node(), kPunchScale, kPunchSeconds, vibrato);
}

GameEnum::LevelDifficulty MainMenuView::GetLevelType() const {
    return CommonUtil::GetLevelDifficulty(UserData::CurrentLevel());
}

// Buttons ------------------------------------------------------------------------------------------------------------

void MainMenuView::SettingsButtonClicked() {
    EventManager::DoFireShowViewEvent({Views::Pause});
    PlayButtonImpact();
}

void MainMenuView::RemoveAdsBtnClicked() { EventManager::DoFireShowViewEvent({Views::RemoveAds}); }

// A locked button stays visible and can still be pressed, so the flag set by the last layout
// decides whether the press opens anything. The daily reward and season pass handlers work the
// same way.
void MainMenuView::SpinWheelClicked() {
    if (spinWheelEnable) EventManager::DoFireShowViewEvent({Views::SpinWheel});
}

void MainMenuView::DailyRewardClicked() {
    if (dailyRewardsEnable) EventManager::DoFireShowViewEvent({Views::DailyReward});
}

void MainMenuView::SeasonPassClicked() {
    if (seasonPassEnable) EventManager::DoFireShowViewEvent({Views::SeasonPass});
}

void MainMenuView::StoreButtonClicked() { EventManager::DoFireShowGameMenuViewEvent(kShopPanel); }

void MainMenuView::AddCoinButtonClicked() { EventManager::DoFireShowGameMenuViewEvent(kShopPanel); }

void MainMenuView::TimeRewardClaimed() {
    Tween::DelayedCall(*this, 0.1f, [this] { UpdateMenuLayout(); });
}

void MainMenuView::ActionButtonTransition() {
    if (_actionBtnSequence.IsAlive()) _actionBtnSequence.Kill();
}

// Layout -------------------------------------------------------------------------------------------------------------

void MainMenuView::ShowRemoveAdsIapButton() {
    const Handle<Button>& button = _ViewRefs->btnRemoveAds;
    if (!button) return;
    // Starts hidden, so a player below the advert start level never sees the button and AdsRemoved
    // is asked only from that level on.
    button->node().SetActive(false);
    if (UserData::CurrentLevel() >= RemoteConfig::ad_start_level) button->node().SetActive(!AdsState::AdsRemoved());
}

void MainMenuView::UpdateMenuLayout() {
    EventManager::DoFireShowAllCurrencies();
    const int level = UserData::CurrentLevel();

    // Switches off the looks of all difficulties first, because the level, and so the difficulty,
    // may have changed since the last layout.
    for (const MenuType& type : _ViewRefs->menuTypes) {
        SetActive(type.imgBtnBg, false);
        SetActive(type.imgBtnLip, false);
        SetActive(type.txtObj, false);
    }
    // Clamps to the last look: with three entries, a difficulty value of 3 or more would use index
    // 2 instead of reading past the array.
    const size_t difficulty = std::min(size_t(CommonUtil::GetLevelDifficulty(level)), _ViewRefs->menuTypes.size() - 1);
    const MenuType& current = _ViewRefs->menuTypes[difficulty];
    SetActive(current.imgBtnBg, true);
    SetActive(current.imgBtnLip, true);
    SetActive(current.txtObj, true);

    const int spin = RemoteConfig::spinWheelStartLevel;
    const int daily = RemoteConfig::dailyRewardStartLevel;
    const int season = RemoteConfig::seasonPassStartLevel;
    spinWheelEnable = Unlocked(spin, level);
    dailyRewardsEnable = Unlocked(daily, level);
    seasonPassEnable = Unlocked(season, level);
    // Visibility and lock are separate: a start level of 10 shows the button to a level 4 player,
    // but with its locked look.
    if (_ViewRefs->btnSpinWheel) _ViewRefs->btnSpinWheel->node().SetActive(spin > 0);
    if (_ViewRefs->btnDailyRewards) _ViewRefs->btnDailyRewards->node().SetActive(daily > 0);
    if (_ViewRefs->btnSeasonPass) _ViewRefs->btnSeasonPass->node().SetActive(season > 0);
    SetActive(_ViewRefs->unlockedSpin, spinWheelEnable);
    SetActive(_ViewRefs->lockSpinWheel, !spinWheelEnable);
    SetActive(_ViewRefs->unlockedDailyReward, dailyRewardsEnable);
    SetActive(_ViewRefs->lockDailyRewards, !dailyRewardsEnable);
    SetActive(_ViewRefs->unlockedSeasonPass, seasonPassEnable);
    SetActive(_ViewRefs->lockSeasonPass, !seasonPassEnable);

    // The first-time flag is asked only once the pass is unlocked, so it isn't consulted for
    // players still below the start level.
    if (seasonPassEnable && Constants::FirstTimeSeasonPassUnlock())
        EventManager::DoFireShowViewEvent({Views::SeasonPass});
    UpdateLuckySpin();
    UpdateDailyReward();
    Delay(kSeasonPassRefreshDelay, [this] { UpdateSeasonPassBtn(); });
    if (Constants::ShowKeyAnimation()) {
        Delay(kKeyAnimationDelay, [this] { ShowKeyAnimation(); });
        // Cleared in the same pass that schedules the fly-in, so another layout before the delay
        // ends doesn't schedule a second one. It also lets the delayed UpdateSeasonPassBtn run,
        // since that returns early while the flag is set.
        Constants::SetShowKeyAnimation(false);
    }
    UpdateDailyRewardBadge();
    Delay(kBankRefreshDelay, [this] { UpdateBankView(); });
}

void MainMenuView::UpdateDailyRewardBadge() {
    const int daily = RemoteConfig::dailyRewardStartLevel;
    SetActive(_ViewRefs->dailyRewardCountObj, daily != kFeatureOff && UserData::CurrentLevel() >= daily);
    // The level test above only allows the badge; a count of 0, which an unfilled source also
    // gives, hides it again and leaves the old number unchanged.
    const int rewards = MenuFeatureSources::DailyRewardsToClaim();
    if (rewards <= 0)
        SetActive(_ViewRefs->dailyRewardCountObj, false);
    else
        SetText(_ViewRefs->txtRewardsCount, std::to_string(rewards));
}

// Also runs when a wheel spin ends, so the notifier follows the used state without a full layout.
void MainMenuView::UpdateLuckySpin() {
    const int spin = RemoteConfig::spinWheelStartLevel;
    const int level = UserData::CurrentLevel();
    if (_ViewRefs->btnSpinWheel) _ViewRefs->btnSpinWheel->node().SetActive(spin > 0);
    spinWheelEnable = level >= spin;
    SetActive(_ViewRefs->unlockedSpin, spinWheelEnable);
    SetActive(_ViewRefs->lockSpinWheel, !spinWheelEnable);
    // While locked, the caption names the level to reach: with a start level of 10, a level 7
    // player sees the short caption for level 10.
    SetText(_ViewRefs->txtSpinLevels, spinWheelEnable ? Localization::Get("MainMenu.Spin") : LevelCaption(spin));
    SetActive(_ViewRefs->notifierSpinWheel, false);
    if (spin >= 0 && level >= spin) SetActive(_ViewRefs->notifierSpinWheel, !GlobalPrefs::SpinWheelUsed());
}

void MainMenuView::UpdateDailyReward() {
    const int daily = RemoteConfig::dailyRewardStartLevel;
    if (_ViewRefs->btnDailyRewards) _ViewRefs->btnDailyRewards->node().SetActive(daily > 0);
    dailyRewardsEnable = UserData::CurrentLevel() >= daily;
    SetActive(_ViewRefs->unlockedDailyReward, dailyRewardsEnable);
    SetActive(_ViewRefs->lockDailyRewards, !dailyRewardsEnable);
    SetText(_ViewRefs->txtDailyRewardHolder,
            dailyRewardsEnable ? Localization::Get("MainMenu.Rewards") : LevelCaption(daily));
}

void MainMenuView::UpdateSeasonPassBtn() {
    if (Constants::ShowKeyAnimation()) return;
    const int season = RemoteConfig::seasonPassStartLevel;
    const int level = UserData::CurrentLevel();
    const int redeemable = MenuFeatureSources::RedeemableSeasonPassRewards();
    // The number's badge comes back with the next reward: a count that once fell to 0 must not leave it blank.
    if (Text* count = _ViewRefs->txtRewardsCountSeasonPass.Get()) {
        if (Node* parent = count->node().Parent()) parent->SetActive(redeemable > 0);
        if (redeemable > 0) count->SetText(std::to_string(redeemable));
    }
    SetActive(_ViewRefs->seasonPassCountObj, season != kFeatureOff && level >= season && redeemable > 0);
    if (Image* fill = _ViewRefs->seasonPassProgressFill.Get()) {
        const float progress = MenuFeatureSources::SeasonPassTierProgress();
        fill->SetFillAmount(progress);
        Handle<Image> target = fill;
        _tweens.push_back(Tween::To(
                              *this, [target] { return target ? target->fillAmount : 0.f; },
                              [target](float amount) {
                                  if (target) target->SetFillAmount(amount);
                              },
                              progress, kProgressFillSeconds)
                              .SetEase(Ease::Linear));
    }
    std::string caption;
    if (!seasonPassEnable || level < season) {
        caption = LevelCaption(season);
    } else {
        // Measured against the wall clock, not game time. Exactly 0 seconds left already counts as
        // over and shows the fixed caption.
        const double left = Constants::SeasonPassEndDate().SecondsSince(Time::Wall());
        caption = left > 0 ? Utility::ConvertToString(left) : kSeasonOver;
    }
    SetText(_ViewRefs->txtSeasonPassHolder, std::move(caption));
}

// Writes only the locked caption; from the unlock level on, or without loaded configs, the text is
// left as it stands.
void MainMenuView::UpdateBankView() {
    if (!Configs::GameConfigs) return;
    const int unlock = Configs::GameConfigs->BankUnlockLevel;
    if (UserData::CurrentLevel() < unlock) SetText(_ViewRefs->PiggyBankCoinValue, LevelCaption(unlock));
}

// Keys ---------------------------------------------------------------------------------------------------------------

void MainMenuView::ShowKeyAnimation() {
    const auto& icons = _ViewRefs->keysAnimationIcons;
    // The level just won is one below the current one. Its difficulty value plus one is the number
    // of keys, so value 0 gives 1 key and value 2 gives 3, capped by the icons the layout holds.
    const int keys = std::min(int(CommonUtil::GetLevelDifficulty(UserData::CurrentLevel() - 1)) + 1, int(icons.size()));
    const Vec3 gather{kKeyGatherX, 0, 0};
    for (int i = 0; i < keys; ++i)
        if (icons[i])
            icons[i]->node().SetLocalPosition(
                gather + Vec3(Random::Range(-kKeyScatter, kKeyScatter), Random::Range(-kKeyScatter, kKeyScatter), 0));
    if (Text* count = _ViewRefs->txtKeysCount.Get()) {
        // Brings the alpha back to 1, since an earlier fly-in left it at half.
        _tweens.push_back(FadeText(*this, count, 1, kKeysCountShowSeconds));
        count->node().SetLocalPosition(gather);
        count->node().SetActive(true);
        count->SetText(Localization::Get("MainMenu.KeysCount", keys));
        _tweens.push_back(Tween::LocalPositionY(count->node(), kKeysCountRise, kKeysCountRiseSeconds));
        Handle<Text> text = count;
        // The fade takes 1 second and the rise 1.25, so the text is switched off shortly before it
        // reaches its full height.
        _tweens.push_back(FadeText(*this, count, kKeysCountFadedAlpha, kKeysCountFadeSeconds).OnComplete([text] {
            if (text) text->node().SetActive(false);
        }));
    }
    // Shown only after being placed above, so the icons don't flash at the spot where the last
    // flight left them.
    for (int i = 0; i < keys; ++i)
        if (icons[i]) icons[i]->node().SetActive(true);
    Delay(kKeyLaunchDelay, [this, keys] { LaunchKeys(keys); });
    Delay(kKeysRefreshDelay, [this] { UpdateSeasonPassBtn(); });
}

void MainMenuView::LaunchKeys(int keys) {
    // Restarts the landing count before any flight can finish, since LandKey uses it as the index
    // of the icon to hide.
    _landedKeys = 0;
    const Vec3 gather{kKeyGatherX, 0, 0};
    for (int i = 0; i < keys; ++i) {
        // Indexes without a bounds check: keys must not exceed the icon count, which
        // ShowKeyAnimation ensures with its cap.
        Image* icon = _ViewRefs->keysAnimationIcons[i].Get();
        if (!icon) continue;
        const Vec3 from = gather + Vec3(Random::Range(-kKeyLaunchScatterX, kKeyLaunchScatterX),
                                        Random::Range(-kKeyLaunchScatterY, kKeyLaunchScatterY), 0);
        icon->node().SetLocalPosition(from);
        Handle<Node> key = &icon->node();
        // One hop from where it waits to the button's centre, rising by the jump's power on the way.
        _tweens.push_back(Tween::Virtual(*this, 0.f, 1.f, kKeyFlightSeconds + kKeyFlightStagger * float(i),
                                         [key, from](float t) {
                                             if (!key) return;
                                             // A parabola that is 0 at both ends and peaks at
                                             // kKeyJumpPower halfway. From (130, 0) the key is at
                                             // (65, 50) when t = 0.5 and at the origin when t = 1.
                                             const float hop = 4 * kKeyJumpPower * t * (1 - t);
                                             key->SetLocalPosition(from * (1 - t) + Vec3(0, hop, 0));
                                         })
                              .SetEase(Ease::Linear)
                              .OnComplete([this] { LandKey(); }));
    }
}

void MainMenuView::LandKey() {
    if (_ViewRefs->btnSeasonPass) {
        CommonUtil::StopTween(_punch);
        _punch = PunchScale(*this, _ViewRefs->btnSeasonPass->node(), kPunchScale, kPunchSeconds, 1);
    }
    const auto& icons = _ViewRefs->keysAnimationIcons;
    // Flights last 0.75, 1.25 and 1.75 seconds for keys 0, 1 and 2, so they land in index order
    // and the count picks the icon that has just arrived.
    if (_landedKeys < int(icons.size()) && icons[_landedKeys]) icons[_landedKeys]->node().SetActive(false);
    ++_landedKeys;
}
