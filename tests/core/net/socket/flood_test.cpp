// A server that sends faster than the main thread takes frames up: up to the bound every frame
// arrives; past it the connection is given up and the rest are dropped.
#include "core/net/connection_end.h"
#include "core/net/frame_dispatcher.h"
#include "core/net/game_socket.h"
#include "core/net/loom.h"
#include "core/net/server_connection.h"
#include "core/protocol/out_packet.h"
#include "tests/core/net/socket/socket_harness.h"
#include "tests/qt_print.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/pump_until.h"

#include <QtEndian>

namespace net::test {
namespace {

using testsupport::frameWithCode;

constexpr quint16 kLogin = 302;

// A push whose body starts with its index and is padded to `size` bytes in all.
QByteArray Numbered(int index, qsizetype size)
{
    QByteArray body(size - 2, 'x');
    qToBigEndian<qint32>(index, body.data());
    return frameWithCode(kLogin, body);
}

struct Flood {
    const char* name;
    qsizetype frameSize;
    // The most frames of that size that may wait for the main thread.
    int bound;
};

const Flood kFloods[] = {
    {"small frames, up to the frame bound", 8, int(FrameDispatcher::kMaxWaitingFrames)},
    {"large frames, up to the byte bound", (1 << 20) - 16,
     int(FrameDispatcher::kMaxWaitingBytes / ((1 << 20) - 16))},
};

class FloodTest : public SocketTest {
protected:
    // Connects with a lasting handler that records the index of every push it is called with.
    void connectRecording()
    {
        ASSERT_TRUE(connect());
        m_seen.clear();
        ServerConnection::Current()->AddPersistentHandler(
            protocol::OutPacket::HeaderOnly(QStringLiteral("LOGIN")),
            [this](protocol::InPacket& p) { m_seen.append(p.ReadInt()); }, QString());
        // Nothing of the connection's own start is left in the queue.
        StepFrames(m_engine, 2);
        ASSERT_EQ(Loom::PendingCount(), 0);
    }

    // Sends `count` pushes while the main thread does not run its queue.
    void flood(const Flood& f, int count)
    {
        for (int i = 0; i < count; ++i)
            server().push(Numbered(i, f.frameSize));
    }

    void expectAllInOrder(int count)
    {
        ASSERT_EQ(m_seen.size(), count);
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(m_seen[i], i);
    }

    QList<int> m_seen;
};

TEST_P(FloodTest, UpToTheBoundEveryFrameArrivesInOrder)
{
    for (const Flood& f : kFloods) {
        SCOPED_TRACE(f.name);
        resetShell();
        connectRecording();
        flood(f, f.bound);
        // All received and waiting, none run yet.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return Loom::PendingCount() >= f.bound; }, 30000));
        EXPECT_TRUE(m_seen.isEmpty());
        ASSERT_TRUE(StepUntil(m_engine, [&] { return m_seen.size() >= f.bound; }));
        expectAllInOrder(f.bound);
        EXPECT_TRUE(ServerConnection::connected());
        EXPECT_EQ(server().connectionCount(), 1);
        // The backlog was given back: the connection takes as many again.
        flood(f, f.bound);
        ASSERT_TRUE(StepUntil(m_engine, [&] { return m_seen.size() >= 2 * f.bound; }, 30000));
        EXPECT_TRUE(ServerConnection::connected());
        EXPECT_EQ(m_shell->disconnectPanels, 0);
        ServerConnection::Reset();
        StepFrames(m_engine, 2);
    }
}

TEST_P(FloodTest, PastTheBoundTheConnectionIsGivenUpAndTheRestDropped)
{
    for (const Flood& f : kFloods) {
        SCOPED_TRACE(f.name);
        resetShell();
        connectRecording();
        const int sent = f.bound + 50;
        flood(f, sent);
        // The client leaves while the main thread still has not run a frame.
        ASSERT_TRUE(server().pumpForConnections(0, 10000));
        EXPECT_TRUE(m_seen.isEmpty());
        // The frames up to the bound and the step that gives the connection up; nothing more.
        EXPECT_LE(Loom::PendingCount(), f.bound + 1);
        ASSERT_TRUE(StepUntil(m_engine, [&] { return m_shell->disconnectPanels > 0; }));
        EXPECT_FALSE(ServerConnection::connected());
        EXPECT_EQ(m_shell->disconnectTexts, QStringList{kConnectionLostText});
        // Those queued before the bound was passed still ran, in order.
        expectAllInOrder(f.bound);
        Settle(m_engine);
        EXPECT_EQ(m_shell->disconnectPanels, 1);
        EXPECT_EQ(m_seen.size(), f.bound);
        ServerConnection::Reset();
        StepFrames(m_engine, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Transports, FloodTest, ::testing::Values(Transport::Plain, Transport::Tls), TransportName);

} // namespace
} // namespace net::test
