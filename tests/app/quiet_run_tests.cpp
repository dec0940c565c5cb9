// A newcomer's first run: the demo server and the client, started as the README's command
// starts them, the client driven by a script from the lobby ("Chơi ngay") to a Tiến lên table
// and back. The run ends well and its log holds no line a player would take for an error; what
// the desktop lacks (a sound output, a social network) is said once.
#include "tests/qt_print.h"
#include "tools/scripted_server/pump_until.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Words of a line that reports a fault, whoever wrote it (the client, Qt, the sanitizers).
const QRegularExpression kErrorLike(
    QStringLiteral("error|fail|cannot|can't|could not|couldn't|not found|refused|invalid|unable|denied|timed out|"
                   "warning|no audio device|pulseaudio|no handler|^qt\\.|^QObject"),
    QRegularExpression::CaseInsensitiveOption);

// Lines said once on purpose, though they name something missing.
const QStringList kToldOnce = {
    QStringLiteral("social login: not available on the desktop"),
    QStringLiteral("no sound output on this machine"),
};

const char* const kScript = R"(# Chơi ngay, a Tiến lên table, back to the lobby.
wait Lobby/LobbyScreen/Layer2/BottomBar/LoginGroup/PlayNow 60
click Lobby/LobbyScreen/Layer2/BottomBar/LoginGroup/PlayNow
# The Tài xỉu window opens at the login; the header shows the player once the profile came.
wait LoadingControl/MiniGames/TaiXiuWindow 60
wait Lobby/LobbyScreen/Layer0/TopBar/Header/Name 60
click Lobby/LobbyScreen/Layer1/GameList/Game_tlmn
wait TableList/TabList/Bet0 60
# The bet buttons take presses once the list's transition is over.
wait 2.5
click TableList/TabList/Bet0
wait TLMN/LeaveButton 60
wait 1
click TLMN/LeaveButton
wait TableList/TopBar/Back 60
wait 1
click TableList/TopBar/Back
wait Lobby/LobbyScreen/Layer1/GameList/Game_tlmn 60
wait 1
quit
)";

struct Demo {
    QProcess process;
    QString server;
    QString web;
};

// The demo server on free ports; false when it does not say where it listens.
bool startDemo(Demo& demo)
{
    demo.process.start(QStringLiteral(PORTAL_DEMO_SERVER_PATH), {"--port", "0", "--web-port", "0"});
    if (!demo.process.waitForStarted(10000))
        return false;
    QString output;
    const QRegularExpression listening(QStringLiteral("listening on (ws://\\S+)\\n"));
    const QRegularExpression serving(QStringLiteral("serving files on (http://\\S+)/\\n"));
    testsupport::pumpUntil(
        [&] {
            output += QString::fromUtf8(demo.process.readAllStandardOutput());
            return serving.match(output).hasMatch() || demo.process.state() == QProcess::NotRunning;
        },
        20000);
    demo.server = listening.match(output).captured(1);
    demo.web = serving.match(output).captured(1);
    return !demo.server.isEmpty() && !demo.web.isEmpty();
}

TEST(QuietRun, FromTheLobbyToATableAndBackLogsNoErrorLikeLine)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QDir(home.path()).mkpath(QStringLiteral("config"));
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile script(home.filePath(QStringLiteral("round.txt")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(kScript);
    script.close();

    Demo demo;
    ASSERT_TRUE(startDemo(demo)) << demo.process.readAllStandardError().toStdString();

    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    // What a release build writes: its debug lines are off.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    client.setProcessEnvironment(env);
    client.start(QStringLiteral(PORTAL_CLIENT_PATH),
                 {"--server", demo.server, "--game-data", demo.web + "/gamedata/", "--script", script.fileName()});
    ASSERT_TRUE(client.waitForStarted(10000));
    const bool ended = client.waitForFinished(240000);
    const QString log = QString::fromUtf8(client.readAllStandardError() + client.readAllStandardOutput());
    demo.process.terminate();
    demo.process.waitForFinished(10000);
    ASSERT_TRUE(ended) << log.toStdString();
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(client.exitCode(), 0) << log.toStdString();

    const QStringList lines = log.split(u'\n', Qt::SkipEmptyParts);
    QStringList faults;
    for (const QString& line : lines)
        if (kErrorLike.match(line).hasMatch())
            faults.append(line);
    EXPECT_EQ(faults, QStringList()) << log.toStdString();
    for (const QString& told : kToldOnce)
        EXPECT_LE(lines.filter(told).size(), 1) << told.toStdString();
    EXPECT_EQ(lines.filter(kToldOnce.first()).size(), 1) << log.toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("========")).size(), 0) << log.toStdString();
}

} // namespace
