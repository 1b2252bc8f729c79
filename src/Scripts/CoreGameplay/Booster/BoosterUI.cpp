/*
 * Decides what a request for a booster leads to and slides the booster bar and the mode banner in
 * and out. UseBooster checks that boosters are enabled and the level is high enough; then the
 * freeze applies at once, while hammer, magnet and rocket open a mode through EnableMode. A mode
 * costs nothing until an event reports its use, which leads to ConsumeBooster and LeaveMode. The
 * slides share _slideTweens, so a new slide replaces the old one together with its completion.
 * Reset puts the bar, the banner and the flags back for a new level or a revive.
 */
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"

#include "Kit/Events/BlockEvents.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Monetization/Analytics/WendrelTracking.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "ScrewPuzzle/Boxes/ScrewBoxManager.h"
#include "ScrewPuzzle/ScrewManager.h"
#include "Scripts/CoreGameplay/Booster/BoosterItemUI.h"
#include "Scripts/CoreGameplay/Booster/BoosterTutorial.h"
#include "Scripts/CoreGameplay/Booster/BoosterVacumn.h"
#include "Scripts/CoreGameplay/Input/BlockSelectionInput.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/CoreGameplay/Timer/LevelTimeCounter.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/LevelBoosterObserver.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/Data/Vector2Variable.h"
#include "Scripts/Utility/Shown.h"
#include "Theme/Icons.h"

namespace {
using Type = GameEnum::BoosterType;
using Self = BoosterUI;

// Moves only y. The x is read again at each step, so a change made to it meanwhile is kept.
TweenHandle MoveY(UIRect& rect, float y, float seconds) {
    return Tween::To(
        rect, [&rect] { return rect.AnchoredPosition().y; },
        [&rect](float value) {
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, value});
        },
        y, seconds);
}

TweenHandle MoveTo(UIRect& rect, Vec2 to, float seconds) {
    return Tween::To(
        rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vec2 p) { rect.SetAnchoredPosition(p); }, to,
        seconds);
}

}  // namespace

// Life ---------------------------------------------------------------------------------------------------------------

void BoosterUI::OnCreate() {
    // Data sources set beforehand are kept; the shared assets only stand in for those left null.
    if (!canvasSizeOfReferenceDevice) canvasSizeOfReferenceDevice = &SharedAssets::ReferenceCanvasSize();
    if (!canvasSize) canvasSize = &SharedAssets::CanvasSize();
    if (!userResourcesObserver) userResourcesObserver = &UserResourcesObserver::Shared();
    if (!levelBoosterObserver) levelBoosterObserver = &SharedAssets::LevelBoosters();

    LevelLoader::startLevelEvent += {this, &Self::Reset};
    EventManager::OnLevelLoaded += {this, &Self::HandleLevelLoaded};
    EventManager::OnLevelStart += {this, &Self::HandleLevelStart};
    if (btnFreezeBooster) btnFreezeBooster->onClick.AddListener(this, &Self::UseFreeze);
    if (btnHammerBooster) btnHammerBooster->onClick.AddListener(this, &Self::UseHammer);
    if (btnMagnetBooster) btnMagnetBooster->onClick.AddListener(this, &Self::UseMagnet);
    if (btnRocketBooster) btnRocketBooster->onClick.AddListener(this, &Self::UseRocket);
    if (disableBreakObjectModeEarlyButton)
        disableBreakObjectModeEarlyButton->onClick.AddListener(this, &Self::DisableBreakObjectModeEarly);
    // Requests from the event manager and from the tutorial's highlighted button meet in
    // UseBooster, so both pass the same checks for lock, level and count.
    EventManager::OnUseBoosterEvent += {this, &Self::UseBooster};
    BoosterTutorial::useBoosterType += {this, &Self::UseBooster};
    // The hammer raises this at the end of its swing, not at the strike, so the banner stays until
    // the hammer is being put away.
    EventManager::OnBreakObject += {this, &Self::ConfirmBreakObject};
    BlockSelectionInput::vacumnEvent += {this, &Self::ConfirmVacumnBooster};
    EventManager::OnMagnetUse += {this, &Self::DisableVacumnMode};
    BoosterVacumn::vacumnBannerUIEvent += {this, &Self::DisableVacumnModeUI};
    EventManager::OnRocketBoosterUsed += {this, &Self::HandleRocketBoosterUsed};
    LevelTimeCounter::unfreezeTimeEvent += {this, &Self::UnfreezeTime};
    EventManager::OnReviveEvent += {this, &Self::OnRevived};
    EventManager::OnReviveOnBombEvent += {this, &Self::OnReviveOnBomb};
    ScrewBoxManager::enableBoosterEvent += {this, &Self::EnableBooster};
    ScrewManager::enableBoosterEvent += {this, &Self::EnableBoosterWithoutWarningPopup};
}

void BoosterUI::OnStart() {
    // A missing rect gives 0, which does no harm because the slides skip missing rects as well.
    auto position = [](const Handle<UIRect>& rect) { return rect ? rect->AnchoredPosition() : Vec2(0); };
    // These are the resting places that Reset and LeaveMode return to, so they have to be read
    // before anything has slid.
    _initialBoosterContainerPosition = position(boosterContainer);
    _initialFreezeBoosterPosition = position(rectFreezeBooster);
    _initialHammerBoosterPosition = position(rectHammerBooster);
    _initialMagnetBoosterPosition = position(rectMagnetBooster);
    _initialRocketBoosterPosition = position(rectRocketBooster);
    if (breakModeContainer) {
        // The banner waits below the screen and inactive, so its first slide starts from the same
        // place as later ones.
        breakModeContainer->SetAnchoredPosition({breakModeContainer->AnchoredPosition().x, BannerHiddenY()});
        breakModeContainer->node().SetActive(false);
    }
}

// Mirrors OnCreate: the events are static and would otherwise go on calling a destroyed bar. The
// two tween lists are stopped because their callbacks hold this object.
void BoosterUI::OnDestroy() {
    LevelLoader::startLevelEvent -= {this, &Self::Reset};
    EventManager::OnLevelLoaded -= {this, &Self::HandleLevelLoaded};
    EventManager::OnLevelStart -= {this, &Self::HandleLevelStart};
    for (const Handle<Button>* button : {&btnFreezeBooster, &btnHammerBooster, &btnMagnetBooster, &btnRocketBooster,
                                         &disableBreakObjectModeEarlyButton})
        if (*button) (*button)->onClick.RemoveListeners(*this);
    EventManager::OnUseBoosterEvent -= {this, &Self::UseBooster};
    BoosterTutorial::useBoosterType -= {this, &Self::UseBooster};
    EventManager::OnBreakObject -= {this, &Self::ConfirmBreakObject};
    BlockSelectionInput::vacumnEvent -= {this, &Self::ConfirmVacumnBooster};
    EventManager::OnMagnetUse -= {this, &Self::DisableVacumnMode};
    BoosterVacumn::vacumnBannerUIEvent -= {this, &Self::DisableVacumnModeUI};
    EventManager::OnRocketBoosterUsed -= {this, &Self::HandleRocketBoosterUsed};
    LevelTimeCounter::unfreezeTimeEvent -= {this, &Self::UnfreezeTime};
    EventManager::OnReviveEvent -= {this, &Self::OnRevived};
    EventManager::OnReviveOnBombEvent -= {this, &Self::OnReviveOnBomb};
    ScrewBoxManager::enableBoosterEvent -= {this, &Self::EnableBooster};
    ScrewManager::enableBoosterEvent -= {this, &Self::EnableBoosterWithoutWarningPopup};
    CommonUtil::StopAllTweens(_tweens);
    CommonUtil::StopAllTweens(_slideTweens);
}

// Reading the state --------------------------------------------------------------------------------------------------

BoosterItemUI* BoosterUI::ItemOf(Type type) const {
    const Handle<Button>* button = nullptr;
    switch (type) {
        case Type::FreezeTime: button = &btnFreezeBooster; break;
        case Type::Hammer: button = &btnHammerBooster; break;
        case Type::Magnet: button = &btnMagnetBooster; break;
        case Type::Rocket: button = &btnRocketBooster; break;
        // A type without a button here gives null, and UseBooster then ignores the request.
        default: return nullptr;
    }
    return *button ? (*button)->Get<BoosterItemUI>() : nullptr;
}

int BoosterUI::Count(Type type) {
    if (!userResourcesObserver) return 0;
    userResourcesObserver->Load();
    const auto& counts = userResourcesObserver->UserResources().BoosterQuantities();
    // The enum value doubles as the index into the stored counts. A type beyond the end of the
    // list counts as 0, which leads to the buy view.
    const auto index = size_t(type);
    return index < counts.size() ? counts[index] : 0;
}

int BoosterUI::CurrentLevel() const { return SharedAssets::CurrentLevel().Value(); }

// The notification view fills in only while it is shown, so it is shown before it is told what to say.
void BoosterUI::ShowWarning(const char* messageKey) {
    EventManager::DoFireShowViewEvent({Views::Notification});
    EventManager::DoFireShowNotification(Localization::Get("Booster.Warning"), Localization::Get(messageKey));
}

void BoosterUI::ShowBuyView(Type type) {
    // The view is opened before the event that names the booster, so that it is there to hear it.
    // The "+" of BoosterItemUI keeps the same order.
    EventManager::DoFireShowViewEvent({Views::Booster});
    EventManager::DoFireShowBuyBoosterPopupEvent(type);
}

// A tap ---------------------------------------------------------------------------------------------------------------

void BoosterUI::UseBooster(Type type) {
    if (!_isEnable) {
        // While boosters are switched off a tap is refused, with the "too fast" warning unless
        // that has been muted.
        if (!_isPreventShowWarningPopup) ShowWarning("Booster.TooFast");
        return;
    }
    BoosterItemUI* item = ItemOf(type);
    if (!item) return;
    // With levelToUnlock 5, level 4 is early and level 5 is not. The padlock may still show on
    // level 5, but the tutorial has to be able to use the booster there.
    const bool early = CurrentLevel() < item->levelToUnlock;
    // Without a hint panel an early tap simply ends, with no message.
    if (early && item->unlocksAtPanel) item->ShowUnlockHint();
    if (early) return;
    // The used-events count every request that gets this far, also those that end in the buy view or a warning.
    switch (type) {
        case Type::FreezeTime:
            FreezeTime();
            EventManager::DoFireFreezeBoosterUsed();
            break;
        case Type::Hammer:
            EnableMode(Mode::Hammer);
            EventManager::DoFireHammerBoosterUsed();
            break;
        case Type::Magnet:
            EnableMode(Mode::Magnet);
            EventManager::DoFireMagnetBoosterUsed();
            break;
        case Type::Rocket: EnableMode(Mode::Rocket); break;
        default: break;
    }
}

void BoosterUI::FreezeTime() {
    // Tested before the count, so a player who has just spent the last freeze hears that it is
    // running and is not sent to the buy view.
    if (_isTimeFreezing) return ShowWarning("Booster.AlreadyInUse");
    if (Count(Type::FreezeTime) <= 0) return ShowBuyView(Type::FreezeTime);
    freezeTimeEvent.Invoke();
    // The freeze is paid for as soon as it starts, unlike the modes, which are paid for when they
    // are used.
    ConsumeBooster(int(Type::FreezeTime));
    _isTimeFreezing = true;
}

// Opens a mode without charging for it. The mode's own event is raised only when the banner has
// arrived, so leaving during the slide means that the mode never starts.
void BoosterUI::EnableMode(Mode mode) {
    const Type type = mode == Mode::Hammer ? Type::Hammer : mode == Mode::Magnet ? Type::Magnet : Type::Rocket;
    // Tested before the transition flag, so an empty booster opens the buy view even while another
    // banner is sliding in.
    if (Count(type) <= 0) return ShowBuyView(type);
    // Ignores a second tap during the slide, which would otherwise change the picture and title
    // under the banner on its way.
    if (_isInTransition) return;
    _isInTransition = true;
    if (mode == Mode::Magnet) {
        _isMagnetOn = true;
        // Each magnet use starts unpaid; DisableVacumnMode relies on this to charge exactly once.
        _isMagnetPaid = false;
    }
    const std::string& picture = mode == Mode::Hammer ? hammerIcon : mode == Mode::Magnet ? magnetIcon : rocketIcon;
    const char* title = mode == Mode::Hammer ? kHammerTitle : mode == Mode::Magnet ? kMagnetTitle : kRocketTitle;
    if (boosterPopupIconImg) boosterPopupIconImg->SetIcon(picture);
    if (boosterPopupTitleTxt) boosterPopupTitleTxt->SetText(Localization::Get(title));
    // The banner was left inactive when it last went away, so it has to be shown before it can
    // slide.
    SetShown(breakModeContainer, true);
    if (mode == Mode::Magnet) dimBackgroundMagnetEvent.Invoke();

    const float factor = mode == Mode::Magnet ? magnetUseContainerOffset : breakObjectContainerOffset;
    const float bannerHeight = breakModeContainer ? breakModeContainer->SizeDelta().y : 0;
    // Bar and banner may still be on their way back from the last mode. Stopping them also drops
    // the completion that would hide the banner again.
    CommonUtil::StopAllTweens(_slideTweens);
    if (boosterContainer) _slideTweens.push_back(MoveY(*boosterContainer, BannerHiddenY(), transitionTime));
    if (!breakModeContainer) return;
    // Measured from the bar's resting place in banner heights: with the bar at 100, a banner 300
    // high and a factor of 0.5, the banner stops at 250.
    const float bannerY = _initialBoosterContainerPosition.y + factor * bannerHeight;
    _slideTweens.push_back(MoveY(*breakModeContainer, bannerY, transitionTime).OnComplete([this, mode] {
        switch (mode) {
            case Mode::Hammer: enableBreakObjectModeEvent.Invoke(); break;
            case Mode::Magnet: enableVacumnModeEvent.Invoke(true); break;
            case Mode::Rocket: EventManager::DoFireShowBlockTargets(); break;
        }
        _isInTransition = false;
    }));
}

float BoosterUI::BannerHiddenY() const {
    // One reference screen height below the anchor: a height of 1920 gives -1920. The bar is sent
    // to the same place while a mode is open.
    return canvasSizeOfReferenceDevice ? -canvasSizeOfReferenceDevice->Value().y : 0;
}

void BoosterUI::SlideBar(float barY, float bannerY, bool hideBannerAtEnd) {
    // Stopping the old slides keeps two tweens from pulling at the same rect, and it cancels a
    // mode whose banner had not yet arrived.
    CommonUtil::StopAllTweens(_slideTweens);
    if (boosterContainer) _slideTweens.push_back(MoveY(*boosterContainer, barY, transitionTime));
    if (!breakModeContainer) return;
    _slideTweens.push_back(MoveY(*breakModeContainer, bannerY, transitionTime).OnComplete([this, hideBannerAtEnd] {
        // Hidden only at the end of the slide, so the player sees the banner leave.
        if (hideBannerAtEnd) SetShown(breakModeContainer, false);
    }));
}

void BoosterUI::LeaveMode() {
    // A mode left while its banner still slides in must not start once it has gone.
    _isInTransition = false;
    // The bar comes home while the banner goes down and is switched off.
    SlideBar(_initialBoosterContainerPosition.y, BannerHiddenY(), true);
}

void BoosterUI::DisableBreakObjectModeEarly() {
    // Nothing is charged for leaving early. Clearing the flag first also keeps DisableVacumnMode
    // from charging for a magnet should it be called afterwards.
    _isMagnetOn = false;
    LeaveMode();
    // The closing events of the different modes are raised together, whichever of them was open.
    disableBreakObjectModeEvent.Invoke();
    EventManager::DoFireResetDimBackgroundMagnetEvent();
    EventManager::DoFireBlockTargetsClose();
}

// Applications --------------------------------------------------------------------------------------------------------

void BoosterUI::ConsumeBooster(int index) {
    // The booster leaves the player's stock first and is then noted among those used on this
    // level.
    if (userResourcesObserver) userResourcesObserver->ConsumeBooster(index);
    if (levelBoosterObserver) levelBoosterObserver->UseBooster(index);
    // Must follow the change to the stock: the buttons read the count again when they hear this,
    // and would otherwise show the old number.
    updateBoosterQuantityEvent.Invoke(index);
    WendrelTracking::TrackBoosterUsage(Type(index));
}

void BoosterUI::ConfirmBreakObject() {
    // The hammer event comes once per swing, so one swing costs one hammer.
    ConsumeBooster(int(Type::Hammer));
    LeaveMode();
}

// Charges for the magnet when the pull is confirmed, and leaves the mode open until
// DisableVacumnMode. What is pulled, and from where, makes no difference to the price.
void BoosterUI::ConfirmVacumnBooster(GameEnum::GameFaction /*faction*/, Vec3 /*point*/, Node* /*ignore*/) {
    ConsumeBooster(int(Type::Magnet));
    _isMagnetPaid = true;
}

// Ends a magnet use and charges for it if ConfirmVacumnBooster has not. From a stock of 3, a
// normal pull is charged there and nothing more here, leaving 2; a use without a pull is charged
// here and leaves 2 as well.
void BoosterUI::DisableVacumnMode() {
    // A magnet spent on a frozen block melted it without pulling anything: it is paid for all the same.
    if (_isMagnetOn && !_isMagnetPaid) ConsumeBooster(int(Type::Magnet));
    // Cleared after the charge, so a repeated event does not charge again.
    _isMagnetOn = false;
    LeaveMode();
}

// Sends only the banner away. The bar's return and the magnet's flags are left to
// DisableVacumnMode.
void BoosterUI::DisableVacumnModeUI() {
    if (!breakModeContainer) return;
    // Added to the running slides without stopping them, so a bar that is moving carries on.
    _slideTweens.push_back(MoveY(*breakModeContainer, BannerHiddenY(), kBannerAwaySeconds).OnComplete([this] {
        SetShown(breakModeContainer, false);
    }));
}

void BoosterUI::HandleRocketBoosterUsed() {
    // While the level is not marked dirty the event is ignored: no rocket is charged and the mode
    // stays as it is.
    if (!GamePersistentVariable::isLevelDirty) return;
    rocketBootserState = false;
    ConsumeBooster(int(Type::Rocket));
    LeaveMode();
}

// The level's course --------------------------------------------------------------------------------------------------

void BoosterUI::Reset() {
    // A banner still sliding in is stopped along with its completion, which would have cleared
    // _isInTransition; that is why the flag is cleared by hand below.
    CommonUtil::StopAllTweens(_slideTweens);
    const std::pair<const Handle<UIRect>*, Vec2> places[] = {{&boosterContainer, _initialBoosterContainerPosition},
                                                             {&rectFreezeBooster, _initialFreezeBoosterPosition},
                                                             {&rectHammerBooster, _initialHammerBoosterPosition},
                                                             {&rectMagnetBooster, _initialMagnetBoosterPosition},
                                                             {&rectRocketBooster, _initialRocketBoosterPosition}};
    // The bar and the four buttons slide to their recorded places from wherever they are.
    for (const auto& [rect, position] : places)
        if (*rect) _slideTweens.push_back(MoveTo(**rect, position, transitionTime));
    EventManager::DoFireResetDimBackgroundMagnetEvent();
    if (breakModeContainer) {
        // The banner jumps back without a slide, so no mode's banner is left over the new start.
        breakModeContainer->SetAnchoredPosition({breakModeContainer->AnchoredPosition().x, BannerHiddenY()});
        breakModeContainer->node().SetActive(false);
    }
    if (btnFreezeBooster) btnFreezeBooster->SetInteractable(true);
    _numScrewPortsAdded = 0;
    _isInTransition = false;
    // Boosters are usable again and the warning is no longer muted, whatever the last attempt left
    // behind.
    _isEnable = true;
    _isPreventShowWarningPopup = false;
    _isTimeFreezing = false;
    _isMagnetOn = false;
}

void BoosterUI::SetButtonsLive(bool live) {
    for (const Handle<Button>* button : {&btnFreezeBooster, &btnHammerBooster, &btnMagnetBooster, &btnRocketBooster}) {
        // A button missing from the layout is skipped, and one without a CanvasGroup is switched
        // without being greyed.
        if (!*button) continue;
        (*button)->SetInteractable(live);
        if (auto* group = (*button)->Get<CanvasGroup>()) group->alpha = live ? 1 : kGreyedAlpha;
    }
}

// Until the first touch the timer does not run, and a booster has nothing to act on.
void BoosterUI::HandleLevelLoaded() { SetButtonsLive(false); }

void BoosterUI::HandleLevelStart() { SetButtonsLive(true); }

void BoosterUI::OnRevived(Type /*type*/) {
    // Kept in _tweens and not in _slideTweens, because the Reset below stops the slides and would
    // cancel it. When it runs, boosters are enabled even if something switched them off during the
    // delay, and the warning is muted.
    _tweens.push_back(Tween::DelayedCall(*this, kReviveDelay, [this] {
        _isEnable = true;
        _isPreventShowWarningPopup = true;
    }));
    // Runs straight away, before the delayed call, so the muting set there is not undone by this
    // Reset.
    Reset();
}

// OnRevived ignores the type, so the value passed makes no difference.
void BoosterUI::OnReviveOnBomb(FailState /*state*/) { OnRevived(Type::FreezeTime); }

void BoosterUI::EnableBoosterWithoutWarningPopup(bool enable) {
    _isEnable = enable;
    // The warning is muted when switching on as well as off. Reset lifts it, so a refused tap is
    // silent until then.
    _isPreventShowWarningPopup = true;
}
