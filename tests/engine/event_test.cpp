#include "engine/engine.h"
#include "engine/event.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

using namespace engine;

namespace {

TEST(Event, OwnersAreCalledOnceAndNeverAfterTheyAreGone)
{
    Engine engine;
    Event<int> event;
    std::vector<int> seen;
    Node* first = engine.root().createChild("First");
    Node* second = engine.root().createChild("Second");
    event.subscribe(first, [&](int v) { seen.push_back(v); });
    event.subscribe(first, [&](int v) { seen.push_back(v * 10); }); // replaces, does not add
    int seconds = 0;
    event.subscribe(second, [&](int) { ++seconds; });
    event.raise(1);
    EXPECT_EQ(seen, std::vector<int>({10}));
    first->destroy();
    engine.step(0.01);
    event.raise(2);
    EXPECT_EQ(seen, std::vector<int>({10})) << "its owner is gone";
    EXPECT_EQ(seconds, 2);
    EXPECT_EQ(event.count(), 1);
    EXPECT_TRUE(event.isSubscribed(second));
    EXPECT_FALSE(event.isSubscribed(first));
    event.unsubscribe(second);
    event.raise(3);
    EXPECT_EQ(seconds, 2);
    EXPECT_FALSE(event.hasListeners());

    // A listener removed by an earlier one in the same round is not called.
    Event<> round;
    int late = 0;
    Node* third = engine.root().createChild("Third");
    round.subscribe(second, [&] { round.unsubscribe(third); });
    round.subscribe(third, [&] { ++late; });
    round.raise();
    EXPECT_EQ(late, 0);
}

// Callbacks without an owner, as widgets and behaviours bind them: they last as long as the
// event, run in the order added, and a second one adds rather than replaces.
TEST(Event, UnownedCallbacksLastUntilCleared)
{
    Event<const QString&> event;
    QStringList heard;
    event.subscribe([&](const QString& s) { heard << "a" + s; });
    event.subscribe([&](const QString& s) { heard << "b" + s; });
    event.subscribe(Event<const QString&>::Callback()); // empty: ignored
    EXPECT_EQ(event.count(), 2);
    event.raise("1");
    EXPECT_EQ(heard, QStringList({"a1", "b1"}));
    event.unsubscribe(nullptr); // not an owner: nothing goes
    EXPECT_EQ(event.count(), 2);
    event.clear();
    event.raise("2");
    EXPECT_EQ(heard, QStringList({"a1", "b1"}));
    EXPECT_EQ(event.count(), 0);
}

// What a listener does to the event while it is being raised.
TEST(Event, ChangesDuringARaise)
{
    struct Case {
        const char* name;
        bool clearInFirst;      // the first listener clears the event
        bool addInFirst;        // the first listener adds another
        QStringList thisRound;  // who is called now
        QStringList nextRound;  // and on the next raise
    };
    const Case cases[] = {
        {"nothing changes", false, false, {"first", "second"}, {"first", "second"}},
        {"cleared: the rest is skipped", true, false, {"first"}, {}},
        {"added: waits for the next", false, true, {"first", "second"}, {"first", "second", "added"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Event<> event;
        QStringList log;
        bool changed = false;
        event.subscribe([&] {
            log << "first";
            if (changed)
                return;
            changed = true;
            if (c.clearInFirst)
                event.clear();
            if (c.addInFirst)
                event.subscribe([&] { log << "added"; });
        });
        event.subscribe([&] { log << "second"; });
        event.raise();
        EXPECT_EQ(log, c.thisRound);
        log.clear();
        event.raise();
        EXPECT_EQ(log, c.nextRound);
    }
}

TEST(Event, AThrowingListenerDoesNotStopTheOthersAndACopyStartsEmpty)
{
    Event<> event;
    int calls = 0;
    event.subscribe([] { throw std::runtime_error("listener broke"); });
    event.subscribe([&] { ++calls; });
    event.raise();
    EXPECT_EQ(calls, 1);

    const Event<> copy(event);
    EXPECT_EQ(copy.count(), 0);
    Event<> assigned;
    assigned = event;
    EXPECT_EQ(assigned.count(), 0);
    EXPECT_EQ(event.count(), 2);
}

TEST(Event, BeforeEachRunsAheadOfEveryListenerCalled)
{
    Engine engine;
    Event<> event;
    Node* gone = engine.root().createChild("Gone");
    int prepared = 0;
    std::vector<int> seen;
    event.subscribe([&] { seen.push_back(prepared); });
    event.subscribe(gone, [&] { seen.push_back(-1); });
    event.subscribe([&] { seen.push_back(prepared); });
    gone->destroy();
    engine.step(0.01);
    event.raiseEach([&] { ++prepared; });
    EXPECT_EQ(seen, std::vector<int>({1, 2})) << "the gone listener is not prepared for";
}

} // namespace
