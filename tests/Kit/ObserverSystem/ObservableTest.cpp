/*
 * Pins down how Observable and Observable2 differ from a plain event: an equal handler is held
 * once, handlers are walked by slot, and a query is answered by the first live handler alone. The
 * tag given at construction decides which handler shape a list accepts where two are possible, and
 * a mismatch is refused with a warning. WarningLog captures those warnings through the log's sink,
 * and Listener records calls in a shared Journal whose order the tests compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Kit/Logger/LogSystem.h"
#include "Kit/ObserverSystem/Observable.h"
#include "Kit/ObserverSystem/Observable2.h"
#include "Kit/SpecialOffer/OfferModel.h"
#include "Platform/Core/Log.h"

using namespace Casual::Market;

namespace {

using Journal = std::vector<std::string>;

// A subscriber that writes its name into a journal whenever one of its handlers runs.
struct Listener : Tracked {
    Listener(std::string name, Journal& journal, int answer = 0)
        : name(std::move(name)), journal(&journal), answer(answer) {}
    void Hear() { journal->push_back(name); }
    void HearValue(int value) { journal->push_back(name + ":" + std::to_string(value)); }
    void HearPair(int first, std::string second) { journal->push_back(name + ":" + std::to_string(first) + second); }
    int Answer() {
        journal->push_back(name);
        return answer;
    }
    bool IsEven(int value) {
        journal->push_back(name);
        return value % 2 == 0;
    }

    std::string name;
    Journal* journal;
    int answer;
};

// Collects the warnings written through the kit log.
struct WarningLog {
    // Takes over the one global sink, so two of these must not overlap. The sink captures this,
    // and the destructor removes it before lines is gone.
    WarningLog() {
        Log::SetQuiet(true);
        Log::SetSink([this](Log::Level level, std::string_view text) {
            if (level == Log::Level::Warning) lines.emplace_back(text);
        });
    }
    ~WarningLog() { Log::SetSink(nullptr); }
    Journal lines;
};

// Builds the exact warning text. The shape is the handler's, the tag is the list's.
std::string Refusal(std::string_view shape, std::string_view tag) {
    return "<color=red>ERROR: </color> Registering/Un-Registering Invalid Observer of type '" + std::string(shape) +
           "', type must be '" + std::string(tag) + "'";
}

TEST(ObservableTest, WalksHandlersInSlotOrderWhereNewOnesTakeTheLatestFreedSlot) {
    struct Case {
        const char* steps;  // "+A" subscribes A, "-A" unsubscribes it
        Journal walk;
    };
    // Freed slots are reused latest first. In the third row A leaves slot 0 and then B slot 1, so
    // D takes 1 and E takes 0, giving E, D, C. Once the set is empty this order is forgotten: the
    // seventh row would otherwise walk D, C.
    const Case cases[] = {
        {"+A +B +C", {"A", "B", "C"}},
        {"+A +B +C -A +D", {"D", "B", "C"}},
        {"+A +B +C -A -B +D +E", {"E", "D", "C"}},
        {"+A +B -B +C +D", {"A", "C", "D"}},
        {"+A +A +B +A", {"A", "B"}},
        {"+A -Z +B", {"A", "B"}},
        {"+A +B -A -B +C +D", {"C", "D"}},  // an emptied set starts over
        {"+A -A", {}},
    };
    for (const Case& c : cases) {
        Journal journal;
        std::map<char, std::unique_ptr<Listener>> listeners;
        Observable<> list(ObserverType::Default);
        // Each step is a sign, a letter and a blank; the last has no blank, so the advance is
        // capped at what is left.
        for (std::string_view steps = c.steps; !steps.empty(); steps.remove_prefix(std::min<size_t>(3, steps.size()))) {
            auto& listener = listeners[steps[1]];
            // A listener is made on first mention, even by an unsubscription, so -Z removes one
            // that was never subscribed.
            if (!listener) listener = std::make_unique<Listener>(std::string(1, steps[1]), journal);
            if (steps[0] == '+')
                list += {listener.get(), &Listener::Hear};
            else
                list -= {listener.get(), &Listener::Hear};
        }
        list.Fire();
        EXPECT_EQ(journal, c.walk) << c.steps;
    }
}

TEST(ObservableTest, NotifyCallsTheHandlersPresentWhenTheRaiseBegan) {
    Journal journal;
    Listener b("B", journal), c("C", journal);
    Observable<int> list(ObserverType::Parameter);
    // A leaves, removes B, and brings C in, all while the list is being raised.
    Handler<void(int)> a("A", [&](int value) {
        journal.push_back("A:" + std::to_string(value));
        list -= HandlerKey("A");
        list -= {&b, &Listener::HearValue};
        list += {&c, &Listener::HearValue};
    });
    list += a;
    list += {&b, &Listener::HearValue};

    // B is still called after A removes it, because the raise walks the handlers it began with;
    // the changes show in the second raise, where only C is left.
    list.Fire(1);
    EXPECT_EQ(journal, (Journal{"A:1", "B:1"}));
    journal.clear();
    list.Fire(2);
    EXPECT_EQ(journal, (Journal{"C:2"}));
}

TEST(ObservableTest, AnEqualHandlerMadeSeparatelyIsOneSubscription) {
    Journal journal;
    Listener a("A", journal);
    Observable<int> list(ObserverType::Parameter);
    list += {&a, &Listener::HearValue};
    // Equality goes by object and method, not by the handler instance, so this adds nothing and a
    // single removal later empties the list.
    list += Handler<void(int)>(&a, &Listener::HearValue);
    list.Fire(7);
    EXPECT_EQ(journal, (Journal{"A:7"}));
    EXPECT_EQ(list.Count(), 1);

    list -= {&a, &Listener::HearValue};
    list.Fire(8);
    EXPECT_EQ(journal, (Journal{"A:7"}));
    EXPECT_EQ(list.Count(), 0);
}

TEST(ObservableTest, QueriesAskOnlyTheFirstHandlerAndAnswerTheDefaultWithNone) {
    // With nobody to ask, the answer is the result type's default: 0, false or a null Model.
    EXPECT_EQ(Observable<int>(ObserverType::Callback).Fire(), 0);
    EXPECT_FALSE(Observable<bool>(ObserverType::Callback).Fire());
    EXPECT_EQ(Observable<OfferModel>(ObserverType::Callback).Fire().Model, nullptr);
    EXPECT_FALSE((Observable<int, bool>(ObserverType::CallbackAndParameter).Fire(2)));

    Journal journal;
    Listener first("first", journal, 5), second("second", journal, 9);
    Observable<int> count(ObserverType::Callback);
    count += {&first, &Listener::Answer};
    count += {&second, &Listener::Answer};
    EXPECT_EQ(count.Fire(), 5);
    EXPECT_EQ(journal, (Journal{"first"}));
    // With first gone, the next handler moves up to answer.
    count -= {&first, &Listener::Answer};
    EXPECT_EQ(count.Fire(), 9);

    journal.clear();
    Observable<int, bool> even(ObserverType::CallbackAndParameter);
    even += {&first, &Listener::IsEven};
    even += {&second, &Listener::IsEven};
    EXPECT_TRUE(even.Fire(4));
    EXPECT_FALSE(even.Fire(3));
    EXPECT_EQ(journal, (Journal{"first", "first"}));
}

TEST(ObservableTest, AHandlerOfTheWrongShapeIsRefusedWithAWarningBothWays) {
    WarningLog log;
    Journal journal;
    Listener a("A", journal, 3);

    // An Observable<int> can hold either int() or void(int) handlers, and the tag picks which:
    // Callback the former, Parameter the latter.
    Observable<int> query(ObserverType::Callback);
    query += {&a, &Listener::HearValue};
    query.Fire(1);
    EXPECT_EQ(query.Count(), 0);

    Observable<int> notice(ObserverType::Parameter);
    notice += {&a, &Listener::Answer};
    // The refused query handler was not kept, so this gets the default 0 and adds nothing to the
    // journal.
    EXPECT_EQ(notice.Fire(), 0);
    notice += {&a, &Listener::HearValue};
    notice -= {&a, &Listener::Answer};  // refused: the action stays
    notice.Fire(2);

    Observable2<int, std::string> pair(ObserverType::Callback);
    pair += {&a, &Listener::HearPair};
    pair.Fire(1, "x");

    EXPECT_EQ(journal, (Journal{"A:2"}));
    // The four warnings are in call order: query, the two on notice, then pair. A refused removal
    // warns just like a refused subscription.
    EXPECT_EQ(log.lines, (Journal{Refusal("Parameter", "Callback"), Refusal("Callback", "Parameter"),
                                  Refusal("Callback", "Parameter"), Refusal("Parameter", "Callback")}));

    // Lists of one shape take it whatever their tag says, and say nothing.
    Observable<> plain(ObserverType::Callback);
    plain += {&a, &Listener::Hear};
    Observable<int, bool> asked(ObserverType::Default);
    asked += {&a, &Listener::IsEven};
    plain.Fire();
    EXPECT_TRUE(asked.Fire(0));
    EXPECT_EQ(log.lines.size(), 4u);

    // On a phone the kit log keeps quiet unless switched on, so the refusal is silent there.
    LogSystem::RunningOnDevice = true;
    query += {&a, &Listener::HearValue};
    EXPECT_EQ(log.lines.size(), 4u);
    // Silence is not acceptance: the handler is still turned away.
    EXPECT_EQ(query.Count(), 0);
}

TEST(ObservableTest, TwoValueListCallsEachHandlerWithBoth) {
    Journal journal;
    Listener a("A", journal), b("B", journal);
    Observable2<int, std::string> list(ObserverType::Parameter);
    list += {&a, &Listener::HearPair};
    list += {&b, &Listener::HearPair};
    // A repeat is dropped here too, so A is called once.
    list += {&a, &Listener::HearPair};
    list.Fire(4, "x");
    EXPECT_EQ(journal, (Journal{"A:4x", "B:4x"}));
}

TEST(ObservableTest, HandlersOfDestroyedOwnersAreSkippedAndDropped) {
    Journal journal;
    auto gone = std::make_unique<Listener>("gone", journal, 1);
    Listener kept("kept", journal, 2);
    Observable<> notice(ObserverType::Default);
    Observable<int> query(ObserverType::Callback);
    notice += {gone.get(), &Listener::Hear};
    notice += {&kept, &Listener::Hear};
    query += {gone.get(), &Listener::Answer};
    query += {&kept, &Listener::Answer};
    gone.reset();

    EXPECT_EQ(notice.Count(), 1);
    notice.Fire();
    // The first query handler belonged to gone, so the question passes on to kept, which answers
    // 2.
    EXPECT_EQ(query.Fire(), 2);
    EXPECT_EQ(journal, (Journal{"kept", "kept"}));

    // The dropped handler freed its slot, which the next subscriber takes.
    Listener next("next", journal);
    notice += {&next, &Listener::Hear};
    journal.clear();
    notice.Fire();
    EXPECT_EQ(journal, (Journal{"next", "kept"}));
}

TEST(ObservableTest, AFailingHandlerEndsTheRaiseAndReachesTheRaiser) {
    Journal journal;
    Listener after("after", journal);
    Observable<> list(ObserverType::Default);
    list += {"throws", [] { throw std::runtime_error("handler failed"); }};
    list += {&after, &Listener::Hear};
    // The raise stops at the throw without reaching after, and neither handler is lost.
    EXPECT_THROW(list.Fire(), std::runtime_error);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(list.Count(), 2);
}

}  // namespace
