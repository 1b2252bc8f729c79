#pragma once

#include <string>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/FailState.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/Utility/CommonUtil.h"

class BoosterItemUI;
class Button;
class Image;
class LevelBoosterObserver;
class Node;
class Text;
class UIRect;
class UserResourcesObserver;
class Vector2Variable;

namespace Theme {
class IconImage;
}

/// The level's booster bar: the freeze, the hammer, the magnet and the rocket, each a button with its count and its
/// lock. A tap on the freeze starts it at once; a tap on any of the other three slides the bar away and a banner in,
/// and the next touch on a block (for the rocket, on a target mark) applies it. A booster is consumed only when it is
/// applied, and the bar opens the buy-booster view when there is none left.
///
/// Its static events are how the finger input, the timer, the bombs, the camera and the booster models learn about
/// the targeting modes.
class BoosterUI : public Component {
public:
    // The banner's titles, by translation key.
    static constexpr const char* kHammerTitle = "Booster.HammerTitle";
    static constexpr const char* kMagnetTitle = "Booster.MagnetTitle";
    static constexpr const char* kRocketTitle = "Booster.RocketTitle";
    /// After a revive the bar waits this long before it takes taps again without warning.
    static constexpr float kReviveDelay = 2;
    /// The greyed look of the buttons between a level's load and its first touch.
    static constexpr float kGreyedAlpha = 0.25f;
    /// The banner's quick retreat when the magnet starts.
    static constexpr float kBannerAwaySeconds = 0.15f;

    Handle<UIRect> boosterContainer;
    Handle<UIRect> rectFreezeBooster, rectHammerBooster, rectMagnetBooster, rectRocketBooster;
    /// The targeting banner: its icon, its title and its cancel button.
    Handle<UIRect> breakModeContainer;
    Handle<Image> freezedBackground;
    Handle<Theme::IconImage> boosterPopupIconImg;
    Handle<Text> boosterPopupTitleTxt;
    Handle<Button> btnFreezeBooster, btnHammerBooster, btnMagnetBooster, btnRocketBooster;
    Handle<Button> disableBreakObjectModeEarlyButton;
    /// The shared canvas measures; the reference canvas's height is how far things slide off screen.
    Vector2Variable* canvasSize = nullptr;
    Vector2Variable* canvasSizeOfReferenceDevice = nullptr;
    UserResourcesObserver* userResourcesObserver = nullptr;
    LevelBoosterObserver* levelBoosterObserver = nullptr;
    std::string hammerIcon = "hammer", magnetIcon = "magnet", rocketIcon = "rocket";
    /// Seconds of every slide.
    float transitionTime = 0.3f;
    /// The banner's height above the bar's place, in banner heights: hammer and rocket, and magnet.
    float breakObjectContainerOffset = 1.2f;
    float magnetUseContainerOffset = 1.5f;
    bool rocketBootserState = false;

    /// A freeze booster is applied: the timer and the bombs hold.
    static inline Event<> freezeTimeEvent;
    /// The hammer's banner is in: a touch now strikes.
    static inline Event<> enableBreakObjectModeEvent;
    /// The targeting mode was cancelled: a touch drags again.
    static inline Event<> disableBreakObjectModeEvent;
    /// The magnet's banner is in: a touch now pulls (always true from the bar).
    static inline Event<bool> enableVacumnModeEvent;
    /// The magnet mode starts: the board dims behind it.
    static inline Event<> dimBackgroundMagnetEvent;
    /// A booster was consumed: the buttons showing that index count again.
    static inline Event<int> updateBoosterQuantityEvent;
    /// The screw puzzle's events, which the block game never raises.
    static inline Event<> addMoreScrewPortEvent;
    static inline Event<> clearAllScrewPortsEvent;
    static inline Event<> shakeScrewPortsEvent;
    /// The older notification popup's title and message; nothing raises it.
    static inline Event<std::string, std::string> showNotificationEvent;

    /// A tap on a booster, from its button, the buy view or the booster's tutorial.
    void UseBooster(GameEnum::BoosterType type);
    /// Cancels the targeting mode: nothing is consumed.
    void DisableBreakObjectModeEarly();
    /// Takes one booster of `index`: saved, counted for the level, shown and reported.
    void ConsumeBooster(int index);
    /// The bar back to its level-start state.
    void Reset();
    /// The screw puzzle's switches of the whole bar.
    void EnableBooster(bool enable) { _isEnable = enable; }
    void EnableBoosterWithoutWarningPopup(bool enable);

    bool IsEnabled() const { return _isEnable; }
    bool IsTimeFreezing() const { return _isTimeFreezing; }
    bool IsInTransition() const { return _isInTransition; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    enum class Mode { Hammer, Magnet, Rocket };

    BoosterItemUI* ItemOf(GameEnum::BoosterType type) const;
    int Count(GameEnum::BoosterType type);
    int CurrentLevel() const;
    void ShowWarning(const char* messageKey);
    void ShowBuyView(GameEnum::BoosterType type);

    void FreezeTime();
    void EnableMode(Mode mode);
    void LeaveMode();
    void SlideBar(float barY, float bannerY, bool hideBannerAtEnd);
    float BannerHiddenY() const;

    void HandleLevelLoaded();
    void HandleLevelStart();
    void SetButtonsLive(bool live);
    void ConfirmBreakObject();
    void ConfirmVacumnBooster(GameEnum::GameFaction faction, Vec3 point, Node* ignore);
    void DisableVacumnMode();
    void DisableVacumnModeUI();
    void HandleRocketBoosterUsed();
    void UnfreezeTime() { _isTimeFreezing = false; }
    void OnRevived(GameEnum::BoosterType type);
    void OnReviveOnBomb(FailState state);

    void UseFreeze() { UseBooster(GameEnum::BoosterType::FreezeTime); }
    void UseHammer() { UseBooster(GameEnum::BoosterType::Hammer); }
    void UseMagnet() { UseBooster(GameEnum::BoosterType::Magnet); }
    void UseRocket() { UseBooster(GameEnum::BoosterType::Rocket); }

    CommonUtil::TweenList _tweens;       // revive delays
    CommonUtil::TweenList _slideTweens;  // the bar's and the banner's slides
    int _numScrewPortsAdded = 0;
    bool _isInTransition = false;
    bool _isEnable = true;
    bool _isPreventShowWarningPopup = false;
    bool _isTimeFreezing = false;
    // A magnet mode has consumed its magnet: a magnet that only melted a frozen block pulled nothing, and is paid for
    // when its mode ends instead.
    bool _isMagnetOn = false;
    bool _isMagnetPaid = false;
    Vec2 _initialBoosterContainerPosition{0};
    Vec2 _initialFreezeBoosterPosition{0}, _initialHammerBoosterPosition{0};
    Vec2 _initialMagnetBoosterPosition{0}, _initialRocketBoosterPosition{0};
};
