#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/GameEnum.h"

class Button;
class GameSetting;
class IntVariable;
class LocalizedText;

/// The older in-level screen: the level's caption and the buttons of the pause, replay and debug popups. The debug
/// button shows only with the settings' debug flag.
class GameplayScreen : public Component {
public:
    Handle<Button> pauseButton;
    Handle<Button> replayButton;
    Handle<Button> openDebugPopupButton;
    /// "Level 24", its level a named place.
    Handle<LocalizedText> localizedLevelText;
    /// The level shown and the settings; the shared ones when left unset.
    IntVariable* currentLevel = nullptr;
    GameSetting* gameSetting = nullptr;

    /// Asks the older popups for a route: pause, replay, debug.
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;
    /// Declared with the screen; nothing raises them.
    static inline Event<> nextLevelEvent;
    static inline Event<> prevLevelEvent;

    void Pause();
    void Replay();
    void OpenDebugPopupButton();
    /// Writes the current level into the caption.
    void SetLevelText();
    void OnLevelTextTranslated();
    int GetDisplayedLevel() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    IntVariable& Level() const;
};
