// The receive dispatch on its own, without a network: what a frame queues on the main thread.
#include "core/net/frame_dispatcher.h"
#include "core/net/loom.h"
#include "engine/engine.h"
#include "tests/core/protocol/byte_helpers.h"
#include "tests/core/net/socket/socket_harness.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

namespace net::test {
namespace {
using protocol::test::Bytes;

// Feeds hand-made byte frames straight into a FrameDispatcher and checks what they leave behind:
// handler calls, shell errors, waiting Loom actions and one-shot entries. Dispatch() stands for
// the receiving side and runs no handler itself; it queues work that m_engine.step() then runs.
// The dispatcher shares m_tables and m_state with the fixture, so a test can register handlers or
// retire the socket around it, and both must be declared before m_dispatcher, which is built from
// them. A frame opens with two code bytes, and its table key writes them side by side in decimal:
// 1, 46 gives "146".
class DispatchTest : public ::testing::Test {
protected:
    // The members are already built when SetUp runs, so this checks that a Loom exists once the
    // engine does.
    void SetUp() override { ASSERT_NE(Loom::Current(), nullptr); }

    engine::Engine m_engine;
    RecordingShell m_shell;
    std::shared_ptr<HandlerTables> m_tables = std::make_shared<HandlerTables>();
    std::shared_ptr<SocketState> m_state = std::make_shared<SocketState>();
    FrameDispatcher m_dispatcher{m_tables, m_state};
};

// Frames that cannot be read give the connection up and queue nothing; "146" has a one-shot
// handler (a reply with a status byte), "1175" a lasting one.
TEST_F(DispatchTest, UnreadableFramesQueueNothing)
{
    struct Case {
        const char* name;
        QByteArray frame;
    };
    // After the code comes a status byte, where 1 means an error, then a 16-bit big-endian count
    // of two-byte text units. The count 0, 2 promises two units, or four bytes, but only 0, 65
    // follow. 0xFF, 0xFF reads as -1, so a check against the upper end alone would let it through.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"one byte", Bytes({1})},
        {"reply without status", Bytes({1, 46})},
        {"error without text", Bytes({1, 46, 1})},
        {"error text count past the end", Bytes({1, 46, 1, 0, 2, 0, 65})},
        {"error text count of 32767 units", Bytes({1, 46, 0xFF, 0x7F, 0xFF})},
        {"error text negative count", Bytes({1, 46, 0xFF, 0xFF, 0xFF, 0, 65})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        m_tables->AddOneShot(QStringLiteral("146"), MakeHandlerEntry([&](protocol::InPacket&) { ++calls; }));
        QString failure;
        EXPECT_FALSE(m_dispatcher.Dispatch(c.frame, &failure));
        EXPECT_FALSE(failure.isEmpty());
        // A step would run anything that had been queued by mistake, so the checks after it cover
        // late effects too.
        m_engine.step(0.016);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(m_shell.errors.isEmpty());
        EXPECT_EQ(Loom::PendingCount(), 0);
    }
}

TEST_F(DispatchTest, ReadableFramesReachTheirHandlersInOrderOnTheNextFrame)
{
    QStringList seen;
    // The handler's first ReadByte() gives 4 for the frame 1, 46, 0, 4: the dispatcher has already
    // taken the status byte 0. A push has no status, so its handler starts right after the code.
    m_tables->AddOneShot(QStringLiteral("146"), MakeHandlerEntry([&](protocol::InPacket& p) { seen << "reply " + QString::number(p.ReadByte()); }));
    m_tables->SetLasting(QStringLiteral("1175"), MakeHandlerEntry([&](protocol::InPacket& p) { seen << "push " + QString::number(p.ReadByte()); }));
    QString failure;
    EXPECT_TRUE(m_dispatcher.Dispatch(Bytes({1, 175, 3}), &failure));
    EXPECT_TRUE(m_dispatcher.Dispatch(Bytes({1, 46, 0, 4}), &failure));
    EXPECT_TRUE(m_dispatcher.Dispatch(Bytes({1, 46, 0, 5}), &failure)); // no handler any more
    EXPECT_TRUE(m_dispatcher.Dispatch(Bytes({1, 175, 6}), &failure));
    EXPECT_TRUE(seen.isEmpty()); // nothing runs on the receiving thread
    m_engine.step(0.016);
    EXPECT_EQ(seen, QStringList({"push 3", "reply 4", "push 6"}));
}

// Past the bound a frame is refused before it touches the tables, and so is every later one,
// even once the main thread has caught up: the connection is being given up.
TEST_F(DispatchTest, PastTheWaitingBoundFramesAreRefusedAndLeaveTheTablesAlone)
{
    int pushes = 0;
    int replies = 0;
    m_tables->SetLasting(QStringLiteral("1175"), MakeHandlerEntry([&](protocol::InPacket&) { ++pushes; }));
    m_tables->AddOneShot(QStringLiteral("146"), MakeHandlerEntry([&](protocol::InPacket&) { ++replies; }));
    QString failure;
    // Each push is a bare two-byte code, so the number of frames reaches its bound while the bytes
    // stay few.
    for (qsizetype i = 0; i < FrameDispatcher::kMaxWaitingFrames; ++i)
        ASSERT_TRUE(m_dispatcher.Dispatch(Bytes({1, 175}), &failure));
    EXPECT_FALSE(m_dispatcher.Dispatch(Bytes({1, 46, 0}), &failure));
    EXPECT_FALSE(failure.isEmpty());
    // The refused reply has not used up its handler, and the pending count below shows that the
    // refusal queued nothing either.
    EXPECT_EQ(m_tables->WaitingOneShots(QStringLiteral("146")), 1);
    EXPECT_EQ(Loom::PendingCount(), FrameDispatcher::kMaxWaitingFrames);
    m_engine.step(0.016);
    EXPECT_EQ(pushes, FrameDispatcher::kMaxWaitingFrames);
    // The step above emptied the queue, so a bound that looked only at the current backlog would
    // accept this frame. The refusal has to last.
    EXPECT_FALSE(m_dispatcher.Dispatch(Bytes({1, 175}), &failure));
    EXPECT_FALSE(m_dispatcher.Dispatch(Bytes({1, 46, 0}), &failure));
    m_engine.step(0.016);
    EXPECT_EQ(pushes, FrameDispatcher::kMaxWaitingFrames);
    EXPECT_EQ(replies, 0);
}

// The match is exact: a change of case or a leading space leaves the text as it came, and an empty
// text stays empty.
TEST_F(DispatchTest, TheTwoServerCodesBecomeVietnameseOnlyAsWholeTexts)
{
    struct Case {
        QString server;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("NotEnoughAmount"), QStringLiteral("Bạn không đủ Gold.")},
        {QStringLiteral("NoSpinAvailable"), QStringLiteral("Số lượt quay của bạn đã hết.")},
        {QStringLiteral("notenoughamount"), QStringLiteral("notenoughamount")},
        {QStringLiteral(" NoSpinAvailable"), QStringLiteral(" NoSpinAvailable")},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameDispatcher::ReplaceServerCode(c.server), c.shown);
}

TEST_F(DispatchTest, ARetiredSocketsQueuedActionsDoNothing)
{
    int calls = 0;
    m_tables->AddOneShot(QStringLiteral("146"), MakeHandlerEntry([&](protocol::InPacket&) { ++calls; }));
    m_tables->SetLasting(QStringLiteral("1175"), MakeHandlerEntry([&](protocol::InPacket&) { ++calls; }));
    QString failure;
    EXPECT_TRUE(m_dispatcher.Dispatch(Bytes({1, 46, 0}), &failure));
    EXPECT_TRUE(m_dispatcher.Dispatch(Bytes({1, 175}), &failure));
    // The flag is set after both frames were accepted, so the queued actions must look at the
    // shared state when they run, not when they are queued.
    m_state->retired = true;
    m_engine.step(0.016);
    EXPECT_EQ(calls, 0);
    // Even the silence counter is left alone, so a late action of an old socket cannot disturb the
    // counter of its successor.
    EXPECT_TRUE(m_shell.silenceHistory.isEmpty());
}

} // namespace
} // namespace net::test
