/*
 * Runs one round of the puzzle after another. Game events and button clicks reach private
 * handlers, and StartLevel launches RunLevel, a coroutine that clears the old model, builds the
 * new one, waits for its screws and only then opens play. `_state` is the gate for the rest: a
 * win, a loss and the boosters count only while Playing, and Restart is refused while Starting.
 * `_generation` settles overlapping starts, since a routine holding an older number leaves at its
 * next check.
 */
#include "ScrewPuzzle/ScrewPuzzleController.h"

#include <algorithm>

#include "Kit/Events/AppEvents.h"
#include "Kit/Sounds/SoundsController.h"
#include "PartnerKit/Pooling/ObjectPoolingEverything.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"
#include "ScrewPuzzle/Boxes/ScrewBoxManager.h"
#include "ScrewPuzzle/Cameras/ScrewBoxCameraManager.h"
#include "ScrewPuzzle/Data/ScrewsDataManager.h"
#include "ScrewPuzzle/Parts/ScrewSelectionInput.h"
#include "ScrewPuzzle/ScrewManager.h"
#include "ScrewPuzzle/Screws/BaseScrew.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/CoreGameplay/Camera/GameplayCamera.h"
#include "Scripts/CoreGameplay/GameState/GameStateMachine.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/Data/IntVariable.h"

namespace {
// An unset button is skipped, so a scene may leave some out. The listener is registered under
// `owner`, which is what lets OnDestroy remove it by owner alone. The private handlers can be
// passed in because OnCreate, a member, forms the pointers.
void Listen(Handle<Button>& button, ScrewPuzzleController* owner, void (ScrewPuzzleController::*action)()) {
    if (button) button->onClick.AddListener(*owner, [owner, action] { (owner->*action)(); });
}
}  // namespace

void ScrewPuzzleController::OnCreate() {
    ScrewManager::winLevelEvent += {this, &ScrewPuzzleController::OnWin};
    ScrewBoxManager::loseLevelEvent += {this, &ScrewPuzzleController::OnLose};
    ScrewBoxManager::enableBoosterEvent += {this, &ScrewPuzzleController::EnableBoosters};
    ScrewBoxCameraManager::setCameraEvent += {this, &ScrewPuzzleController::OnBoxCameraSet};
    ScrewSelectionInput::breakObjectEvent += {this, &ScrewPuzzleController::OnBreak};
    Listen(retryButton, this, &ScrewPuzzleController::Restart);
    Listen(loseRetryButton, this, &ScrewPuzzleController::Restart);
    Listen(nextButton, this, &ScrewPuzzleController::Next);
    Listen(addPortButton, this, &ScrewPuzzleController::AddPort);
    Listen(clearPortsButton, this, &ScrewPuzzleController::ClearPorts);
    Listen(shakePortsButton, this, &ScrewPuzzleController::ShakePorts);
    Listen(hammerButton, this, &ScrewPuzzleController::Hammer);
    Listen(unlockButton, this, &ScrewPuzzleController::UnlockBox);
    ShowPopup(winPopup, false);
    ShowPopup(losePopup, false);
    ShowPopup(hammerHint, false);
}

// These events are static and outlive the controller, so each subscription made in OnCreate needs
// its match here; one left behind would call into a destroyed object.
void ScrewPuzzleController::OnDestroy() {
    ScrewManager::winLevelEvent -= {this, &ScrewPuzzleController::OnWin};
    ScrewBoxManager::loseLevelEvent -= {this, &ScrewPuzzleController::OnLose};
    ScrewBoxManager::enableBoosterEvent -= {this, &ScrewPuzzleController::EnableBoosters};
    ScrewBoxCameraManager::setCameraEvent -= {this, &ScrewPuzzleController::OnBoxCameraSet};
    ScrewSelectionInput::breakObjectEvent -= {this, &ScrewPuzzleController::OnBreak};
    for (Handle<Button>* button : {&retryButton, &loseRetryButton, &nextButton, &addPortButton, &clearPortsButton,
                                   &shakePortsButton, &hammerButton, &unlockButton})
        if (*button) (*button)->onClick.RemoveListeners(*this);
}

void ScrewPuzzleController::OnStart() {
    if (currentLevel) currentLevel->Load();
    StartLevel(Level());
}

// Without a stored level this is 1. With ten levels a stored 14 gives 10 and a stored 0 gives 1.
// The inner max keeps the upper bound from falling below the lower one, which std::clamp requires.
int ScrewPuzzleController::Level() const {
    const int level = currentLevel ? currentLevel->Value() : 1;
    return std::clamp(level, 1, std::max(levelCount, 1));
}

void ScrewPuzzleController::StartLevel(int level) {
    // Raised before the routine starts, so the new run carries the current number and a run still
    // waiting finds its own out of date.
    ++_generation;
    Routines::Start(*this, RunLevel(level, _generation));
}

void ScrewPuzzleController::Restart() {
    if (_state == State::Starting) return;
    // The unfinished round is dropped here; otherwise the hand-over in RunLevel could restore it
    // instead of starting afresh.
    if (ScrewsDataManager* data = screwsDataManager.Get()) {
        data->StopSaving();
        data->ClearLevelData();
    }
    StartLevel(Level());
}

void ScrewPuzzleController::Next() {
    if (_state != State::Win) return;
    // Goes round after the last level: with ten levels, 9 gives 9 % 10 + 1 = 10, and 10 gives 0 +
    // 1 = 1.
    StartLevel(Level() % std::max(levelCount, 1) + 1);
}

Routine ScrewPuzzleController::RunLevel(int level, int generation) {
    _state = State::Starting;
    GameStateMachine::enableInputEvent.Invoke(false);
    ShowPopup(winPopup, false);
    ShowPopup(losePopup, false);
    // Children already being destroyed are passed over, as when a second start comes before the
    // first one's clearing has taken effect.
    if (Node* holder = levelHolder.Get())
        for (const auto& child : holder->Children())
            if (!child->IsDestroying()) Destroy(*child);
    // The old model goes at the end of this frame; the boxes need the box camera and the pools before they come.
    auto ready = Until([this] { return _cameraReady && ObjectPoolingEverything::HasPool("Screw Box"); });
    co_await ready;
    auto cleared = NextFrame();
    co_await cleared;
    // An overtaken start leaves here, before it can store its level number or reset the counters
    // of the round that replaced it.
    if (generation != _generation) co_return;

    // Stored before the setup is fetched, because Restart and Next work out their level from this
    // value.
    if (currentLevel) {
        currentLevel->SetValue(level);
        currentLevel->Save();
    }
    // What belongs to a single round is reset here: the port allowance, the hammer, and the
    // booster switch that EnableBoosters may have left off.
    _portsAdded = 0;
    ArmHammer(false);
    _boostersEnabled = true;
    LevelLoader::startLevelEvent.Invoke();
    // The screws count themselves up against no total: the last level's would bring the first boxes as the count
    // passed it, before the hand-over brings them again.
    LevelLoader::setLevelScrewNumberEvent.Invoke(0);
    // Calling an empty std::function would throw, so a missing source is treated like a level that
    // does not load: an error is logged, and neither play nor input opens.
    const std::optional<ScrewLevelSetup> setup = levelSource ? levelSource(level) : std::nullopt;
    if (!setup) {
        Log::Error("Screw level {} did not load", level);
        co_return;
    }
    if (GameplayCamera* zoom = gameplayCamera.Get()) {
        if (zoom->gameplayCamera) zoom->gameplayCamera->orthographicSize = setup->cameraSize;
        zoom->Zoom(setup->cameraSize);
    }
    LevelLoader::setMultiPhaseLevelScrewNumberEvent.Invoke(setup->multiPhaseScrewCount);
    if (Node* holder = levelHolder.Get()) SceneManager::Instantiate(setup->model, holder, "Model");

    // Each screw announces itself a moment after it wakes. The level's total goes out only once all have: counting
    // up to it never spawns boxes by itself, and the hand-over decides between the saved boxes and fresh ones, so
    // the first boxes come once, whether the level starts afresh or resumes.
    ScrewManager* manager = screwManager.Get();
    // The wait ends in one of three ways: no manager, enough screws, or the time limit. For a
    // level of 40 screws it goes on as soon as 40 are counted, or after five seconds with fewer.
    // `setup` can be captured by reference because it lives in the coroutine's frame while the
    // routine is suspended.
    const double deadline = Time::RealNow() + kRegistrationSeconds;
    auto registered = Until([manager, &setup, deadline] {
        return !manager || manager->TotalScrewObserved() >= setup->screwCount || Time::RealNow() > deadline;
    });
    co_await registered;
    if (generation != _generation || !manager) co_return;
    // Tells the time limit from success: 38 of 40 screws stops the level here, before any total or
    // screw list is handed over.
    if (manager->TotalScrewObserved() < setup->screwCount) {
        Log::Error("Screw level {}: {} of its {} screws registered", level, manager->TotalScrewObserved(),
                   setup->screwCount);
        co_return;
    }
    LevelLoader::setLevelScrewNumberEvent.Invoke(setup->screwCount);
    std::vector<BaseScrew*> screws;
    for (const auto& screw : manager->Screws())
        if (screw) screws.push_back(screw.Get());
    ScrewManager::setScrewsEvent.Invoke(screws);
    ScrewsDataManager* data = screwsDataManager.Get();
    // Asked only after the screws are handed over, since that is what sets a restore going.
    // Without a data manager the wait ends at once.
    auto restored = While([data] { return data && data->IsRestoring(); });
    co_await restored;
    if (generation != _generation) co_return;

    if (Text* text = levelText.Get()) text->SetText(Localization::Get("ScrewPuzzle.Level", level));
    // Playing comes before input opens, so nothing the first touch causes is turned away by the
    // state checks.
    _state = State::Playing;
    GameStateMachine::enableInputEvent.Invoke(true);
}

// The level's end ---------------------------------------------------------------------------------------------------

void ScrewPuzzleController::OnWin() {
    // The first result stands: a later win or loss finds the state changed and is ignored, so the
    // two popups never show for the same round.
    if (_state != State::Playing) return;
    _state = State::Win;
    ArmHammer(false);
    GameStateMachine::enableInputEvent.Invoke(false);
    SoundsController::PlaySound(SoundType::WinSound);
    ShowPopup(winPopup, true);
}

void ScrewPuzzleController::OnLose() {
    if (_state != State::Playing) return;
    _state = State::Lose;
    ArmHammer(false);
    GameStateMachine::enableInputEvent.Invoke(false);
    if (ScrewsDataManager* data = screwsDataManager.Get()) data->StopSaving();
    SoundsController::PlaySound(SoundType::LoseSound);
    ShowPopup(losePopup, true);
}

void ScrewPuzzleController::ShowPopup(Handle<Node>& popup, bool shown) {
    // SetActive is called only on a real change, and an unset popup is ignored, so callers may
    // repeat a request freely.
    if (Node* node = popup.Get(); node && node->ActiveSelf() != shown) node->SetActive(shown);
}

// Boosters ----------------------------------------------------------------------------------------------------------

void ScrewPuzzleController::AddPort() {
    // With an allowance of one, the first press takes `_portsAdded` from 0 to 1 and further
    // presses do nothing until RunLevel resets it.
    if (!BoosterUsable() || _portsAdded >= kMaxAddedPorts) return;
    ++_portsAdded;
    BoosterUI::addMoreScrewPortEvent.Invoke();
}

void ScrewPuzzleController::ClearPorts() {
    if (!BoosterUsable()) return;
    SoundsController::PlaySound(SoundType::ClearScrewPortsSound);
    BoosterUI::clearAllScrewPortsEvent.Invoke();
}

void ScrewPuzzleController::ShakePorts() {
    if (BoosterUsable()) BoosterUI::shakeScrewPortsEvent.Invoke();
}

void ScrewPuzzleController::Hammer() {
    if (!BoosterUsable()) return;
    // The button is a toggle. ArmHammer flips the flag first, so the test below reads the new
    // value: a press on a lowered hammer turns break mode on.
    ArmHammer(!_hammerArmed);
    if (_hammerArmed)
        BoosterUI::enableBreakObjectModeEvent.Invoke();
    else
        BoosterUI::disableBreakObjectModeEvent.Invoke();
}

// Keeps the flag and the hint in step and raises no break-mode event, so OnBreak can call it while
// a break is being announced.
void ScrewPuzzleController::ArmHammer(bool armed) {
    _hammerArmed = armed;
    ShowPopup(hammerHint, armed);
}

void ScrewPuzzleController::UnlockBox() {
    if (BoosterUsable()) EventManager::DoFireUnlockScrewBoxEvent();
}
