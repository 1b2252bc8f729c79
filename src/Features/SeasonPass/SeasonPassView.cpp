/*
 * Fills the season pass screen from the saved progress each time it opens, and drives the small
 * season-change popup. Show copies the progress out of Constants, builds the tier rows on its
 * first run and initialises them again on later ones, then updates the texts and scrolls to the
 * player's tier. While the screen is open OnUpdate keeps the countdown going, and a gold-pass
 * purchase event updates the saved flag, the rows and the lives settings. The popup leads on to
 * the gifts popup or to this screen, depending on the unclaimed-gifts flag.
 */
#include "Features/SeasonPass/SeasonPassView.h"

#include <fmt/core.h>

#include <algorithm>

#include "Features/SeasonPass/SeasonPassController.h"
#include "Features/SeasonPass/SeasonPassData.h"
#include "Features/SeasonPass/SeasonPassItem.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/Utility/Utility.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Utility/CommonUtil.h"

namespace {
void SetText(const Handle<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
void ShowNode(const Handle<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}
}  // namespace

std::string SeasonPassView::CountdownText(double secondsLeft) {
    return secondsLeft > 0 ? Utility::ConvertToString(secondsLeft) : "00d:00h";
}

void SeasonPassView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    if (!_ViewRefs) return;
    _timeRemaining = Constants::SeasonPassEndDate().SecondsSince(Time::Wall());
    _seasonPassTiersCompleted = std::min(Constants::SeasonPassTiersCompleted(), kShownTierCap);
    _seasonPassKeysCollected = Constants::SeasonPassKeysCollected();
    _goldSeasonPassActivated = Constants::GoldSeasonPassActivated();
    // Read before the rows hand the highlight over, which clears the flag.
    _tierJustReached = Constants::TierCompletedAnimation();
    // The currencies stay hidden while the screen is open, apart from the gold-pass panel; Hide
    // brings them back.
    EventManager::DoFireHideAllCurrencies();
    if (_ViewRefs->activateGoldPassBtn) _ViewRefs->activateGoldPassBtn->node().SetActive(!_goldSeasonPassActivated);
    _timerActive = true;
    UpdateTimer();

    const SeasonPassData* data = _ViewRefs->seasonPassData;
    if (!_isInitializedLocal) {
        _isInitializedLocal = true;
        if (data && _ViewRefs->container && _ViewRefs->seasonPassItemPrefab)
            for (int t = 0; t < data->TierCount(); ++t) {
                SeasonPassItem& item = _ViewRefs->seasonPassItemPrefab(_ViewRefs->container->node(), t);
                // Set before Init, so the row already has its data when Init runs.
                item.seasonPassData = data;
                item.Init(t);
                _ViewRefs->seasonPassItems.emplace_back(&item);
            }
        SetTierTexts();
        // The first opening puts off both steps: the gifts check comes at 0.5 s and the scroll at
        // 0.75 s. Later openings scroll at once and do not check for gifts.
        _tweens.push_back(Tween::DelayedCall(
            *this, kScrollDelay, [this] { SetContentPosition(); }, true));
        _tweens.push_back(Tween::DelayedCall(
            *this, kGiftsCheckDelay, [this] { CheckGifts(); }, true));
    } else {
        for (auto& item : _ViewRefs->seasonPassItems)
            if (item) item->Init(item->tierNumber);
        SetTierTexts();
        SetContentPosition();
    }
}

void SeasonPassView::Hide() {
    BaseUIViewController::Hide();
    EventManager::DoFireShowAllCurrencies();
    EventManager::DoFireUpdateMainMenuEvent();
    _timerActive = false;
}

// The delayed calls capture this, so they must not run once the view is gone.
void SeasonPassView::OnDestroy() { CommonUtil::StopAllTweens(_tweens); }

void SeasonPassView::RegisterEvents() {
    if (!_ViewRefs) return;
    auto listen = [this](const Handle<Button>& button, void (SeasonPassView::*method)()) {
        if (button) button->onClick.AddListener(this, method);
    };
    auto& r = *_ViewRefs;
    if (r.infoBtn) r.infoBtn->onClick.AddListener(*this, [this] { ShowNode(_ViewRefs->infoPanel, true); });
    if (r.closeInfoPanelBtn)
        r.closeInfoPanelBtn->onClick.AddListener(*this, [this] { ShowNode(_ViewRefs->infoPanel, false); });
    if (r.closeBtn)
        r.closeBtn->onClick.AddListener(*this, [] { EventManager::DoFireHideViewEvent(Views::SeasonPass); });
    // Both buttons open the panel, but only the first is hidden once the pass is active, so
    // OpenGoldPassPanel has to check the state itself.
    listen(r.activateGoldPassBtn, &SeasonPassView::OpenGoldPassPanel);
    listen(r.activateGoldPassBtnTwo, &SeasonPassView::OpenGoldPassPanel);
    listen(r.closeGoldPassPanelBtn, &SeasonPassView::CloseGoldPassPanel);
    listen(r.completeTierBtn, &SeasonPassView::CompleteTierForTest);
    // The gold pass is sold in the shop, where its purchase is confirmed.
    if (r.buyGoldPassBtn)
        r.buyGoldPassBtn->onClick.AddListener(*this, [] { EventManager::DoFireShowViewEvent({Views::Shop}); });
    EventManager::OnGoldPassPurchased += {this, &SeasonPassView::OnGoldPassPurchased};
    EventManager::OnOpenChestRewardScreen += {this, &SeasonPassView::OpenChestRewardScreen};
}

void SeasonPassView::UnregisterEvents() {
    if (_ViewRefs) {
        auto& r = *_ViewRefs;
        // Every button bound in RegisterEvents has to be in this list; one left out would keep its
        // listener on this view.
        for (const Handle<Button>* button :
             {&r.infoBtn, &r.closeInfoPanelBtn, &r.closeBtn, &r.activateGoldPassBtn, &r.activateGoldPassBtnTwo,
              &r.closeGoldPassPanelBtn, &r.completeTierBtn, &r.buyGoldPassBtn})
            if (*button) (*button)->onClick.RemoveListeners(*this);
    }
    EventManager::OnGoldPassPurchased -= {this, &SeasonPassView::OnGoldPassPurchased};
    EventManager::OnOpenChestRewardScreen -= {this, &SeasonPassView::OpenChestRewardScreen};
}

// The countdown is written once a second while the screen is open.
void SeasonPassView::OnUpdate() {
    if (!_timerActive) return;
    _sinceTick += Time::RealDelta();
    // UpdateTimer sets the count back to zero and drops what ran past the second, so a tick can
    // come slightly late. The text does not drift, because the time left is read from the wall
    // clock again at each tick.
    if (_sinceTick < kCountdownPeriod) return;
    UpdateTimer();
}

void SeasonPassView::UpdateTimer() {
    _sinceTick = 0;
    _timeRemaining = Constants::SeasonPassEndDate().SecondsSince(Time::Wall());
    const std::string text = CountdownText(_timeRemaining);
    SetText(_ViewRefs->timerTxt, text);
    SetText(_ViewRefs->activatePanelTimerTxt, text);
}

void SeasonPassView::SetTierTexts() {
    SetText(_ViewRefs->seasonPassTiersTxt, fmt::format("{}", _seasonPassTiersCompleted));
    const SeasonPassData* data = _ViewRefs->seasonPassData;
    // Without data the divisor is 1, which keeps the fill below from dividing by zero. With 3 keys
    // of 10 the text reads "3/10" and the bar is filled to 0.3.
    const int needed = data ? data->KeysNeeded(_seasonPassTiersCompleted) : 1;
    SetText(_ViewRefs->keysCollectedText, fmt::format("{}/{}", _seasonPassKeysCollected, needed));
    if (_ViewRefs->progressBarFill) _ViewRefs->progressBarFill->SetFillAmount(float(_seasonPassKeysCollected) / needed);
}

// Brings the list to the player's tier in one of three ways: a linear move when a tier was just
// reached, a jump on ordinary openings, and an eased move from further along the list the first
// time.
void SeasonPassView::SetContentPosition() {
    UIRect* container = _ViewRefs->container.Get();
    const SeasonPassData* data = _ViewRefs->seasonPassData;
    // An empty tier list must stop here, because the row height is divided by the tier count.
    if (!container || !data || data->TierCount() == 0) return;
    ScrollRect* scroll = container->node().GetInParent<ScrollRect>();
    // Inertia is off while code moves the container, so leftover scroll speed cannot disturb the
    // move. Each branch below must hand restore to something that runs it, or the list would stay
    // without inertia.
    if (scroll) scroll->inertia = false;
    auto restore = [scroll = Handle<ScrollRect>(scroll)] {
        if (scroll) scroll->inertia = true;
    };
    // The rows share the container's height evenly. With 30 tiers in a height of 6000 a row is
    // 200, and 10 completed tiers put the target at 200 * 9 = 1800.
    const float h = container->Size().y / float(data->TierCount());
    const float y = h * float(_seasonPassTiersCompleted - 1);
    // The tween reads and writes through a handle, since the container may be destroyed before the
    // move ends.
    Handle<UIRect> target(container);
    auto move = [&](Ease ease) {
        _tweens.push_back(Tween::To(
                              *container, [target] { return target ? target->AnchoredPosition().y : 0.f; },
                              [target](float v) {
                                  if (target) target->SetAnchoredPosition({0, v});
                              },
                              y, kMoveSeconds)
                              .SetEase(ease)
                              .SetDelay(kMoveDelay)
                              .SetUpdate(true)
                              .OnComplete(restore));
    };
    // Tested first, and it leaves the first-time flag alone, so a first scroll still to come waits
    // for a later opening.
    if (_tierJustReached) {
        move(Ease::Linear);
    } else if (Constants::FirstTimeScrollAnimationForSeasonPass()) {
        // The flag reads true once the first scroll has been started, so this is the ordinary
        // opening. No tween ends here to restore inertia, hence the delayed call.
        container->SetAnchoredPosition({0, y});
        _tweens.push_back(Tween::DelayedCall(*this, kInertiaBack, restore, true));
    } else {
        Constants::SetFirstTimeScrollAnimationForSeasonPass(true);
        // With 30 tiers the list starts 30 - 25 = 5 rows down and eases to the player's tier from
        // there.
        container->SetAnchoredPosition({0, h * float(data->TierCount() - kFirstScrollRows)});
        move(Ease::OutCirc);
    }
}

void SeasonPassView::CheckGifts() {
    if (Constants::UnclaimedGiftsAvailable()) EventManager::DoFireShowViewEvent({Views::SeasonPassRewards});
}

void SeasonPassView::OpenGoldPassPanel() {
    if (_goldSeasonPassActivated) {
        Log::Info("Gold Season Pass is already activated.");
        return;
    }
    // The player sees the currencies while the gold-pass panel is open; CloseGoldPassPanel hides
    // them again.
    EventManager::DoFireShowAllCurrencies();
    ShowNode(_ViewRefs->goldPassPanel, true);
}

void SeasonPassView::CloseGoldPassPanel() {
    EventManager::DoFireHideAllCurrencies();
    ShowNode(_ViewRefs->goldPassPanel, false);
}

void SeasonPassView::OnGoldPassPurchased() {
    // The saved flag is tested, not the member, so a repeated purchase event changes nothing.
    if (Constants::GoldSeasonPassActivated()) {
        Log::Info("Gold Season Pass is already activated.");
        return;
    }
    CloseGoldPassPanel();
    // Stored before the rows are initialised again below, so Init runs with the pass already
    // active.
    Constants::SetGoldSeasonPassActivated(true);
    _goldSeasonPassActivated = true;
    // The notice listens only while its view is open.
    EventManager::DoFireShowViewEvent({Views::Notification});
    EventManager::DoFireShowNotification(Localization::Get("SeasonPass.GoldActivatedTitle"),
                                         Localization::Get("SeasonPass.GoldActivatedMessage"));
    if (_ViewRefs->activateGoldPassBtn) _ViewRefs->activateGoldPassBtn->node().SetActive(false);
    for (auto& item : _ViewRefs->seasonPassItems)
        if (item) item->Init(item->tierNumber);
    if (Configs::GameConfigs) {
        Configs::GameConfigs->InitialLives = SeasonPassController::kGoldLives;
        Configs::GameConfigs->OutOfLivesBuyValue = SeasonPassController::kGoldLives;
    }
}

void SeasonPassView::OpenChestRewardScreen() { ShowNode(_ViewRefs->chestRewardScreen, true); }

void SeasonPassView::CompleteTierForTest() {
    // Only the saved count moves. The copy that the texts and the scroll use is read again at the
    // next Show.
    Constants::SetSeasonPassTiersCompleted(Constants::SeasonPassTiersCompleted() + 1);
}

// Season-change popup -----------------------------------------------------------------------------------------------

void SeasonPassResetView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    if (_started || !_ViewRefs) return;
    _started = true;
    // With gifts waiting, the texts from the layout stand as they are; they are replaced only when
    // there is nothing to collect.
    if (!Constants::UnclaimedGiftsAvailable()) {
        if (_ViewRefs->titleSubText) _ViewRefs->titleSubText->node().SetActive(false);
        SetText(_ViewRefs->descText, Localization::Get("SeasonPass.CheckOutNew"));
        SetText(_ViewRefs->btnText, Localization::Get("SeasonPass.Open"));
    }
}

void SeasonPassResetView::RegisterEvents() {
    if (!_ViewRefs) return;
    if (_ViewRefs->closeBtn) _ViewRefs->closeBtn->onClick.AddListener(this, &SeasonPassResetView::Close);
    if (_ViewRefs->claimBtn) _ViewRefs->claimBtn->onClick.AddListener(this, &SeasonPassResetView::Claim);
}

void SeasonPassResetView::UnregisterEvents() {
    if (!_ViewRefs) return;
    if (_ViewRefs->closeBtn) _ViewRefs->closeBtn->onClick.RemoveListeners(*this);
    if (_ViewRefs->claimBtn) _ViewRefs->claimBtn->onClick.RemoveListeners(*this);
}

void SeasonPassResetView::Close() { EventManager::DoFireHideViewEvent(Views::SeasonPassReset); }

void SeasonPassResetView::Claim() {
    Close();
    // The flag is read at the tap and not at Show, so the button follows the state of the gifts at
    // that moment.
    EventManager::DoFireShowViewEvent(
        {Constants::UnclaimedGiftsAvailable() ? Views::SeasonPassRewards : Views::SeasonPass});
}
