/*
 * Pins down how Event and Delegate keep, call and drop their handlers, with some checks on
 * Observable and the Subscriptions counters. Listeners write into a shared Journal, so its
 * contents show both who was called and in which order. A handler is identified by its key: an
 * object with a method or a tag, a bare tag, or a free function. Owners derived from Tracked or
 * Component may be destroyed while subscribed, and their handlers are then skipped and dropped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Kit/ObserverSystem/Event.h"
#include "Kit/ObserverSystem/Observable.h"
#include "Kit/ObserverSystem/Subscriptions.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace {

using Journal = std::vector<std::string>;

// The journal is held by pointer and must outlive the listener. Deriving from Tracked lets an
// event notice that the listener is gone.
struct Listener : Tracked {
    Listener(std::string name, Journal& journal, int answer = 0)
        : name(std::move(name)), journal(&journal), answer(answer) {}
    void Hear() { journal->push_back(name); }
    void HearValue(int value) { journal->push_back(name + ":" + std::to_string(value)); }
    int Answer() {
        journal->push_back(name);
        return answer;
    }

    std::string name;
    Journal* journal;
    int answer;
};

void HearFreely(int) {}

TEST(EventTest, HandlersRunInSubscriptionOrderAndRemovalTakesTheLastOccurrence) {
    Journal journal;
    Listener a("A", journal), b("B", journal);
    Event<int> event;
    event += {&a, &Listener::HearValue};
    event += {&b, &Listener::HearValue};
    event += {&a, &Listener::HearValue};
    event.Invoke(1);
    EXPECT_EQ(journal, (Journal{"A:1", "B:1", "A:1"}));

    journal.clear();
    // Of the two A entries the later goes: A B A becomes A B, where removing the first would leave
    // B A.
    event -= {&a, &Listener::HearValue};
    event.Invoke(2);
    EXPECT_EQ(journal, (Journal{"A:2", "B:2"}));

    journal.clear();
    event -= {&a, &Listener::HearValue};
    event -= {&a, &Listener::HearValue};  // none left: nothing happens
    event.Invoke(3);
    EXPECT_EQ(journal, (Journal{"B:3"}));
}

TEST(EventTest, ARaiseWalksTheHandlersPresentWhenItBegan) {
    Journal journal;
    Listener b("B", journal), c("C", journal);
    Event<> event;
    // This handler changes the list while it is being walked. B still runs although it has just
    // been removed, and C has to wait for the next raise.
    event += {"A", [&] {
                  journal.push_back("A");
                  event -= {&b, &Listener::Hear};
                  event += {&c, &Listener::Hear};
              }};
    event += {&b, &Listener::Hear};
    event.Invoke();
    EXPECT_EQ(journal, (Journal{"A", "B"}));
    journal.clear();
    event -= HandlerKey("A");
    event.Invoke();
    EXPECT_EQ(journal, (Journal{"C"}));
}

TEST(EventTest, QueriesCallEveryHandlerAndAnswerTheLast) {
    Journal journal;
    Listener first("first", journal, 5), second("second", journal, 9);
    Event<int()> event;
    EXPECT_EQ(event.Invoke(), std::nullopt);
    event += {&first, &Listener::Answer};
    event += {&second, &Listener::Answer};
    EXPECT_EQ(event.Invoke(), 9);
    EXPECT_EQ(journal, (Journal{"first", "second"}));

    Delegate<bool(int)> field;
    EXPECT_EQ(field.Invoke(1), std::nullopt);
    field += {"odd", [](int value) { return value % 2 == 1; }};
    field += {"small", [](int value) { return value < 3; }};
    // 5 is odd but not small, and the last answer counts, so the result is false until that
    // handler is removed.
    EXPECT_EQ(field.Invoke(5), false);
    field -= HandlerKey("small");
    EXPECT_EQ(field.Invoke(5), true);
}

TEST(EventTest, AFailingHandlerEndsTheRaiseAndLeavesTheHandlers) {
    Journal journal;
    Listener after("after", journal);
    Event<> event;
    event += {"throws", [] { throw std::runtime_error("handler failed"); }};
    event += {&after, &Listener::Hear};
    // The exception reaches the caller and the handler after it does not run, yet both stay
    // subscribed.
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(event.Count(), 2);
}

TEST(EventTest, HandlersWhoseOwnerIsGoneAreSkippedEvenMidRaise) {
    Journal journal;
    auto early = std::make_unique<Listener>("early", journal);
    auto late = std::make_unique<Listener>("late", journal);
    Listener kept("kept", journal);
    Event<> event;
    event += {early.get(), &Listener::Hear};
    // The owner of a later handler dies during the raise, so the event has to check the owner just
    // before each call, not only when the raise begins.
    event += {"destroys late", [&] { late.reset(); }};
    event += {late.get(), &Listener::Hear};
    event += {&kept, &Listener::Hear};
    early.reset();

    EXPECT_EQ(Subscriptions::Stale(), 1);
    event.Invoke();
    EXPECT_EQ(journal, (Journal{"kept"}));
    // What remains is the lambda and kept; the dead ones do not count.
    EXPECT_EQ(event.Count(), 2);
    event.Invoke();
    EXPECT_EQ(Subscriptions::Stale(), 0);
}

class OwnedComponentTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Reset(); }
};

struct Counter : Component {
    int heard = 0;
    void Hear() { ++heard; }
};

TEST_F(OwnedComponentTest, AComponentDestroyedWhileSubscribedIsNoLongerCalled) {
    SceneManager::Register("Main", [](Scene&) {});
    SceneManager::Load("Main");
    Engine::Step(1 / 60.0);
    Counter* counter = nullptr;
    SceneManager::Instantiate([&](Node& root) { counter = &root.Add<Counter>(); });

    Event<> event;
    Observable<> list(ObserverType::Default);
    event += {counter, &Counter::Hear};
    list += {counter, &Counter::Hear};
    event.Invoke();
    list.Fire();
    EXPECT_EQ(counter->heard, 2);

    Destroy(counter->node());
    // A step lets the engine carry out the destruction before the events are raised again.
    Engine::Step(1 / 60.0);
    event.Invoke();  // would reach freed memory without the owner's token
    list.Fire();
    EXPECT_EQ(event.Count() + list.Count(), 0);
}

TEST(EventTest, FreeFunctionsAndKeyedCallablesUnsubscribeByKey) {
    Journal journal;
    auto owner = std::make_unique<Listener>("owner", journal);
    Event<int> event;
    event += &HearFreely;
    event += {owner.get(), "log", [&](int value) { journal.push_back("keyed:" + std::to_string(value)); }};
    event += {"free", [&](int value) { journal.push_back("free:" + std::to_string(value)); }};
    event.Invoke(1);
    EXPECT_EQ(journal, (Journal{"keyed:1", "free:1"}));

    event -= &HearFreely;
    event -= HandlerKey(owner.get(), "other");  // another tag names another subscription
    event += HandlerKey("free");                // a key alone has nothing to call: not subscribed
    EXPECT_EQ(event.Count(), 2);
    owner.reset();  // a keyed callable ends with its owner too
    journal.clear();
    event.Invoke(2);
    EXPECT_EQ(journal, (Journal{"free:2"}));
}

TEST(EventTest, AnObjectIsOneTargetWhicheverBaseItIsNamedThrough) {
    // The virtual destructor and the padding give Base its own storage, so the Listener part of
    // Both normally sits at another address than the object itself. A key that compared raw base
    // pointers would miss the removals below.
    struct Base {
        virtual ~Base() = default;
        int padding = 0;
    };
    struct Both : Base, Listener {
        using Listener::Listener;
    };
    Journal journal;
    Both both("both", journal);
    Event<> event;
    event += {&both, &Listener::Hear};
    event += {&both, "tag", [] {}};
    event -= {static_cast<Listener*>(&both), &Listener::Hear};
    event -= HandlerKey(static_cast<Base*>(&both), "tag");
    EXPECT_TRUE(event.IsEmpty());
}

TEST(EventTest, SubscriptionsCountLiveHandlersOfEveryListAndEvent) {
    // Count covers more than this test's own lists, so the checks are relative to what was already
    // subscribed.
    const int before = Subscriptions::Count();
    Journal journal;
    Listener a("A", journal);
    auto gone = std::make_unique<Listener>("gone", journal);
    {
        Event<> event;
        Observable<> list(ObserverType::Default);
        event += {&a, &Listener::Hear};
        event += {&a, &Listener::Hear};
        list += {&a, &Listener::Hear};
        list += {&a, &Listener::Hear};
        list += {gone.get(), &Listener::Hear};
        // The event keeps both copies of A, while the list folds them into one: 2 + 1, and 1 for
        // gone, makes 4.
        EXPECT_EQ(Subscriptions::Count(), before + 4);
        gone.reset();
        EXPECT_EQ(Subscriptions::Count(), before + 3);
        EXPECT_EQ(Subscriptions::Stale(), 1);
    }
    // Destroying the event and the list gives back their counts, the stale one included.
    EXPECT_EQ(Subscriptions::Count(), before);
    EXPECT_EQ(Subscriptions::Stale(), 0);
}

}  // namespace
