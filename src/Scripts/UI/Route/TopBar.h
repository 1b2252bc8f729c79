#pragma once

#include <array>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/Route/RouteLooks.h"

class Button;
class Image;
class IntVariable;

/// The older menu's top bar: its settings button opens the game's settings view, and its band takes the colour of
/// the level's difficulty when a level starts.
class TopBar : public Component {
public:
    static constexpr int kDifficulties = 3;

    Handle<Button> openSettingPopupButton;
    Handle<Image> background;
    /// The band's look for each difficulty, in the order of LevelDifficulty.
    std::array<RouteFace, kDifficulties> backgroundSprites;
    /// The player's level; the shared one when left unset.
    IntVariable* currentLevel = nullptr;

    /// Declared with the bar; nothing raises it.
    static inline Event<GameEnum::ScreenRoute> showPopupEvent;

    /// Opens the settings view.
    void OpenSettingPopup();
    /// The band takes the current level's difficulty.
    void OnLevelStarted();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
