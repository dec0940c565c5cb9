// What the player sees for each error text of a refused request, on the real shell.
#include "core/protocol/command_key.h"
#include "core/protocol/command_table.h"
#include "core/net/error_reply.h"
#include "core/net/server_connection.h"
#include "core/net/shell_port.h"
#include "core/services/app_state.h"
#include "tests/support/shell_world.h"

#include <gtest/gtest.h>

namespace net::uitest {

using testsupport::LogCatcher;
using testsupport::ShellWorld;
using testsupport::Shown;
using testsupport::shownDialogs;
namespace {

// Goes from the command's name to its table code and from there to a key, the same form the tests
// store in lastTrackedKey, so the two can be compared.
QString keyOf(const char* command)
{
    return protocol::CommandKeyOfCode(protocol::CommandTable::GetInstance().CodeOf(QString::fromUtf8(command)));
}

// Compared whole, line breaks included. The row that uses it expects this fixed text in place of
// what the server sent.
const QString kVerificationOffer = QStringLiteral(
    "- Xác thực số điện thoại để bảo mật tài khoản và kích hoạt VIP\n"
    "- Tặng ngay 2000 Chip sau khi xác thực thành công\n"
    "- Nhận miễn phí VQMM hàng ngày\n"
    "(*)Phí: 1000 vnđ");

struct Case {
    // Printed by SCOPED_TRACE when a check in the row fails.
    const char* name;
    const char* command; // the refused request
    QString text;
    // Loaded before the reply is handled, because one text can end differently by scene: the
    // closed-table text gives an error on "TableList" and nothing on "Lobby".
    const char* scene;
    // In the order in which shownDialogs lists them; an empty list means that nothing may be open.
    QList<Shown> shown;
    // The cover is raised before each reply, so true means the rule lifted it and false means it
    // is still up.
    bool coverHidden;
};

// Shorthand for the commonest expectation, the plain error dialog with this text.
Shown error(const QString& text)
{
    return {QStringLiteral("error"), text};
}

// Each rule with a text that also carries the fragments of later rules, so that a rule
// taken out of order shows up as a different dialog.
const QList<Case>& cases()
{
    // Built on the first call and kept, so both tests that walk the list share it. Many texts
    // match two rules on purpose: "Bàn đã bị đóng bởi chủ bàn, không đủ" also holds the "không đủ"
    // fragment, yet must end as a closed table.
    static const QList<Case> all = {
        {"NotInRoom with a full stop is not NotInRoom", "ENTER_PLACE", QStringLiteral("NotInRoom."), "Lobby",
         {error(QStringLiteral("NotInRoom."))}, true},
        {"verification offer, server text not shown", "CASH_OUT.EXCHANGE_ITEM",
         QStringLiteral("Bạn cần xác thực tài khoản, không đủ điều kiện"), "Lobby",
         {{QStringLiteral("confirm"), kVerificationOffer}}, false},
        {"invitee not logged in", "INVITE", QStringLiteral("Người chơi chưa đăng nhập vào game, không đủ"), "Lobby",
         {error(QStringLiteral("Gửi lời mời thành công"))}, false},
        {"invitee lacks chips", "INVITE", QStringLiteral("Người chơi không đủ chip để vào bàn"), "TableList",
         {error(QStringLiteral("Gửi lời mời thành công"))}, false},
        {"own table entry refused for chips is not an invitation", "ENTER_PLACE",
         QStringLiteral("Bạn không đủ chip để vào bàn"), "TableList", {error(QStringLiteral("Bạn không đủ chip để vào bàn"))},
         false},
        {"not logged in on another command falls to the last rule", "QUICK_PLAY",
         QStringLiteral("Bạn chưa đăng nhập vào game"), "Lobby", {error(QStringLiteral("Bạn chưa đăng nhập vào game"))}, true},
        {"closed table on the table list", "ENTER_PLACE", QStringLiteral("Bàn đã bị đóng bởi chủ bàn, không đủ"),
         "TableList", {error(QStringLiteral("Bàn chơi đã bị đóng bởi chủ bàn"))}, false},
        {"closed table elsewhere shows nothing", "ENTER_PLACE", QStringLiteral("Bàn đã bị đóng bởi chủ bàn, không đủ"),
         "Lobby", {}, false},
        {"too few chips to play goes to notEnoughChip before the general rule", "ENTER_PLACE",
         QStringLiteral("<b>Bạn không được vào chơi do không đủ Gold</b>"), "TableList",
         {{QStringLiteral("notEnoughChip"), QStringLiteral("Bạn không được vào chơi do không đủ Gold")}}, false},
        {"not enough, tags stripped, cover kept", "TAIXIU.BET", QStringLiteral("Bạn <b>không đủ</b> tiền cược"), "Lobby",
         {error(QStringLiteral("Bạn không đủ tiền cược"))}, false},
        {"the socket's Vietnamese for NotEnoughAmount", "TAIXIU.BET", QStringLiteral("Bạn không đủ Gold."), "Lobby",
         {error(QStringLiteral("Bạn không đủ Gold."))}, false},
        {"not enough comes before not at the table", "ENTER_PARENT_PLACE", QStringLiteral("Bạn không ở bàn chơi, không đủ"),
         "Lobby", {error(QStringLiteral("Bạn không ở bàn chơi, không đủ"))}, false},
        {"not at the table shows nothing", "ENTER_PARENT_PLACE", QStringLiteral("Bạn không ở bàn chơi"), "Lobby", {}, false},
        {"the socket's Vietnamese for NoSpinAvailable", "SPIN_LUCKY_WHEEL", QStringLiteral("Số lượt quay của bạn đã hết."), "Lobby",
         {error(QStringLiteral("Số lượt quay của bạn đã hết."))}, true},
        {"any other text, tags stripped, shown as text", "ENTER_PLACE",
         QStringLiteral("Lỗi <color=red>máy chủ</color> <b>&amp;"), "Lobby", {error(QStringLiteral("Lỗi máy chủ &amp;"))},
         true},
        {"an empty text shows an empty dialog", "ENTER_PLACE", QString(), "Lobby", {error(QString())}, true},
    };
    return all;
}

TEST(ErrorReplyTest, RulesApplyInOrder)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // FindCode returns an optional, so a command missing from the table ends the test at the
        // assertion below with its name, before a key is made from it.
        const std::optional<int> code = protocol::CommandTable::GetInstance().FindCode(QString::fromLatin1(c.command));
        ASSERT_TRUE(code) << c.command;
        // A new world for each row, so that a dialog or pending message from one row can't be
        // counted in the next.
        ShellWorld world;
        world.loadScene(QString::fromLatin1(c.scene));
        entry::LoadingControl& shell = world.shell();
        // Without a raised cover, a rule that lifts it and a rule that leaves it alone would look
        // the same.
        shell.showLoadingCover();
        // A reply to the last tracked request lifts the cover whatever the rule does. This value
        // keeps that effect out, so the cover's state below comes from the rule alone.
        services::AppState::instance().lastTrackedKey = QStringLiteral("none");

        HandleErrorReply(protocol::CommandKeyOfCode(*code), c.text);

        // Whole lists are compared, so an extra dialog fails the row just as a missing or wrong
        // one does.
        EXPECT_EQ(shownDialogs(shell), c.shown);
        EXPECT_EQ(!shell.layout().loadingCover->activeSelf(), c.coverHidden);
        // The backdrop is expected behind the confirm dialog only. value(0) gives a default Shown
        // when the list is empty, so rows that show nothing expect no backdrop and need no bounds
        // check.
        EXPECT_EQ(shell.layout().blackPanel->activeSelf(), c.shown.value(0).dialog == u"confirm");
    }
}

// Tags are stripped from server texts, but a lone "<" that opens no tag has to survive, and "&"
// must not be read as the start of an entity.
TEST(ErrorReplyTest, ServerTextsAreShownLiterallyNotAsMarkup)
{
    ShellWorld world;
    HandleErrorReply(keyOf("ENTER_PLACE"), QStringLiteral("a < b & c"));
    const engine::Text* text = world.shell().layout().errorText;
    // With rich text off the widget doesn't interpret markup, so the text set and the text shown
    // should agree.
    EXPECT_FALSE(text->richText());
    EXPECT_EQ(text->shownText(), QStringLiteral("a < b & c"));
}

// The failed reply to the last tracked request stops the silence counter and lifts the
// cover, whichever rule then applies; a reply to an older request leaves both alone.
TEST(ErrorReplyTest, LastTrackedReplyStopsTheSilenceCounter)
{
    struct Tracked {
        const char* name;
        // Whether the refused request is also the last tracked one.
        bool last;
        QString text;
    };
    // The rules for both texts keep the cover when they act alone, as the rows of cases() show, so
    // a lifted cover here can only come from the tracking.
    const QList<Tracked> tracked = {
        {"last tracked, nothing shown", true, QStringLiteral("Bạn không ở bàn chơi")},
        {"last tracked, cover kept by the rule", true, QStringLiteral("Bạn không đủ tiền")},
        {"older request", false, QStringLiteral("Bạn không ở bàn chơi")},
    };
    for (const Tracked& t : tracked) {
        SCOPED_TRACE(t.name);
        ShellWorld world;
        entry::LoadingControl& shell = world.shell();
        shell.showLoadingCover();
        // Any running value would do, as long as it differs from the -1 that marks a stopped
        // counter.
        shell.setSilenceCounter(12.5);
        // The reply below is always for ENTER_PARENT_PLACE; tracking ENTER_PLACE instead turns it
        // into the reply to an older request.
        services::AppState::instance().lastTrackedKey = t.last ? keyOf("ENTER_PARENT_PLACE") : keyOf("ENTER_PLACE");

        HandleErrorReply(keyOf("ENTER_PARENT_PLACE"), t.text);

        // No frame is stepped between setting the counter and reading it, so 12.5 can be compared
        // exactly.
        EXPECT_EQ(shell.silenceCounter(), t.last ? -1.0 : 12.5);
        EXPECT_EQ(shell.layout().loadingCover->activeSelf(), !t.last);
    }
}

TEST(ErrorReplyTest, NotInRoomWithoutAConnectionOnlyLogs)
{
    ShellWorld world;
    // The exact text "NotInRoom" leads to a path question to the server; with the connection gone
    // there is nowhere to send it.
    ServerConnection::Reset();
    LogCatcher log;
    HandleErrorReply(keyOf("ENTER_PLACE"), QStringLiteral("NotInRoom"));
    EXPECT_TRUE(shownDialogs(world.shell()).isEmpty());
#ifndef NDEBUG
    // Checked only in builds without NDEBUG; the check above that no dialog opens holds in every
    // build.
    EXPECT_TRUE(log.contains(QStringLiteral("no connection")));
#endif
}

// With no shell (a restart, a logout) every rule only logs; nothing is left dangling.
TEST(ErrorReplyTest, WithoutAShellEveryRuleOnlyLogs)
{
    ShellWorld world;
    // The world stays alive without its shell, so world.shell() must not be called after this.
    world.shell().node()->destroy();
    world.step(1.0 / 60);
    // Both ways to reach the shell have to be empty, or the loop below would not exercise the path
    // without one.
    ASSERT_EQ(entry::LoadingControl::instance(), nullptr);
    ASSERT_EQ(shellPort(), nullptr);
    LogCatcher log;
    // Rows for ENTER_PLACE now also count as replies to the last tracked request, so stopping the
    // counter and lifting the cover are tried without a shell too.
    services::AppState::instance().lastTrackedKey = keyOf("ENTER_PLACE");
    for (const Case& c : cases())
        HandleErrorReply(keyOf(c.command), c.text);
    // Gives work that a rule may have put off to a later frame the chance to run while there is no
    // shell.
    world.step(0.5);
#ifndef NDEBUG
    EXPECT_TRUE(log.contains(QStringLiteral("[NO SHELL]")));
    // The row's raw text has a colour tag between "Lỗi" and "máy chủ", so this fragment is found
    // only if the tags were stripped before logging.
    EXPECT_TRUE(log.contains(QStringLiteral("Lỗi máy chủ")));
#endif
}

} // namespace
} // namespace net::uitest
