#pragma once

#include <functional>
#include <optional>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"

class Button;
class Camera;
class GameplayCamera;
class IntVariable;
class ScrewManager;
class ScrewsDataManager;
class Text;

/// What the scene needs of a level to start it: its model, its screw totals and its camera.
struct ScrewLevelSetup {
    Template model;
    int screwCount = 0;
    /// The screws of a level in phases; 0 for one in a single phase.
    int multiPhaseScrewCount = 0;
    float cameraSize = 8;
};

/// The screw puzzle's own round of play, which nothing in its rules raises: it starts each level (the level start,
/// the two screw totals, the model, then the hand-over of the screws that restores an unfinished level), lets the
/// fingers in, shows the win with the way on and the loss with a retry, and turns the booster buttons into the port
/// boosters, the hammer and the box unlock.
class ScrewPuzzleController : public Component {
public:
    enum class State { Starting, Playing, Win, Lose };

    /// Ports that one level may add.
    static constexpr int kMaxAddedPorts = 1;
    /// Longer than this without every screw of a level registering, and the level is not playable.
    static constexpr float kRegistrationSeconds = 5;

    /// The level's setup by number; nothing for a level that does not load.
    std::function<std::optional<ScrewLevelSetup>(int level)> levelSource;
    int levelCount = 1;
    IntVariable* currentLevel = nullptr;
    Handle<Node> levelHolder;
    Handle<ScrewManager> screwManager;
    Handle<ScrewsDataManager> screwsDataManager;
    Handle<GameplayCamera> gameplayCamera;

    // The interface.
    Handle<Text> levelText;
    Handle<Button> retryButton;
    Handle<Button> addPortButton, clearPortsButton, shakePortsButton, hammerButton, unlockButton;
    Handle<Node> winPopup, losePopup;
    /// Says that the next touch on a part breaks it, while the hammer is raised.
    Handle<Node> hammerHint;
    Handle<Button> nextButton, loseRetryButton;

    State CurrentState() const { return _state; }
    int Level() const;
    /// Starts `level`; the level running now goes first.
    void StartLevel(int level);
    /// Plays the current level again from its start.
    void Restart();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine RunLevel(int level, int generation);
    void OnWin();
    void OnLose();
    void EnableBoosters(bool enable) { _boostersEnabled = enable; }
    bool BoosterUsable() const { return _state == State::Playing && _boostersEnabled; }
    void AddPort();
    void ClearPorts();
    void ShakePorts();
    void Hammer();
    void UnlockBox();
    void Next();
    void ShowPopup(Handle<Node>& popup, bool shown);
    void OnBoxCameraSet(Camera*) { _cameraReady = true; }
    void OnBreak() { ArmHammer(false); }
    void ArmHammer(bool armed);

    State _state = State::Starting;
    int _generation = 0;
    int _portsAdded = 0;
    bool _boostersEnabled = true;
    bool _hammerArmed = false;
    bool _cameraReady = false;
};
