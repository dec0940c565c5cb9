// The main-thread dispatcher on the engine's frame clock.
#include "core/net/loom.h"
#include "engine/engine.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QThread>
#include <stdexcept>
#include <thread>

namespace net::test {
namespace {

// Checks when and in what order Loom runs queued actions, using an engine whose clock moves only
// when a test calls step(). Actions may be queued from the main thread, a worker or another
// action, and they append to m_log as they run. Queueing runs nothing by itself; the next step()
// runs what is due, so each test queues, steps and then compares the log.
class LoomTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(Loom::Current(), nullptr); }
    engine::Engine m_engine;
    QStringList m_log;
};

TEST_F(LoomTest, ActionsFromAWorkerThreadRunOnTheNextFrameInOrder)
{
    Qt::HANDLE mainThread = QThread::currentThreadId();
    QList<bool> onMain;
    std::thread worker([&] {
        // The name is copied into the action because the loop variable is gone by the time the
        // action runs; the log and the list outlive the step and can be held by reference.
        for (const char* name : {"a", "b", "c"})
            Loom::QueueOnMainThread([&, name] {
                m_log << name;
                onMain << (QThread::currentThreadId() == mainThread);
            });
    });
    // Joining first means that all three actions are queued before the log is looked at, with no
    // race on it.
    worker.join();
    EXPECT_TRUE(m_log.isEmpty());
    m_engine.step(0.016);
    EXPECT_EQ(m_log, QStringList({"a", "b", "c"}));
    EXPECT_EQ(onMain, QList<bool>({true, true, true}));
}

TEST_F(LoomTest, AnActionQueuedByAnActionWaitsForTheNextFrame)
{
    Loom::QueueOnMainThread([&] {
        m_log << "first";
        Loom::QueueOnMainThread([&] { m_log << "second"; });
    });
    m_engine.step(0.016);
    // A queue drained until empty would already show "second" here, and an action that requeues
    // itself would then never let the frame end.
    EXPECT_EQ(m_log, QStringList({"first"}));
    m_engine.step(0.016);
    EXPECT_EQ(m_log, QStringList({"first", "second"}));
}

struct DelayCase {
    const char* name;
    double queuedAt;
    double delay;
    double frame;    // length of every frame after queueing
    int runsOnFrame; // 1-based
};

// LoomTest is a plain fixture, so the parameter support is added through a second base.
class LoomDelayTest : public LoomTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(LoomDelayTest, RunsOnTheFirstFrameWhoseTimeHasPassedTheDelay)
{
    const DelayCase& c = GetParam();
    m_engine.step(c.queuedAt); // the engine's time is now c.queuedAt, as of this frame
    int ranOn = 0;
    int frame = 0;
    // The action notes the frame being stepped. Had it run at once, inside this call, it would
    // note 0 and fail the test.
    Loom::QueueOnMainThread([&] { ranOn = frame; }, c.delay);
    // Three spare frames let a late action report the frame it really ran on.
    while (frame < c.runsOnFrame + 3 && ranOn == 0) {
        ++frame;
        m_engine.step(c.frame);
    }
    EXPECT_EQ(ranOn, c.runsOnFrame);
}

// In the first case the action is due at 10.5, nominally the fifth frame of 0.1 after 10.0. In the
// second it is due at 1.25, just when the first frame arrives, so an equal time counts as passed.
// A negative delay still waits for a frame.
INSTANTIATE_TEST_SUITE_P(Delays, LoomDelayTest,
                         ::testing::Values(DelayCase{"HalfSecondAtTen", 10.0, 0.5, 0.1, 5},
                                           DelayCase{"ExactlyOnTheFrame", 1.0, 0.25, 0.25, 1},
                                           DelayCase{"NegativeRunsNextFrame", 3.0, -2.0, 0.016, 1},
                                           DelayCase{"TinyRunsNextFrame", 3.0, 0.001, 0.016, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoomTest, DelayedActionsDueOnTheSameFrameRunInTheOrderQueued)
{
    Loom::QueueOnMainThread([&] { m_log << "later-queued-first"; }, 0.3);
    Loom::QueueOnMainThread([&] { m_log << "earlier-queued-second"; }, 0.2);
    Loom::QueueOnMainThread([&] { m_log << "now"; });
    m_engine.step(0.5);
    // Both delays are over after 0.5, and the one due at 0.3 still runs first because it was
    // queued first. The undelayed action goes ahead of them although it was queued last.
    EXPECT_EQ(m_log, QStringList({"now", "later-queued-first", "earlier-queued-second"}));
}

TEST_F(LoomTest, AFailingActionDoesNotTakeItsNeighboursDown)
{
    Loom::QueueOnMainThread([&] { m_log << "one"; });
    Loom::QueueOnMainThread([&] {
        m_log << "two";
        throw std::runtime_error("a handler that fails");
    });
    Loom::QueueOnMainThread([&] { m_log << "three"; });
    // An int is thrown here, so catching only std::exception would not be enough, and the delayed
    // actions need the same protection as the immediate ones.
    Loom::QueueOnMainThread([&] { throw 42; }, 0.01);
    Loom::QueueOnMainThread([&] { m_log << "delayed"; }, 0.01);
    m_engine.step(0.016);
    EXPECT_EQ(m_log, QStringList({"one", "two", "three", "delayed"}));
    EXPECT_EQ(Loom::PendingCount(), 0);
}

TEST_F(LoomTest, RunAsyncRunsOffTheMainThreadAndQueuesBack)
{
    Qt::HANDLE mainThread = QThread::currentThreadId();
    // Atomic because the worker writes it; `back` is written on the main thread only, inside
    // step().
    std::atomic<bool> offMain{false};
    bool back = false;
    Loom::RunAsync([&] {
        offMain = QThread::currentThreadId() != mainThread;
        Loom::QueueOnMainThread([&] { back = true; });
    });
    // The bound makes a lost action fail the test instead of hanging it.
    for (int i = 0; i < 2000 && !back; ++i) {
        m_engine.step(0.016);
        if (!back)
            QThread::usleep(500);
    }
    EXPECT_TRUE(back);
    EXPECT_TRUE(offMain);
}

} // namespace
} // namespace net::test
