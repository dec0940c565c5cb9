// ShowError, ShowQuestion and the shell that shows them.
#include "core/net/server_connection.h"
#include "core/services/shell_dialogs.h"
#include "core/net/shell_port.h"
#include "core/services/app_state.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "tests/support/shell_world.h"

#include <gtest/gtest.h>

namespace entry::test {

using net::ServerConnection;
using net::setShellPort;
using net::ShellPort;
using net::shellPort;

using testsupport::LogCatcher;
using testsupport::ShellWorld;
using testsupport::Shown;
using testsupport::shownDialogs;
namespace {

// Records the order of the shell calls, for what the real shell cannot be turned to: portrait.
class CallLog : public ShellPort {
public:
    // Makes itself the current shell port for as long as it lives. The destructor sets the port to
    // null and does not put an earlier one back, so two logs, or a log and a real shell, must not
    // overlap.
    explicit CallLog(bool landscapeLeft) : m_landscapeLeft(landscapeLeft) { setShellPort(this); }
    ~CallLog() override { setShellPort(nullptr); }

    // A fixed -1, the value that a stopped counter has on the real shell as well.
    double silenceCounter() const override { return -1; }
    void startSilenceCount() override {}
    void stopSilenceCount() override {}
    // The flag is written as 0 or 1, so hiding the spinner reads "showProcessing(0)".
    void showProcessing(bool on) override { calls << QStringLiteral("showProcessing(%1)").arg(int(on)); }
    void showError(const QString& text) override { calls << "showError(" + text + ")"; }
    void showError2(const QString& text) override { calls << "showError2(" + text + ")"; }
    void showDisconnectPanel(bool on) override { calls << QStringLiteral("showDisconnectPanel(%1)").arg(int(on)); }
    void setDisconnectText(const QString& text) override { calls << "setDisconnectText(" + text + ")"; }
    void hideLoadingCover() override { calls << QStringLiteral("hideLoadingCover"); }
    // Only the text is noted. The action is dropped, so nothing passed to this port is ever run.
    void showConfirmDialog(const QString& text, std::function<void()>) override { calls << "confirm(" + text + ")"; }
    void closeConfirmDialog() override {}
    void notEnoughChip(const QString& text) override { calls << "notEnoughChip(" + text + ")"; }
    void showQuestion(const QString& text, std::function<void()>) override { calls << "showQuestion(" + text + ")"; }
    bool isLandscapeLeft() const override { return m_landscapeLeft; }
    QString avatarLoadingSprite() const override { return {}; }
    QString avatarFallbackSprite() const override { return {}; }
    QString builtInAvatarSprite(int) const override { return {}; }

    // Holds the calls in the order they came, so comparing the whole list checks the order and
    // also that nothing else was logged.
    QStringList calls;

private:
    bool m_landscapeLeft;
};

// Runs all four combinations of orientation and disconnect flag against the log.
TEST(ShowErrorTest, HidesTheSpinnerThenPicksTheDialogOfTheOrientation)
{
    struct Row {
        bool landscapeLeft;
        bool disconnect;
        QStringList calls;
    };
    // With the flag off, the orientation picks the dialog: landscape-left gives showError,
    // anything else showError2. With the flag on, both orientations lead to the same panel.
    const QList<Row> rows = {
        {true, false, {"showProcessing(0)", "showError(Lỗi)"}},
        {false, false, {"showProcessing(0)", "showError2(Lỗi)"}},
        // The disconnect panel has its own text; the one passed is dropped.
        {true, true, {"showProcessing(0)", "showDisconnectPanel(1)"}},
        {false, true, {"showProcessing(0)", "showDisconnectPanel(1)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "landscape-left " << row.landscapeLeft << ", disconnect " << row.disconnect);
        // Made anew for each row: it registers itself here with an empty list and unregisters at
        // the end of the pass.
        CallLog log(row.landscapeLeft);
        Utils::ShowError(QStringLiteral("Lỗi"), row.disconnect);
        EXPECT_EQ(log.calls, row.calls);
    }
}

TEST(ShowErrorTest, OnTheShellOpensTheErrorDialogAndHidesTheSpinner)
{
    ShellWorld world;
    entry::LoadingControl& shell = world.shell();
    shell.showProcessing(true);
    // Without a second argument the call is an ordinary error, not a disconnect.
    Utils::ShowError(QStringLiteral("Phòng đã đầy"));
    EXPECT_FALSE(shell.layout().processing->activeSelf());
    // The whole list is compared, so the error must be the only thing showing; a spinner still
    // running would be a second entry.
    EXPECT_EQ(shownDialogs(shell), (QList<Shown>{{QStringLiteral("error"), QStringLiteral("Phòng đã đầy")}}));

    // A second error restarts the pop from nothing and shows the second text.
    world.step(0.3);
    // The pop has ended at full scale, so the zero below can only come from the second call.
    EXPECT_DOUBLE_EQ(shell.layout().errorPanel->scale().x(), 1.0);
    Utils::ShowError(QStringLiteral("Lỗi thứ hai"));
    EXPECT_DOUBLE_EQ(shell.layout().errorPanel->scale().x(), 0.0);
    EXPECT_EQ(shell.layout().errorText->text(), QStringLiteral("Lỗi thứ hai"));

    // Runs the button's action directly, without going through the input. The dialog gets 0.3 s to
    // close before the check.
    shell.layout().errorOk->invoke();
    world.step(0.3);
    EXPECT_TRUE(shownDialogs(shell).isEmpty());
}

TEST(ShowErrorTest, DisconnectShowsThePanelsOwnText)
{
    ShellWorld world;
    // The reason passed here must not reach the player: the list holds only the panel's fixed
    // text.
    Utils::ShowError(QStringLiteral("socket closed: 1006"), true);
    EXPECT_EQ(shownDialogs(world.shell()),
              (QList<Shown>{{QStringLiteral("disconnect"), QStringLiteral("Mất kết nối, vui lòng thử lại.")}}));
}

TEST(ShowErrorTest, WithoutAShellOnlyLogs)
{
    ShellWorld world;
    // The node goes away with the next frame, so one is stepped before the port is expected to be
    // null.
    world.shell().node()->destroy();
    world.step(1.0 / 60);
    ASSERT_EQ(shellPort(), nullptr);
    LogCatcher log;
    Utils::ShowError(QStringLiteral("Lỗi khi khởi động lại"));
    Utils::ShowError(QStringLiteral("mất kết nối"), true);
    // The action fails the test if it is ever called. The short step below gives a delayed call
    // the chance to show itself.
    Utils::ShowQuestion(QStringLiteral("Thoát?"), [] { FAIL() << "no dialog, so no answer"; });
    world.step(0.1);
#ifndef NDEBUG
    // Checked only in builds without NDEBUG. In the others the test still shows that all three
    // calls return without a shell and that the question's action is not run.
    EXPECT_TRUE(log.contains(QStringLiteral("Lỗi khi khởi động lại")));
    EXPECT_TRUE(log.contains(QStringLiteral("mất kết nối")));
    EXPECT_TRUE(log.contains(QStringLiteral("Thoát?")));
#endif
}

// The dialog has one text and one action, and a second question replaces both. After one press the
// first counter stays at 0 and the second is 1.
TEST(ShowQuestionTest, ItsButtonRunsOnlyTheLastAction)
{
    ShellWorld world;
    entry::LoadingControl& shell = world.shell();
    int first = 0;
    int second = 0;
    Utils::ShowQuestion(QStringLiteral("Câu một?"), [&first] { ++first; });
    Utils::ShowQuestion(QStringLiteral("Bạn có muốn thoát?"), [&second] { ++second; });
    EXPECT_EQ(shownDialogs(shell), (QList<Shown>{{QStringLiteral("question"), QStringLiteral("Bạn có muốn thoát?")}}));
    // The dialog is the action button's grandparent.
    EXPECT_EQ(shell.layout().questionButton->node()->parent()->parent(), shell.layout().questionDialog);

    world.step(0.3);
    shell.layout().questionButton->invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    shell.layout().questionClose->invoke();
    // No frame is stepped before this check, so the dialog has to be inactive as soon as the close
    // action returns.
    EXPECT_FALSE(shell.layout().questionDialog->activeSelf());
}

// Gives the first shell a counter value and an open dialog, then asks for another shell. Both
// marks must survive.
TEST(ShellTest, ASecondShellDestroysItselfAndTheFirstKeepsItsState)
{
    ShellWorld world;
    entry::LoadingControl* first = &world.shell();
    first->setSilenceCounter(4);
    Utils::ShowError(QStringLiteral("vẫn mở"));
    // create hands back the shell that already exists, so callers do not get a pointer to the one
    // about to go away.
    EXPECT_EQ(entry::LoadingControl::create(world.engine().root()), first);
    // Gives the extra shell time to be destroyed before the shells are counted.
    world.step(0.1);
    EXPECT_EQ(entry::LoadingControl::instance(), first);
    EXPECT_EQ(shellPort(), first);
    EXPECT_EQ(shownDialogs(*first), (QList<Shown>{{QStringLiteral("error"), QStringLiteral("vẫn mở")}}));
    // The counter went on from 4 during the step. A reset to 0 would have given about 0.1, and a
    // stopped counter -1.
    EXPECT_GT(first->silenceCounter(), 4);
    // Counts the shells among the root's children, since instance() alone would not reveal a
    // second one.
    int shells = 0;
    for (const auto& child : world.engine().root().children())
        shells += child->getComponent<entry::LoadingControl>() ? 1 : 0;
    EXPECT_EQ(shells, 1);
}

// The scene's nodes hang under the same root as the shell, so a load must neither remove the shell
// nor end up above it.
TEST(ShellTest, SurvivesSceneLoadsAndStaysOnTop)
{
    ShellWorld world;
    entry::LoadingControl* shell = &world.shell();
    world.loadScene(QStringLiteral("TableList"));
    EXPECT_EQ(entry::LoadingControl::instance(), shell);
    Utils::ShowError(QStringLiteral("trên cùng"));
    const auto& children = world.engine().root().children();
    // The last child of the root is the one on top, so the shell has to be at the end of the list
    // even after the scene has added its own nodes.
    EXPECT_EQ(children.back().get(), shell->node());
}

// Takes the counter through three stages: stopped, exactly at the limit, and just past it.
TEST(ShellTest, WatchdogFiresOncePastThreeHundredSeconds)
{
    ShellWorld world;
    entry::LoadingControl& shell = world.shell();
    // Set by hand, as no server is connected here, so that the watchdog's change to false can be
    // seen.
    ServerConnection::setConnected(true);

    // A negative value means that the counter is stopped, and passing time must not move it.
    shell.setSilenceCounter(-1);
    world.step(20, 10);
    EXPECT_EQ(shell.silenceCounter(), -1) << "a stopped counter stays stopped";

    shell.setSilenceCounter(0);
    // Steps of 10 add up to exactly 300 with no rounding error, which the check at the limit
    // depends on.
    world.step(300, 10);
    EXPECT_DOUBLE_EQ(shell.silenceCounter(), 300);
    EXPECT_TRUE(shownDialogs(shell).isEmpty()) << "at exactly 300 s nothing happens";
    EXPECT_TRUE(ServerConnection::connected());

    // Takes the counter from 300 to 300.01. The limit itself is still allowed and only a value
    // above it fires, which stops the counter, clears the connected flag and opens the panel.
    world.step(0.01, 0.01);
    EXPECT_EQ(shell.silenceCounter(), -1);
    EXPECT_FALSE(ServerConnection::connected());
    EXPECT_EQ(shownDialogs(shell),
              (QList<Shown>{{QStringLiteral("disconnect"), QStringLiteral("Mất kết nối, vui lòng thử lại.")}}));
    // Runs long enough to pass the limit again. Because firing left the counter at -1, it does not
    // start over and cannot fire a second time.
    world.step(400, 10);
    EXPECT_EQ(shell.silenceCounter(), -1);
}

// The restart without a socket: first what holds right after the press, then what one frame later
// has brought.
TEST(ShellTest, DisconnectButtonRestartsFromMainWithAFreshShell)
{
    ShellWorld world;
    entry::LoadingControl* old = &world.shell();
    services::AppState::instance().myUserId = 77;
    // An empty text will do, since the disconnect panel does not show the one it is given.
    Utils::ShowError(QString(), true);
    world.step(0.3);
    old->layout().disconnectButton->invoke();
    EXPECT_EQ(entry::LoadingControl::instance(), nullptr) << "the old shell counts as gone at once";
    EXPECT_EQ(shellPort(), nullptr);
    // One frame only: the scene is still "Main" and the new shell still shows its start-up
    // spinner.
    world.step(1.0 / 60);

    entry::LoadingControl* fresh = entry::LoadingControl::instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(shellPort(), fresh);
    EXPECT_EQ(world.engine().scenes().activeScene(), QStringLiteral("Main"));
    EXPECT_EQ(services::AppState::instance().myUserId, 0);
    // The disconnect panel belonged to the old shell and must not come back on the new one.
    EXPECT_EQ(shownDialogs(*fresh), (QList<Shown>{{QStringLiteral("processing"), QString()}})) << "only its spinner";
    int shells = 0;
    for (const auto& child : world.engine().root().children())
        shells += child->getComponent<entry::LoadingControl>() ? 1 : 0;
    // One means that the old shell has left the root and that the restart made no more than a
    // single new one.
    EXPECT_EQ(shells, 1);
}

// As with the question, a second call replaces both text and action: after one press the counters
// read 0 and 1.
TEST(ShellTest, ConfirmDialogRunsOnlyTheActionGivenAndCloses)
{
    ShellWorld world;
    entry::LoadingControl& shell = world.shell();
    int first = 0;
    int second = 0;
    shell.showConfirmDialog(QStringLiteral("Một"), [&first] { ++first; });
    shell.showConfirmDialog(QStringLiteral("Hai"), [&second] { ++second; });
    EXPECT_TRUE(shell.layout().blackPanel->activeSelf());
    world.step(0.3);
    shell.layout().btnDoConfirm->invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    shell.layout().confirmClose->invoke();
    // The dark panel is checked before any frame has passed, the dialog only 0.3 s later, when its
    // closing has had time to end.
    EXPECT_FALSE(shell.layout().blackPanel->activeSelf());
    world.step(0.3);
    EXPECT_FALSE(shell.layout().confirmDialog->activeSelf());
}

// Keeps the spinner on while messages come and go, to show that it is independent of the dialogs.
TEST(ShellTest, ProcessingSpinnerAndNotEnoughChip)
{
    ShellWorld world;
    entry::LoadingControl& shell = world.shell();
    // Switched off first, so the checks do not depend on how a new shell starts.
    shell.showProcessing(false);
    EXPECT_FALSE(shell.layout().processing->activeSelf());
    shell.showProcessing(true);
    // Read before the step, so that any turning during the 0.2 s shows as a difference.
    const double before = shell.layout().spinner->rotation();
    world.step(0.2);
    EXPECT_TRUE(shell.layout().processing->activeSelf());
    EXPECT_NE(shell.layout().spinner->rotation(), before) << "the spinner turns";

    // The message waits for the table list, which shows it in the confirm dialog and clears it.
    shell.notEnoughChip(QStringLiteral("Bạn không được vào chơi do không đủ Gold"));
    // value(0) gives a default entry when the list is empty, so a missing message fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(shownDialogs(shell).value(0), (Shown{QStringLiteral("notEnoughChip"),
                                                   QStringLiteral("Bạn không được vào chơi do không đủ Gold")}));
    // The text here differs from the waiting one on purpose: the confirm dialog must show the text
    // passed in, and the waiting entry must be gone from the list.
    shell._showNotEnoughMoney(QStringLiteral("Bạn không đủ Gold để chơi tiếp. Vui lòng nạp thêm tiền"));
    EXPECT_EQ(shownDialogs(shell), (QList<Shown>{{QStringLiteral("confirm"),
                                                  QStringLiteral("Bạn không đủ Gold để chơi tiếp. Vui lòng nạp thêm tiền")},
                                                 {QStringLiteral("processing"), QString()}}));
    // Closing the confirm dialog must take only its own entry off the list.
    shell.layout().confirmClose->invoke();
    world.step(0.3);
    EXPECT_EQ(shownDialogs(shell), (QList<Shown>{{QStringLiteral("processing"), QString()}})) << "the spinner stays";
}

} // namespace
} // namespace entry::test
