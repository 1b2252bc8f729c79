/*
 * Raises a game event and checks which listeners hear it, in what order and with which sender and
 * data. The Listener helper wires each component to the one event of the fixture and has it write
 * a line to a shared list. Enabling a listener registers it, and disabling or destroying it takes
 * it out again.
 */
#include <any>

#include "DevTools/Events/GameEvent.h"
#include "DevTools/Events/GameEventListener.h"
#include "DevToolsFixture.h"

namespace {

using Kestrun::Events::GameEvent;
using Kestrun::Events::GameEventListener;

class GameEventTest : public DevToolsTest {
protected:
    GameEventListener& Listener(const std::string& name) {
        Node& node = SceneManager::CreateNode(name);
        // Inactive while it is wired, so the listener finds its gameEvent already set when
        // activation registers it.
        node.SetActive(false);
        auto& listener = node.Add<GameEventListener>();
        listener.gameEvent = &gameEvent;
        listener.response.AddListener([this, name](Component* sender, const std::any& data) {
            // Sender B with data 7 gives "A from B 7"; a bare raise gives "A". The cast throws for
            // data of another type, so raises here pass an int or nothing.
            heard.push_back(name + (sender ? " from " + sender->node().Name() : "") +
                            (data.has_value() ? " " + std::to_string(std::any_cast<int>(data)) : ""));
        });
        node.SetActive(true);
        return listener;
    }
    GameEvent gameEvent;
    std::vector<std::string> heard;
};

TEST_F(GameEventTest, ListenersHearRaisesInRegistrationOrderWhileEnabled) {
    GameEventListener& a = Listener("A");
    GameEventListener& b = Listener("B");
    gameEvent.RegisterListener(a);  // already there: still one entry
    EXPECT_EQ(gameEvent.ListenerCount(), 2);

    gameEvent.Invoke(&b, std::any(7));
    gameEvent.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"A from B 7", "B from B 7", "A", "B"}));

    heard.clear();
    a.SetEnabled(false);
    gameEvent.Invoke(std::any(1));
    EXPECT_EQ(heard, std::vector<std::string>{"B 1"});
    Destroy(b.node());
    Frames(1);
    EXPECT_EQ(gameEvent.ListenerCount(), 0);
}

TEST_F(GameEventTest, AListenerRegisteredDuringARaiseHearsItToo) {
    GameEventListener& first = Listener("first");
    bool added = false;
    first.response.AddListener([&](Component*, const std::any&) {
        // The flag lets only the first raise add a listener. It joins after "first" while the
        // raise is still running, and is reached in that same raise.
        if (!std::exchange(added, true)) Listener("late");
    });
    gameEvent.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

}  // namespace
