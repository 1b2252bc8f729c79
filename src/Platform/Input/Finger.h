#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"

/// One finger as the finger events report it during a frame. Positions are screen pixels from the bottom-left
/// corner, y up, as rays and drags use them.
struct Finger {
    int id = 0;
    Vec2 screenPosition{0};
    /// Where it was as the previous frame ended; where it came down in its first frame.
    Vec2 lastScreenPosition{0};
    /// Where it came down.
    Vec2 startScreenPosition{0};
    /// It came down this frame.
    bool down = false;
    /// It lifted, or the system took it away, this frame.
    bool up = false;
    /// It came down on an interface element; the game leaves such a finger alone.
    bool overUI = false;

    Vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
};

/// Listeners of one kind of finger event, each bound to an owner: a listener whose owner is destroyed is skipped
/// and dropped, so a forgotten removal cannot call into a destroyed object.
class FingerEvent {
public:
    using Listener = std::function<void(const Finger&)>;

    /// Adds `listener` for `owner`, in place of the owner's earlier one.
    void Add(const Tracked& owner, Listener listener);
    void Remove(const Tracked& owner);
    /// Calls the listeners in the order they were added; one removed by an earlier listener is not called.
    void Raise(const Finger& finger);
    /// Listeners whose owners are alive.
    int Count() const;

private:
    struct Entry {
        const Tracked* owner = nullptr;
        std::weak_ptr<void> life;
        Listener listener;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
};
