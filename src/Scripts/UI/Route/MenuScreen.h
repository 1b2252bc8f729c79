#pragma once

#include <array>
#include <string>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/Route/RouteLooks.h"

class Button;
class Image;
class IntVariable;
class LocalizedText;
class Text;
class UIRect;
class Vector2Variable;

/// The older menu's home screen: Play, the level's caption, and the buttons of the lucky wheel, the weekly tasks
/// and the remove-ads offer. Play loads the level scene beside the menu, and once it has loaded the menu unloads
/// itself; a player's very first start goes straight into a level. Play takes the look of the level's tier.
///
/// The remove-ads button and the divider under the top bar belong to the shop page's look: on the shop page the
/// button fades out and the divider in.
class MenuScreen : public Component {
public:
    static constexpr float kFadeSeconds = 0.3f;
    /// How many looks the tiers of levels have.
    static constexpr int kTiers = 3;

    Handle<Button> startGameButton;
    Handle<Image> startGameButtonImage;
    Handle<Text> startGameButtonText;
    Handle<Button> openRemoveAdPopupButton;
    Handle<UIRect> openRemoveAdPopupButtonRT;
    Handle<Image> openRemoveAdPopupButtonImage;
    Handle<Button> luckyWheelButton;
    Handle<Button> weeklyTaskButton;
    /// "Level 25", its level a named place.
    Handle<LocalizedText> localizedLevelText;
    Handle<Image> topBarDivider;
    /// What the menu is heard through; switched off once a level has replaced the menu.
    Handle<Component> menuScreenAudioListener;
    /// Play's face and its label's look for each tier.
    std::array<RouteFace, kTiers> startButtonSprites;
    std::array<RouteTextLook, kTiers> textMaterials;
    /// The player's level; the shared one when left unset.
    IntVariable* currentLevel = nullptr;
    /// The canvas measures; the menu has no use for them.
    Vector2Variable* canvasSize = nullptr;
    /// The level scene that Play loads, and this menu's own scene, which then unloads.
    std::string gameSceneName;
    std::string menuSceneName;

    MenuScreen();

    /// Asks the older screens for a route: the remove-ads offer, the lucky wheel, the weekly tasks.
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;
    /// Covers the menu in black (true, on a first start, as it goes straight into a level) or uncovers it.
    static inline Event<bool> showMenuBlackScreenEvent;
    /// Declared with the menu; nothing raises it.
    static inline Event<int> changeLivesNumberEvent;

    /// The tier of a level's look: 0 for levels ending in 1, 2, 3, 6, 7, 8; 2 for those ending in 4 or 9; 1 for
    /// every fifth.
    static int LevelTier(int level);

    /// Loads the level scene beside the menu.
    void StartGame();
    void OpenRemoveAdPopup();
    void OpenLuckyWheelScreen();
    void OpenWeeklyTaskScreen();
    /// Plays the pooled click sound.
    void PlayClickSound();
    int GetDisplayedLevel() const;

    void UpdateCurrentLevelText();
    void OnLevelTextTranslated();
    void OnScreenRouteSwitched(GameEnum::ScreenRoute switchedRoute);
    void OnAdsRemoved();
    /// Once the level scene has loaded, the menu gives way to it.
    void OnSceneLoaded(Scene& scene, LoadMode mode);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    IntVariable& Level() const;

    float _initialOpenRemoveAdPopupButtonPositionY = 0;
    TweenHandle _openRemoveAdPopupButtonTween;
    TweenHandle _topBarDividerTween;
};
