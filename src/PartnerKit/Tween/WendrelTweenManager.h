#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"

namespace Wendrel::Util {

/// Runs the routine-form linear tweens and owns the cancellation of the fire-and-forget ones.
///
/// One manager lives per run: the first one created. It survives scene loads, and so do the routines it runs. A
/// manager created while another is live removes itself at the end of the frame and leaves everything as it was;
/// only the live manager's destruction cuts short the fire-and-forget tweens.
class WendrelTweenManager : public Component {
public:
    /// The live manager: the first one created in the run, set by that manager itself; empty before it is created
    /// and after it is destroyed.
    static inline Handle<WendrelTweenManager> instance;
    /// Names of tweens; made empty with the manager, and nothing fills it.
    std::vector<std::string> lists;

    /// The live manager, or nullptr before the first one is created and after it is destroyed.
    static WendrelTweenManager* Instance() { return instance.Get(); }

    /// Starts `tween` on the live manager and returns its id (0, 1, 2 ... in the order of starting, never reused).
    /// Throws std::logic_error when there is no live manager: nothing starts and no id is used up.
    static int RunRoutine(Routine tween);
    /// The same; `target` is not used.
    static int RunRoutine(Routine tween, const Tracked& target);
    /// Stops the routine with that id (without its end write or callback). Throws std::out_of_range for an id that
    /// was never issued.
    static void StopRoutine(int id);
    /// A routine that waits, checking once a frame, until a live manager exists and then starts `tween` on it
    /// without an id.
    static Routine TryingRunRoutine(Routine tween);

    /// The token that every fire-and-forget tween is given: cancelled when the live manager is destroyed. It is
    /// made once per run and released with that cancellation, after which this is empty.
    static std::optional<CancelSource> CancellationTokenSourceOnDestroyed();

    /// The names in `lists`.
    const std::vector<std::string>& ListTween() const { return lists; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Hands out the next routine id: 0, 1, 2 ... in the order asked, never reused.
    int GenerateID() { return _currentId++; }

    std::unordered_map<int, RoutineId> _listRoutineWithId;
    int _currentId = 0;
    bool _live = false;
};

}  // namespace Wendrel::Util
