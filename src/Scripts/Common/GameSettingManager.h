#pragma once

#include "Platform/Scene/Component.h"

class GameSetting;

/// Relays the settings' music and sound switches to the sound service: at start from the saved settings, and
/// afterwards each time a view flips one. Lives from its scene to the end of the run.
class GameSettingManager : public Component {
public:
    /// How long after its first frame the saved switches are applied, in real time, so a paused game hears it too.
    static constexpr float kApplyDelaySeconds = 0.1f;

    /// The settings whose switches it applies at start; the game's own unless a builder sets others.
    GameSetting* gameSetting = nullptr;

    /// Switches the background music on or off.
    void EnableBackgroundMusic(bool isEnable);
    /// Switches the sound effects on or off.
    void EnableGameSound(bool isEnable);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ApplySavedSwitches();
};
