#pragma once

#include <string_view>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"

class UIViewController;

/// Boots the menu scene: normal time and 60 frames a second, the view controller, then the game menu, or straight
/// into a level for a player below the remote menu start level; and connectivity polling when the remote
/// configuration requires the internet.
class BaseGameController : public Component {
public:
    static constexpr std::string_view FirstTimeStringKey = "BaseGameFirstTime";
    /// What every start of the menu scene stores under FirstTimeStringKey.
    static constexpr int kFirstTimeMark = 7;
    static constexpr int kTargetFrameRate = 60;

    /// The scene's view controller.
    Handle<::UIViewController> UIViewController;

    /// Shows the game menu; below the remote menu start level, closes it again and loads the level scene on top.
    void LoadHomeView();
    /// Loads the level scene on top of the menu scene.
    void LoadGameScene();
    /// Unloads the level scene and loads it again, each to its end.
    void ReloadGameScene();

protected:
    void OnStart() override;

private:
    Routine ReloadGameSceneRoutine();

    bool isFirstTime = true;
};
