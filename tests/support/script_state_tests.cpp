// Routing and waiting of the script alone, without sockets.
#include "tools/scripted_server/script_state.h"
#include "tools/scripted_server/scripted_server.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <thread>

namespace testsupport {
namespace {

// Calls ScriptState directly on the test thread; the server is never started and exists only
// because a Session needs one to be built.
class ScriptStateTest : public ::testing::Test
{
protected:
    // The handler keeps its own copy of the name but points back at the fixture, so it may run
    // only while the fixture lives.
    Handler marking(const QString& name)
    {
        return [this, name](const ReceivedFrame&, Session&) { m_ran.append(name); };
    }

    // Routes a frame of this code and runs whatever answers it; returns who did.
    QString deliver(quint16 code)
    {
        const ReceivedFrame frame{1, code, {}};
        // Comparing sizes keeps a name left by an earlier delivery from being reported again.
        // "nobody" therefore covers both a frame that got no handler and a handler that recorded
        // nothing.
        const qsizetype before = m_ran.size();
        if (const Handler handler = m_state.route(frame)) {
            Session session(m_unstarted, 1);
            handler(frame, session);
        }
        return m_ran.size() > before ? m_ran.last() : QStringLiteral("nobody");
    }

    ScriptState m_state;
    ScriptedServer m_unstarted;
    QStringList m_ran;
};

TEST_F(ScriptStateTest, ExpectationsAreMetInOrderAndOthersFail)
{
    m_state.addExpectation(1, marking("first"));
    m_state.addExpectation(2, marking("second"));

    // Code 2 is scripted but not next, so the frame fails and uses up neither expectation; both
    // can still be met in order below.
    EXPECT_EQ(deliver(2), "nobody");
    ASSERT_EQ(m_state.failures().size(), 1);
    EXPECT_TRUE(m_state.failures().first().contains("unexpected frame 2")) << m_state.failures().first().toStdString();
    EXPECT_TRUE(m_state.failures().first().contains("expected 1 next"));
    EXPECT_EQ(m_state.pendingExpectations(), 2);

    EXPECT_EQ(deliver(1), "first");
    EXPECT_EQ(deliver(2), "second");
    EXPECT_EQ(m_state.pendingExpectations(), 0);
    EXPECT_EQ(m_state.failures().size(), 1);
}

TEST_F(ScriptStateTest, LastingRulesAnswerBetweenExpectations)
{
    m_state.setRule(5, marking("rule"));
    m_state.addExpectation(5, marking("once"));
    m_state.addExpectation(6, marking("six"));

    // With a rule and an expectation for the same code, the expectation at the head of the queue
    // wins and is used up. The next 5 then falls to the rule, although 6 is still awaited.
    EXPECT_EQ(deliver(5), "once");
    EXPECT_EQ(deliver(5), "rule");
    EXPECT_EQ(deliver(6), "six");
    EXPECT_EQ(deliver(5), "rule");
    m_state.removeRule(5);
    EXPECT_EQ(deliver(5), "nobody");
    EXPECT_EQ(m_state.failures().size(), 1);
}

TEST_F(ScriptStateTest, ARuleLaidOverAnotherHandsOnWhatItDoesNotTake)
{
    EXPECT_FALSE(m_state.rule(7));
    m_state.setRule(7, marking("first"));
    // The earlier handler has to be fetched before setRule() replaces it; the new rule can reach
    // it only through this captured copy.
    const Handler before = m_state.rule(7);
    ASSERT_TRUE(before);
    m_state.setRule(7, [this, before](const ReceivedFrame& frame, Session& session) {
        m_ran.append(QStringLiteral("over"));
        before(frame, session);
    });
    // deliver() reports the last name recorded, so it says "first" although "over" ran before it.
    EXPECT_EQ(deliver(7), QStringLiteral("first"));
    EXPECT_EQ(m_ran, QStringList({"over", "first"}));
    m_state.removeRule(7);
    EXPECT_FALSE(m_state.rule(7));
}

TEST_F(ScriptStateTest, FallbackAnswersOnlyWhileNothingIsExpected)
{
    m_state.setFallback(marking("fallback"));
    EXPECT_EQ(deliver(9), "fallback");
    m_state.addExpectation(1, marking("one"));
    // One pending expectation is enough to shut out the fallback, so this 9 is the single failure
    // counted at the end.
    EXPECT_EQ(deliver(9), "nobody");
    EXPECT_EQ(deliver(1), "one");
    EXPECT_EQ(deliver(9), "fallback");
    EXPECT_EQ(m_state.failures().size(), 1);
}

TEST_F(ScriptStateTest, NothingScriptedIsAFailure)
{
    EXPECT_EQ(deliver(3), "nobody");
    ASSERT_EQ(m_state.failures().size(), 1);
    EXPECT_TRUE(m_state.failures().first().contains("nothing expected"));
}

TEST_F(ScriptStateTest, EmptyExpectationHandlerJustConsumes)
{
    m_state.addExpectation(4, {});
    // An empty handler records nothing, hence "nobody"; the emptied queue and the absence of
    // failures show that the frame was matched all the same.
    EXPECT_EQ(deliver(4), "nobody");
    EXPECT_EQ(m_state.pendingExpectations(), 0);
    EXPECT_TRUE(m_state.failures().isEmpty());
}

TEST_F(ScriptStateTest, TakeFrameHandsOutEachFrameOnceOldestFirst)
{
    m_state.recordFrame({1, 7, "a"});
    m_state.recordFrame({1, 8, "b"});
    m_state.recordFrame({2, 7, "c"});

    // Taking by code steps over the 8 recorded between the two 7s, and taking leaves the full
    // record of three frames as it was.
    EXPECT_EQ(m_state.takeFrame(7)->bytes, "a");
    EXPECT_EQ(m_state.takeFrame(7)->bytes, "c");
    EXPECT_FALSE(m_state.takeFrame(7));
    EXPECT_EQ(m_state.takeFrame(8)->clientId, 1u);
    EXPECT_EQ(m_state.frames().size(), 3);
}

TEST_F(ScriptStateTest, WaitForFrameWakesWhenAnotherThreadRecords)
{
    std::thread recorder([this] {
        // The delay makes it likely that the main thread is already waiting when the frame is
        // recorded.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        m_state.recordFrame({3, 12, "late"});
    });
    const auto frame = m_state.waitForFrame(12, 5000);
    // Joined before the assertion, because a failed ASSERT returns at once and destroying a
    // joinable std::thread ends the process.
    recorder.join();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->bytes, "late");
    EXPECT_EQ(frame->clientId, 3u);
}

TEST_F(ScriptStateTest, WaitsTimeOut)
{
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(m_state.waitForFrame(12, 40));
    EXPECT_FALSE(m_state.waitForConnections(1, 40));
    // Two waits of 40 ms should take about 80; the bound of 75 leaves room for timer rounding.
    EXPECT_GE(timer.elapsed(), 75);
}

TEST_F(ScriptStateTest, ConnectionCountIsExact)
{
    m_state.connectionOpened("/a");
    m_state.connectionOpened("/b");
    // Waiting for one connection fails while two are open, since the count must match exactly. A
    // timeout of 0 only checks the present state.
    EXPECT_FALSE(m_state.waitForConnections(1, 0));
    EXPECT_TRUE(m_state.waitForConnections(2, 0));
    m_state.connectionClosed();
    m_state.connectionClosed();
    // A third close after two opens leaves the count at 0, not -1, and closing takes nothing from
    // the accepted total or the paths.
    m_state.connectionClosed();
    EXPECT_EQ(m_state.connectionCount(), 0);
    EXPECT_EQ(m_state.acceptedCount(), 2);
    EXPECT_EQ(m_state.requestPaths(), QStringList({"/a", "/b"}));
}

} // namespace
} // namespace testsupport
