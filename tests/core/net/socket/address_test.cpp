// The game server address and the schemes the socket accepts.
#include "core/net/game_socket.h"
#include "core/protocol/protocol_error.h"
#include "core/net/server_connection.h"
#include "engine/engine.h"
#include "tests/qt_print.h"
#include "tests/support/log_catcher.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace net::test {
namespace {

// Checks how ServerConnection turns a host setting into a game server address, which addresses are
// accepted, and what state a refused or replaced connection leaves behind. The host override, the
// environment variable and the current connection belong to the whole process, so the fixture
// points XDG_CONFIG_HOME at a temporary folder and clears the override before and after each test.
// Apart from the scheme test, which builds a GameSocket directly, the tests set a host or write
// the config file, then compare the resulting address, ask why it is refused, or create a
// connection from it.
class AddressTest : public ::testing::Test {
protected:
    // A config folder of this test's own, so parallel runs never share the file.
    void SetUp() override
    {
        ASSERT_TRUE(m_config.isValid());
        // Read before the variable is overwritten, since TearDown has no other source to restore
        // it from.
        m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        // Ends the test here if the config path does not follow the variable; otherwise
        // WriteConfigHost would write into the settings of whoever runs the tests.
        ASSERT_TRUE(ServerConnection::configFilePath().startsWith(m_config.path()));
        ServerConnection::setGameServerHost(QString());
    }
    void TearDown() override
    {
        ServerConnection::setGameServerHost(QString());
        // qgetenv gives an empty array both for an unset variable and for an empty one, so an
        // empty saved value is restored by removing the variable.
        if (m_savedConfigHome.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
    }
    static void WriteConfigHost(const QString& host)
    {
        QDir().mkpath(QFileInfo(ServerConnection::configFilePath()).absolutePath());
        QSettings config(ServerConnection::configFilePath(), QSettings::IniFormat);
        // The slash makes this the key host in the ini file's [server] section. The sync below
        // writes it out before the caller asks for the address again.
        config.setValue(QStringLiteral("server/host"), host);
        config.sync();
    }
    QTemporaryDir m_config;
    QByteArray m_savedConfigHome;
    engine::Engine m_engine;
};

TEST_F(AddressTest, TheHostSettingBecomesTheSecureGameServerAddress)
{
    struct Case {
        QString host;
        QString address;
    };
    const Case cases[] = {
        {QStringLiteral("game.example.vn"), QStringLiteral("wss://game.example.vn/ws/gameServer")},
        {QStringLiteral("game.example.vn:8443"), QStringLiteral("wss://game.example.vn:8443/ws/gameServer")},
        {QStringLiteral("  10.1.2.3 "), QStringLiteral("wss://10.1.2.3/ws/gameServer")},
        {QStringLiteral("ws://127.0.0.1:8765/ws/gameServer"), QStringLiteral("ws://127.0.0.1:8765/ws/gameServer")},
        {QStringLiteral("wss://other.example.vn/custom"), QStringLiteral("wss://other.example.vn/custom")},
        {QStringLiteral("evil.example.vn/steal?x"), QString()},
        {QStringLiteral("user@evil.example.vn"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host.toStdString());
        ServerConnection::setGameServerHost(c.host);
        EXPECT_EQ(ServerConnection::gameServerAddress().toString(), c.address);
    }
}

// Adds one source at a time: first neither, then the file, then the override while the file still
// holds its host. The address has already been asked for once when the file is written, so a value
// cached by that first call would fail here.
TEST_F(AddressTest, TheCommandLineBeatsTheConfigFileWhichBeatsTheLocalDemo)
{
    EXPECT_EQ(ServerConnection::gameServerAddress().toString(), QStringLiteral("ws://127.0.0.1:8765/ws/gameServer"));
    WriteConfigHost(QStringLiteral("from-file.example.vn"));
    EXPECT_EQ(ServerConnection::gameServerHost(), QStringLiteral("from-file.example.vn"));
    EXPECT_EQ(ServerConnection::gameServerAddress().toString(), QStringLiteral("wss://from-file.example.vn/ws/gameServer"));
    ServerConnection::setGameServerHost(QStringLiteral("from-command-line.example.vn"));
    EXPECT_EQ(ServerConnection::gameServerAddress().toString(),
              QStringLiteral("wss://from-command-line.example.vn/ws/gameServer"));
}

TEST_F(AddressTest, OnlyWsAndWssAreAccepted)
{
    struct Case {
        QString address;
        const char* error; // empty: accepted
    };
    // An address without a scheme is reported with nothing after the colon, while an empty address
    // has a message of its own.
    const Case cases[] = {
        {QStringLiteral("ws://127.0.0.1:1/ws/gameServer"), ""},
        {QStringLiteral("wss://localhost:1/ws/gameServer"), ""},
        {QStringLiteral("http://localhost/ws/gameServer"), "Unsupported protocol: http"},
        {QStringLiteral("https://localhost/ws/gameServer"), "Unsupported protocol: https"},
        {QStringLiteral("ftp://localhost/"), "Unsupported protocol: ftp"},
        {QStringLiteral("localhost/ws/gameServer"), "Unsupported protocol: "},
        {QString(), "Not a game server address: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        try {
            // Building the socket checks the scheme but opens nothing, so no server is needed at
            // these addresses. Both ways out compare against the expected error: a refused address
            // that does not throw fails on the first check, and an accepted one that throws fails
            // in the handler.
            GameSocket socket{QUrl(c.address)};
            EXPECT_STREQ(c.error, "");
            EXPECT_FALSE(socket.IsOpen());
        } catch (const protocol::ProtocolError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

// Plain ws carries the password in the clear: only to this machine (the demo server, tests).
TEST_F(AddressTest, PlainWsIsOnlyForThisMachine)
{
    struct Case {
        QString setting;
        const char* refusal; // a fragment of the reason; empty: used
    };
    const Case cases[] = {
        {QStringLiteral("ws://127.0.0.1:8765/ws/gameServer"), ""},
        {QStringLiteral("ws://127.5.6.7:1/ws/gameServer"), ""},
        {QStringLiteral("ws://[::1]:8765/ws/gameServer"), ""},
        {QStringLiteral("ws://localhost:8765/ws/gameServer"), ""},
        {QStringLiteral("ws://LOCALHOST/ws/gameServer"), ""},
        {QStringLiteral("wss://game.example.vn/ws/gameServer"), ""},
        {QStringLiteral("wss://10.1.2.3:8443/ws/gameServer"), ""},
        {QStringLiteral("game.example.vn"), ""},
        {QStringLiteral("ws://game.example.vn/ws/gameServer"), "plain ws is for this machine only"},
        {QStringLiteral("ws://10.0.0.5:8765/ws/gameServer"), "plain ws is for this machine only"},
        {QStringLiteral("ws://192.168.1.20/ws/gameServer"), "plain ws is for this machine only"},
        {QStringLiteral("ws://0.0.0.0:8765/ws/gameServer"), "plain ws is for this machine only"},
        {QStringLiteral("ws://[2001:db8::1]/ws/gameServer"), "plain ws is for this machine only"},
        {QStringLiteral("ws://localhost.example.vn/ws/gameServer"), "plain ws is for this machine only"},
        {QStringLiteral("ws://127.0.0.1.example.vn/ws/gameServer"), "plain ws is for this machine only"},
        {QStringLiteral("http://localhost/ws/gameServer"), "unsupported protocol: http"},
        {QStringLiteral("evil.example.vn/steal?x"), "not a game server address"},
        {QStringLiteral("ws:///ws/gameServer"), "not a game server address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting.toStdString());
        ServerConnection::setGameServerHost(c.setting);
        // The setting is turned into an address first, so one that cannot be completed arrives
        // here empty and is reported as not being a game server address.
        const QString why = ServerConnection::whyRefused(ServerConnection::gameServerAddress());
        // The empty case needs its own branch: any string contains the empty string, so the check
        // below would pass whatever the reason was.
        if (*c.refusal == '\0')
            EXPECT_TRUE(why.isEmpty()) << why.toStdString();
        else
            EXPECT_TRUE(why.contains(QString::fromLatin1(c.refusal))) << why.toStdString();
    }
}

TEST_F(AddressTest, APlainWsAddressOfAnotherMachineIsNotConnectedAndSaysWhy)
{
    testsupport::LogCatcher log;
    ServerConnection::setGameServerHost(QStringLiteral("ws://game.example.vn/ws/gameServer"));
    try {
        ServerConnection::CreateConnection();
        // Does not end the test, so the checks on the state left behind still run.
        ADD_FAILURE() << "connected over plain ws to another machine";
    } catch (const protocol::ProtocolError& e) {
        EXPECT_NE(std::string(e.what()).find("plain ws is for this machine only"), std::string::npos) << e.what();
    }
    // The refusal must leave no half-made connection: neither a current object nor the connected
    // flag.
    EXPECT_EQ(ServerConnection::Current(), nullptr);
    EXPECT_FALSE(ServerConnection::connected());
    EXPECT_TRUE(log.contains(QStringLiteral("game server refused: plain ws"))) << log.text();
    // With no shell the player's error only reaches the log; ui tests see the dialog.
    EXPECT_TRUE(log.contains(ServerConnection::kRefusedAddressText)) << log.text();
}

TEST_F(AddressTest, AConnectionOnABadAddressIsNotCreated)
{
    ServerConnection::setGameServerHost(QStringLiteral("http://localhost/ws/gameServer"));
    EXPECT_THROW(ServerConnection::CreateConnection(), protocol::ProtocolError);
    EXPECT_EQ(ServerConnection::Current(), nullptr);
    EXPECT_FALSE(ServerConnection::connected());
}

TEST_F(AddressTest, TheLobbyReusesTheConnectionWhileConnectedIsSet)
{
    ServerConnection::setGameServerHost(QStringLiteral("ws://127.0.0.1:1/ws/gameServer"));
    ServerConnection* first = ServerConnection::CreateConnection();
    // The flag is set as soon as the connection is created; the test has not waited for the socket
    // to open.
    EXPECT_TRUE(ServerConnection::connected());
    EXPECT_EQ(ServerConnection::Current(), first);
    // Clearing the flag also retires the socket of the current connection, and the next
    // CreateConnection must then hand out one that is not retired. The first pointer is not used
    // again after that call.
    ServerConnection::setConnected(false);
    EXPECT_TRUE(first->GetSocket().IsRetired());
    ServerConnection* second = ServerConnection::CreateConnection();
    EXPECT_FALSE(second->GetSocket().IsRetired());
    EXPECT_FALSE(second->GetSocket().Tables().HasLasting(QStringLiteral("146")));
    // TearDown clears the host but not the connection, so the test drops it here before the next
    // one runs.
    ServerConnection::Reset();
    EXPECT_EQ(ServerConnection::Current(), nullptr);
    EXPECT_FALSE(ServerConnection::connected());
}

} // namespace
} // namespace net::test
