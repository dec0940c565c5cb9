// The report, message and feedback form over the real socket: each mode's texts, its check
// of an empty text, what it sends, and closing on the server's answer.
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "entry/chat/player_info_popup.h"
#include "entry/chat/report_form.h"
#include "entry/loading_ui_panel.h"
#include "tests/entry/chat/chat_info_world.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/handler.h"

#include <gtest/gtest.h>

namespace entry::test {
namespace {

using L = ReportLayout;

// Looks the form up on each call instead of keeping a reference, because the worlds these tests
// build have an engine of their own. A missing form throws with a message, so a broken setup shows
// up here and not as a null dereference in the test body.
ReportForm& form()
{
    ReportForm* f = ReportForm::instance();
    if (!f)
        throw std::logic_error("no report form");
    return *f;
}

PlayerInfoPopup& popup()
{
    PlayerInfoPopup* p = PlayerInfoPopup::instance();
    if (!p)
        throw std::logic_error("no player-info pop-up");
    return *p;
}

engine::Button* sendButton()
{
    return form().layout().report_btnList[L::Send];
}

// The slot indexes the layout's text list after a cast to size_t, with no check here, so pass only
// ReportLayout text slots; a negative value would turn into a huge index.
QString formText(int slot)
{
    return form().layout().reportPanel_textList[size_t(slot)]->text();
}

enum class Opened { ReportButton, MessageButton, Feedback };

// One row per way of opening the form. The captions are UTF-8 literals, so they are compared
// through fromUtf8. The fields pointer builds the expected body from the typed text, because the
// three commands carry different fields.
struct ModeCase {
    const char* what;
    Opened opened;
    const char* sendCaption;
    const char* recipientCaption;
    const char* recipient;
    const char* emptyMessage;
    const char* command;
    QByteArray (*fields)(const QString& text);
};

// Wider than 32 bits on purpose of the check: if the id were narrowed between the pop-up and the
// packet, only 0x0E0F1011 would be left and the body comparison would fail.
constexpr qint64 kPlayerId = 0x0A0B0C0D0E0F1011;
// Has 22 characters, more than the form displays: it shows the first 15 and three dots,
// "nguoi_choi_rat_...". The packet must still carry the whole name, so the shortening may touch
// the label only.
const QString kName = QStringLiteral("nguoi_choi_rat_dai_ten");

// The order is part of the check, since the bodies are compared byte for byte: id, then name, then
// text.
QByteArray reportFields(const QString& text)
{
    return noticeFields([&](protocol::OutPacket& p) {
        p.WriteLong(kPlayerId);
        p.WriteAsciiString(kName);
        p.WriteString(text);
    });
}

// A message names its recipient by name alone; the player id the form was opened with is not sent.
QByteArray messageFields(const QString& text)
{
    return noticeFields([&](protocol::OutPacket& p) {
        p.WriteAsciiString(kName);
        p.WriteString(text);
    });
}

// Feedback carries no recipient, although the form displays "ADMIN" as one.
QByteArray feedbackFields(const QString& text)
{
    return noticeFields([&](protocol::OutPacket& p) { p.WriteString(text); });
}

// Feedback opens the form directly, with id 0 and an empty name. The other two modes go through
// the pop-up's buttons, so they also cover the handing over of name and id from pop-up to form.
void openAs(Opened opened)
{
    if (opened == Opened::Feedback) {
        form().openReportPanel(0, QString(), false, true);
        return;
    }
    // The player has to be shown before a button is invoked, as this call is what gives the pop-up
    // the name and id to pass on.
    popup().showPlayerInfo(kName, 100, 200, kPlayerId, false, QString(), QString());
    const int slot = opened == Opened::ReportButton ? PlayerInfoLayout::Report : PlayerInfoLayout::Message;
    popup().layout().smallInfo_btnList[size_t(slot)]->invoke();
}

TEST(ChatReportTest, EachModeChecksItsTextSendsAndCloses)
{
    const ModeCase cases[] = {
        {"report", Opened::ReportButton, "Gửi tố cáo", "Tên tài khoản:", "nguoi_choi_rat_...",
         "Vui lòng nhập lý do", "REPORT_ABUSE", reportFields},
        {"message", Opened::MessageButton, "Gửi tin nhắn", "Người nhận", "nguoi_choi_rat_...",
         "Vui lòng nhập tin nhắn", "PM.CREATE", messageFields},
        {"feedback", Opened::Feedback, "Gửi góp ý", "Người nhận", "ADMIN", "Vui lòng nhập góp ý của bạn.",
         "FEEDBACK", feedbackFields},
    };
    // Accented letters and markup together: the expected body is built from this same string, so
    // the text must be sent exactly as typed, tags included.
    const QString typed = QStringLiteral("Chửi bậy <b>liên tục</b>");
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Built inside the loop, so each mode starts with a new server that has received nothing,
        // and the previous world is torn down before the next one is set up.
        NoticeWorld world;
        // A failed ASSERT leaves the whole test function, so the remaining modes are not run after
        // it.
        ASSERT_TRUE(world.connected());
        // The answer is registered before anything is sent, because the form closes only when the
        // server has replied.
        world.server().on(noticeCode(c.command), testsupport::replySuccess());
        const engine::Node* info = popup().layout().smallInfoPanel;
        const engine::Node* backdrop = popup().layout().blackPanel;

        openAs(c.opened);
        // Gives the opening time to finish; the scale check below expects the panel at its full
        // size of 1.0.
        world.step(0.3);
        // The pop-up's panel has given way to the form, but the backdrop belongs to both and must
        // stay on.
        EXPECT_FALSE(info->activeSelf());
        EXPECT_TRUE(backdrop->activeSelf());
        EXPECT_TRUE(form().layout().reportPanel->activeSelf());
        EXPECT_DOUBLE_EQ(form().layout().reportPanel->scale().x(), 1.0);
        EXPECT_EQ(sendButton()->caption()->text(), QString::fromUtf8(c.sendCaption));
        EXPECT_EQ(formText(L::RecipientCaption), QString::fromUtf8(c.recipientCaption));
        EXPECT_EQ(formText(L::Recipient), QString::fromUtf8(c.recipient));

        // Nothing typed: the mode's message, nothing sent, the form stays.
        form().layout().reportPanelIpf->setText(QString());
        sendButton()->invoke();
        EXPECT_EQ(world.errorShown(), QString::fromUtf8(c.emptyMessage));
        // Without this the empty-text message would still be showing at the end, and errorShown()
        // would return it instead of the result of the successful send.
        world.closeError();
        EXPECT_EQ(world.framesOf(c.command), 0);
        EXPECT_TRUE(form().layout().reportPanel->activeSelf());

        form().layout().reportPanelIpf->setText(typed);
        sendButton()->invoke();
        const auto sent = world.nextFrame(c.command);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->body(), c.fields(typed));
        // Closing depends on a reply over a real socket, so the test steps until it happens
        // instead of for a fixed time. The checks below hold only after that.
        ASSERT_TRUE(world.stepUntil([&] { return !form().layout().reportPanel->activeSelf(); }));
        EXPECT_FALSE(backdrop->activeSelf());
        EXPECT_FALSE(info->activeSelf());
        EXPECT_FALSE(LoadingUIPanel::instance()->node()->activeSelf());
        // Feedback is answered with thanks, shown in the same panel as errors. For the other modes
        // the expected string is empty, which errorShown() returns when that panel is off.
        const QString thanks = c.opened == Opened::Feedback
                                   ? QStringLiteral("Góp ý của bạn đã được gửi đến BQT. Cảm ơn bạn rất nhiều, "
                                                    "chúc bạn có những phút giây vui vẻ!")
                                   : QString();
        EXPECT_EQ(world.errorShown(), thanks);

        // The typed text waits for the next opening.
        openAs(c.opened);
        EXPECT_EQ(form().layout().reportPanelIpf->text(), typed);
        EXPECT_TRUE(world.server().failures().isEmpty());
    }
}

// Opens the form for player 77, then shows player 88 in the pop-up before sending. The id and name
// in the packet tell which of the two the form used.
TEST(ChatReportTest, ReportKeepsThePlayerItWasOpenedFor)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    world.server().on(noticeCode("REPORT_ABUSE"), testsupport::replySuccess());
    popup().showPlayerInfo(QStringLiteral("ke_xau"), 1, 1, 77, false, QString(), QString());
    popup().layout().smallInfo_btnList[PlayerInfoLayout::Report]->invoke();
    // Another pop-up while the form is open: the form still reports the first player.
    popup().showPlayerInfo(QStringLiteral("nguoi_tot"), 1, 1, 88, false, QString(), QString());
    // Confirms that the shared state has moved on to the second player. A form that read the name
    // from there when sending would now report the wrong one.
    EXPECT_EQ(services::AppState::instance().infoPlayerName, QStringLiteral("nguoi_tot"));
    form().layout().reportPanelIpf->setText(QStringLiteral("gian lận"));
    sendButton()->invoke();
    const auto sent = world.nextFrame("REPORT_ABUSE");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->body(), noticeFields([](protocol::OutPacket& p) {
                  p.WriteLong(77);
                  p.WriteAsciiString(QStringLiteral("ke_xau"));
                  p.WriteString(QStringLiteral("gian lận"));
              }));
    // This name is short enough to be displayed whole, unlike kName.
    EXPECT_EQ(formText(L::Recipient), QStringLiteral("ke_xau"));
}

TEST(ChatReportTest, RefusedRequestLeavesTheFormOpen)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    // The reply has status 1 and a single text field, and that text is what the error panel has to
    // show.
    world.server().on(noticeCode("PM.CREATE"),
                      testsupport::replyWith(testsupport::replyWithStatus(
                          noticeCode("PM.CREATE"), 1,
                          noticeFields([](protocol::OutPacket& p) { p.WriteString(QStringLiteral("Bị chặn")); }))));
    form().openReportPanel(5, QStringLiteral("ban"), false, false);
    form().layout().reportPanelIpf->setText(QStringLiteral("chào"));
    sendButton()->invoke();
    ASSERT_TRUE(world.nextFrame("PM.CREATE"));
    ASSERT_TRUE(world.stepUntil([&] { return world.errorShown() == QStringLiteral("Bị chặn"); }));
    // The error is already up at this point; the extra time would let a form that closes on any
    // reply disappear, and so fail the next check.
    world.step(0.3);
    EXPECT_TRUE(form().layout().reportPanel->activeSelf());

    // A name the wire cannot carry is not sent at all.
    world.closeError();
    // The name has accented letters, while the recipient travels as an ASCII string. The input
    // still holds "chào", so the check for an empty text is not what stops this send.
    form().openReportPanel(6, QStringLiteral("tên_có_dấu"), false, false);
    sendButton()->invoke();
    // Lets traffic come to rest before counting; a count taken right after the click could miss a
    // frame still on its way.
    ASSERT_TRUE(world.settle());
    // The one frame is the refused message from before. A second send would make it 2.
    EXPECT_EQ(world.framesOf("PM.CREATE"), 1);
    EXPECT_TRUE(form().layout().reportPanel->activeSelf());
}

} // namespace
} // namespace entry::test
