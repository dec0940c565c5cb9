// "NotInRoom" end to end: the refused request, the path question it sends, and the path shown,
// over a real socket to the scripted server, plain and TLS.
#include "core/protocol/command_table.h"
#include "core/net/game_socket.h"
#include "core/protocol/out_packet.h"
#include "core/net/server_connection.h"
#include "tests/support/shell_world.h"
#include "tests/support/test_data.h"
#include "tools/scripted_server/scripted_server.h"

#include <gtest/gtest.h>


namespace net::uitest {

using testsupport::LogCatcher;
using testsupport::ShellWorld;
using testsupport::Shown;
using testsupport::shownDialogs;
namespace {

// The reply frame of "GET_CURRENT_PATH" with `count` declared and the entries given.
QByteArray pathReply(int count, const QList<QStringList>& entries)
{
    // The count is written as given and not taken from the entries, so a test can declare more
    // than it sends. Each entry is three strings: type, id and name. Only the name uses
    // WriteString, as it may hold Vietnamese letters.
    protocol::OutPacket reply(QStringLiteral("GET_CURRENT_PATH"));
    reply.WriteHeader();
    reply.WriteByte(0); // status: success
    reply.WriteByte(count);
    for (const QStringList& e : entries) {
        reply.WriteAsciiString(e[0]);
        reply.WriteAsciiString(e[1]);
        reply.WriteString(e[2]);
    }
    return reply.ToBytes();
}

// Same start as a path reply, but with status 1 and the error text where a success carries its
// fields.
QByteArray refusal(const char* command, const QString& text)
{
    protocol::OutPacket reply(QString::fromLatin1(command));
    reply.WriteHeader();
    reply.WriteByte(1);
    reply.WriteString(text);
    return reply.ToBytes();
}

// Counts over everything the server has received so far, so a repeated request shows up as 2.
int framesOf(const testsupport::ScriptedServer& server, quint16 code)
{
    int n = 0;
    for (const testsupport::ReceivedFrame& f : server.receivedFrames())
        n += f.code == code ? 1 : 0;
    return n;
}

// Runs each test twice, by the parameter: false for a plain socket, true for TLS. The server
// refuses the entry by script, while the path reply is pushed by the test when it is ready.
class NotInRoomTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        // Both handlers are set before connecting, so no request can arrive unscripted.
        m_server->on(ShellWorld::codeOf("ENTER_PLACE"), testsupport::replyWith(refusal("ENTER_PLACE", QStringLiteral("NotInRoom"))));
        // The path question is answered by the test itself, so that it can look in between.
        m_server->on(ShellWorld::codeOf("GET_CURRENT_PATH"), [](const testsupport::ReceivedFrame&, testsupport::Session&) {});
        ASSERT_TRUE(m_world.connect()) << m_server->errorString().toStdString();
    }

    void TearDown() override
    {
        // Problems noted on the server's side would not fail a test by themselves; they are
        // reported here.
        EXPECT_TRUE(m_server->failures().isEmpty()) << m_server->failures().join(u'\n').toStdString();
    }

    // Sends an entry request and returns once the server holds the path question that follows the
    // refusal. At that point the client is waiting, and the test decides what it receives next.
    void refuseEntry()
    {
        protocol::OutPacket request(QStringLiteral("ENTER_PLACE"));
        request.WriteHeader();
        request.WriteInt(3);
        // The handler only counts, so that the tests can tell whether a refused request was ever
        // treated as a success.
        ServerConnection::Current()->request(request.ToBytes(), [this](protocol::InPacket&) { ++m_entered; });
        ASSERT_TRUE(m_world.stepUntil([this] { return framesOf(*m_server, ShellWorld::codeOf("GET_CURRENT_PATH")) == 1; }));
    }

    // Must stay above m_server, which is initialised from it; members are built in the order they
    // are declared.
    ShellWorld m_world{testsupport::testServerOptions(GetParam())};
    testsupport::ScriptedServer* m_server = &m_world.server();
    int m_entered = 0;
};

TEST_P(NotInRoomTest, AsksThePathOnceAndShowsEachEntryEndingWithTheLast)
{
    refuseEntry();
    // The wait in refuseEntry ends at the first question; these extra frames give a second one
    // time to arrive and be counted.
    m_world.step(0.2);
    EXPECT_EQ(framesOf(*m_server, ShellWorld::codeOf("GET_CURRENT_PATH")), 1);
    EXPECT_TRUE(m_server->receivedFrames().last().body().isEmpty()) << "the question has no fields";
    EXPECT_TRUE(shownDialogs(m_world.shell()).isEmpty()) << "nothing is shown until the path arrives";
    EXPECT_EQ(m_entered, 0);

    // Two entries end in one open dialog, because each message replaces the text before it and the
    // table entry comes last.
    m_server->push(pathReply(2, {{"zone", "12", QStringLiteral("Tiến lên")}, {"table", "7", QStringLiteral("Bàn <b>7</b>")}}));
    // The tags in the name are kept here, unlike in an ordinary error text, where they are
    // stripped.
    const QString last = QStringLiteral("[NotInRoom] type = table|id= 7|name = Bàn <b>7</b>");
    ASSERT_TRUE(m_world.stepUntil([this, &last] { return m_world.shell().layout().errorText->text() == last; }));
    EXPECT_EQ(shownDialogs(m_world.shell()), (QList<Shown>{{QStringLiteral("error"), last}}));
    EXPECT_EQ(m_entered, 0) << "the refused request's handler never runs";
}

TEST_P(NotInRoomTest, AShortPathReplyKeepsTheEntriesReadBeforeIt)
{
    refuseEntry();
    // Installed after the refusal, so it holds only what is logged from the path reply onwards.
    LogCatcher log;
    // Three entries declared, one sent.
    m_server->push(pathReply(3, {{"zone", "12", QStringLiteral("Phỏm")}}));
    // Reading fails at the second entry, when the first has already been shown; that message has
    // to stay.
    const QString first = QStringLiteral("[NotInRoom] type = zone|id= 12|name = Phỏm");
    ASSERT_TRUE(m_world.stepUntil([this, &first] { return m_world.shell().layout().errorText->text() == first; }));
    // Leaves time for a late dialog or a dropped connection to appear before the checks that rule
    // them out.
    m_world.step(0.2);
    EXPECT_EQ(shownDialogs(m_world.shell()), (QList<Shown>{{QStringLiteral("error"), first}}));
    EXPECT_TRUE(ServerConnection::connected()) << "a short reply ends only its handler";
#ifndef NDEBUG
    EXPECT_TRUE(log.contains(QStringLiteral("short path reply")));
#endif
}

// The suffix names the transport, so a failure reads as Plain or Tls and not as a bare index.
INSTANTIATE_TEST_SUITE_P(Transports, NotInRoomTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Tls" : "Plain"; });

} // namespace
} // namespace net::uitest
