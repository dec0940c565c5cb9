// A newcomer's first run: the demo server and the client, started as the README's command
// starts them, the client driven by a script from the lobby ("Chơi ngay") to a Tiến lên table
// and back. The run ends well and its log holds no line a player would take for an error; what
// the desktop lacks (a sound output, a social network) is said once.
#include "tests/qt_print.h"
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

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
# Closed as a newcomer closes it: a wait holds while a window lies over its node.
wait LoadingControl/MiniGames/TaiXiuWindow/BtnClose 60
click LoadingControl/MiniGames/TaiXiuWindow/BtnClose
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

TEST(QuietRun, FromTheLobbyToATableAndBackLogsNoErrorLikeLine)
{
    testsupport::DemoProgram demo(QStringLiteral(PORTAL_DEMO_SERVER_PATH));
    ASSERT_TRUE(demo.start()) << demo.output().toStdString();
    testsupport::ClientProgram client(QStringLiteral(PORTAL_CLIENT_PATH));
    ASSERT_TRUE(client.valid());
    const QString script = client.writeFile(QStringLiteral("round.txt"), kScript);
    ASSERT_FALSE(script.isEmpty());
    // What a release build writes: its debug lines are off.
    client.setEnv(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    const testsupport::ClientRun run = client.run(demo, script);
    const QString& log = run.log;
    EXPECT_TRUE(demo.stop().has_value()) << demo.output().toStdString();
    ASSERT_TRUE(run.ended) << log.toStdString();
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(run.exitCode, 0) << log.toStdString();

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
