/*
 * Checks when the entries of a delayed event component fire, and what starts, holds or stops them.
 * Make builds a component whose three listeners write their index to one shared list, so the order
 * of that list is the order of firing. The tests then start entries by hand or by trigger, run
 * game time past some of the delays and compare the list.
 */
#include "DevTools/Tools/EventWithDelay.h"
#include "DevToolsFixture.h"
#include "Platform/Core/Time.h"

namespace {

using Kestrun::Tools::EventWithDelay;

class EventWithDelayTest : public DevToolsTest {
protected:
    /// A component with entries "a" after 0.5 s, "b" after 1 s and a second "a" after 0 s.
    EventWithDelay& Make(std::function<void(EventWithDelay&)> configure = {}) {
        EventWithDelay* made = nullptr;
        // The component is configured inside the build callback, so trigger flags are in place
        // before it is enabled and started.
        SceneManager::Instantiate([&](Node& root) {
            auto& events = root.Add<EventWithDelay>();
            events.events.resize(3);
            const std::pair<const char*, float> entries[] = {{"a", 0.5f}, {"b", 1}, {"a", 0}};
            for (int i = 0; i < 3; ++i) {
                events.events[i].name = entries[i].first;
                events.events[i].delay = entries[i].second;
                // Records the index rather than the name, since two entries are both called "a".
                events.events[i].onDoEvent.AddListener([this, i] { fired.push_back(i); });
            }
            if (configure) configure(events);
            made = &events;
        });
        return *made;
    }
    std::vector<int> fired;
};

TEST_F(EventWithDelayTest, EntriesRunAfterTheirDelaysByIndexByNameOrAll) {
    EventWithDelay& events = Make();
    events.DoEvent(5);  // no such entry
    events.DoEvent(std::string("a"));
    Run(0.25);
    EXPECT_TRUE(fired.empty());  // the first "a" only, so nothing at 0 s
    // With the earlier 0.25 s this makes 0.75 s, past the 0.5 s of entry 0.
    Run(0.5);
    EXPECT_EQ(fired, std::vector<int>{0});

    fired.clear();
    events.DoEvents();
    Frames(1);
    EXPECT_EQ(fired, std::vector<int>{2});
    Run(1.1);
    // Ordered by delay, not by index: entry 2 at 0 s, entry 0 at 0.5 s, entry 1 at 1 s.
    EXPECT_EQ(fired, (std::vector<int>{2, 0, 1}));

    // Delays are in game time: a stopped clock holds them.
    fired.clear();
    Time::SetScale(0);
    events.DoEvent(1);
    Run(2);
    EXPECT_TRUE(fired.empty());
    Time::SetScale(1);
    Run(1.1);
    EXPECT_EQ(fired, std::vector<int>{1});

    events.SetEnabled(false);
    events.DoEvents();
    Run(1.1);
    // A disabled component starts nothing, so the list still holds just the earlier 1.
    EXPECT_EQ(fired, std::vector<int>{1});
}

TEST_F(EventWithDelayTest, TriggersStartAllOrTheChosenEntryAndDisablingStopsThem) {
    Make([](EventWithDelay& e) {
        e.triggerOnEnable = true;
        e.eventIndex = 1;
    });
    EventWithDelay& onStart = Make([](EventWithDelay& e) {
        e.triggerOnStart = true;
        e.all = true;
    });
    Run(1.1);
    // Both components write here: one runs all its entries (2, 0, 1), the other only entry 1, also
    // at 1 s.
    EXPECT_EQ(fired, (std::vector<int>{2, 0, 1, 1}));

    fired.clear();
    onStart.DoEvents();
    Run(0.25);
    EXPECT_EQ(fired, std::vector<int>{2});
    onStart.SetEnabled(false);  // the pending "a" and "b" are dropped
    Run(1.1);
    EXPECT_EQ(fired, std::vector<int>{2});
}

}  // namespace
