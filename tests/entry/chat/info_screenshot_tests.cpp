// The player-info pop-up and the event panel as the player sees them at 1706 x 960: rendered,
// every text inside its panel, whole and drawn. With PORTAL_SCREENSHOT_DIR set the pictures
// are kept there.
#include "engine/renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "entry/avatar_art.h"
#include "entry/chat/event_panel.h"
#include "entry/chat/event_row_style.h"
#include "entry/chat/notice_banner.h"
#include "entry/chat/player_info_popup.h"
#include "entry/chat/report_form.h"
#include "tests/entry/chat/chat_info_world.h"
#include "tests/support/screen_check.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/handler.h"

#include <gtest/gtest.h>

#include <vector>

namespace entry::test {
namespace {

// Draws the chat pop-ups into an image and checks them twice over: by the rectangles of their live
// nodes and by the pixels of the picture. Each test builds a NoticeWorld, brings a panel up
// through its singleton, steps the clock so the panel settles, and then renders. expectReadable()
// joins the two sources, so the picture passed to it has to be taken while the panel is still in
// the state its layout is read in. kScreen, the engine's reference size, is the frame the panels
// must stay inside.
const QRect kScreen(0, 0, int(engine::Engine::kReferenceWidth), int(engine::Engine::kReferenceHeight));

// The text lies inside `panel`, its characters fit its rect, and some of them are drawn.
void expectReadable(const QImage& picture, const engine::Node* panel, const engine::Text* text, int minimumInk)
{
    // The trace carries the node's name and its shown text, because the callers run this in loops
    // and a bare failure would not tell which text is at fault.
    SCOPED_TRACE(text->node()->name().toStdString() + ": " + text->shownText().toStdString());
    const QRect area = testsupport::onScreen(text->node());
    EXPECT_TRUE(testsupport::onScreen(panel).contains(area)) << "inside its panel";
    const QRectF rect = text->node()->rect();
    // A wrapping text is measured at the width of its rect, so the height check sees the lines it
    // breaks into. One that does not wrap is measured with 0, and the width check below then
    // catches a line that is too long.
    const QSizeF needed = text->preferredSize(text->wrap() ? rect.width() : 0);
    EXPECT_LE(needed.height(), rect.height()) << "every line fits";
    EXPECT_LE(needed.width(), rect.width()) << "no line runs past the edge";
    // The checks above read the layout alone and would pass for a text that never reached the
    // picture; this one counts pixels in its area.
    EXPECT_GT(testsupport::inkPixels(picture, area), minimumInk) << "drawn";
}

TEST(ChatInfoScreenshotTest, PlayerInfoPopUp)
{
    // The arguments are chosen to fill the panel. The first balance is the largest qint64, which
    // grows from 19 digits to 25 characters once grouped by commas, and the name keeps its tags as
    // plain characters, so it takes 20 places instead of 13.
    NoticeWorld world;
    PlayerInfoPopup* popup = PlayerInfoPopup::instance();
    ASSERT_NE(popup, nullptr);
    // The longest status line, the widest balances, all four actions.
    popup->showPlayerInfo(QStringLiteral("<b>Hoàng_Long_99</b>"), 9223372036854775807LL, 1234567890, 6, true,
                          AvatarArt::builtInSprite(4), QStringLiteral("kick"));
    // The pop-up is at scale 1 by 0.3 s after opening, as the info tests check, so 0.4 s puts it
    // in the picture at full size.
    world.step(0.4);
    const QImage picture = engine::renderImage(world.engine());
    // The areas computed below are used as pixel positions in the picture, which holds only while
    // both have the same size, so a mismatch ends the test here.
    ASSERT_EQ(picture.size(), kScreen.size());
    picture.save(QStringLiteral("/tmp/chat-player-info.png"));
    testsupport::keepScreenshot(picture, "chat-player-info.png");

    const PlayerInfoLayout& l = popup->layout();
    EXPECT_TRUE(kScreen.contains(testsupport::onScreen(l.smallInfoPanel)));
    for (const engine::Text* text : l.smallInfoPanel_textList)
        expectReadable(picture, l.smallInfoPanel, text, 40);
    // A caption is held against its own button, a tighter frame than the panel: text that spills
    // over the button's edge but stays on the panel still fails.
    for (const engine::Button* button : l.smallInfo_btnList) {
        const QRect area = testsupport::onScreen(button->node());
        EXPECT_TRUE(testsupport::onScreen(l.smallInfoPanel).contains(area)) << button->node()->name().toStdString();
        expectReadable(picture, button->node(), button->caption(), 40);
    }
    const QRect avatar = testsupport::onScreen(l.smallInfo_imageList[0]->node());
    EXPECT_TRUE(testsupport::onScreen(l.smallInfoPanel).contains(avatar));
    // No two parts of the pop-up overlap.
    std::vector<const engine::Node*> parts{l.smallInfo_imageList[0]->node(), l.closeButton->node()};
    // The loop stops after four texts, since a caption lying on its button would be reported as an
    // overlap with it.
    for (int i = 0; i < 4; ++i)
        parts.push_back(l.smallInfoPanel_textList[size_t(i)]->node());
    for (const engine::Button* button : l.smallInfo_btnList)
        parts.push_back(button->node());
    // Starting j at i + 1 compares each pair once and no part with itself; ten parts give 45
    // pairs. Rectangles that merely touch share no pixel and do not count as intersecting.
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(testsupport::onScreen(parts[i]).intersects(testsupport::onScreen(parts[j])))
                << parts[i]->name().toStdString() << " and " << parts[j]->name().toStdString();
}

TEST(ChatInfoScreenshotTest, EventPanel)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    // The list reply is a count byte followed by one record per event: number, title, summary and
    // address. The count has to match the records written after it.
    const QByteArray list = noticeFields([](protocol::OutPacket& p) {
        const QString titles[] = {QStringLiteral("Đua top nạp thẻ tháng mười một"), QStringLiteral("Quà tặng mỗi ngày"),
                                  QStringLiteral("Giờ vàng Tài xỉu"), QStringLiteral("Săn hũ Siêu anh hùng")};
        p.WriteByte(4);
        for (int i = 0; i < 4; ++i) {
            p.WriteInt(i + 1);
            p.WriteString(titles[i]);
            p.WriteString(QStringLiteral("Nạp thẻ nhận thêm 50% giá trị, áp dụng cho mọi nhà mạng trong tuần."));
            p.WriteString(QStringLiteral("https://su-kien.example/%1").arg(i + 1));
        }
    });
    // Twelve numbered lines make the body long enough to need the scroll area, and the same string
    // is compared later to tell when the reply has arrived.
    QString body;
    for (int i = 1; i <= 12; ++i)
        body += QStringLiteral("%1. Người chơi nạp thẻ trong thời gian sự kiện được cộng thêm Gold theo mệnh giá.\n")
                    .arg(i);
    const QByteArray detail = noticeFields([&](protocol::OutPacket& p) {
        p.WriteInt(1);
        p.WriteString(QString());
        p.WriteString(QString());
        p.WriteString(body);
    });
    // Both answers are scripted before the panel opens, because opening it is what sets the
    // requests going.
    world.server().on(noticeCode("EVENT.LIST"), testsupport::replySuccess(list));
    world.server().on(noticeCode("EVENT.DETAIL"), testsupport::replySuccess(detail));
    EventPanel* panel = EventPanel::instance();
    ASSERT_NE(panel, nullptr);
    panel->OpenNoti(true);
    // The body comes from the detail reply, so the wait ends when that reply has been applied to
    // the panel; rendering earlier could catch an empty right half.
    ASSERT_TRUE(world.stepUntil([&] { return panel->layout().bodyText->text() == body; }));
    world.step(0.4);
    const QImage picture = engine::renderImage(world.engine());
    picture.save(QStringLiteral("/tmp/chat-event-panel.png"));
    testsupport::keepScreenshot(picture, "chat-event-panel.png");

    const EventLayout& l = panel->layout();
    EXPECT_TRUE(kScreen.contains(testsupport::onScreen(l.listHalf)));
    EXPECT_TRUE(kScreen.contains(testsupport::onScreen(l.detailHalf)));
    EXPECT_FALSE(testsupport::onScreen(l.listHalf).intersects(testsupport::onScreen(l.detailHalf)));
    int rows = 0;
    for (const auto& child : l.rowContainer->children()) {
        // The template row is a child of the same container; counted with the others it would make
        // five rows instead of four.
        if (child.get() == l.rowTemplate)
            continue;
        ++rows;
        expectReadable(picture, l.listHalf, eventrow::titleOf(child.get()), 60);
        // The summary must fit its own row, while the title above is held against the whole left
        // half.
        expectReadable(picture, child.get(), eventrow::summaryOf(child.get()), 60);
    }
    EXPECT_EQ(rows, 4);
    // The long text scrolls: it starts at the top of its area, inside the right half.
    const QRect bodyView = testsupport::onScreen(l.bodyScroll->node());
    EXPECT_TRUE(testsupport::onScreen(l.detailHalf).contains(bodyView));
    // The body is longer than its view, so it cannot go through expectReadable(), which wants the
    // whole text to fit; a pixel count over the visible part stands in for it.
    EXPECT_GT(testsupport::inkPixels(picture, bodyView), 2000);
    EXPECT_TRUE(testsupport::onScreen(l.detailHalf).contains(testsupport::onScreen(l.linkButton->node())));
    expectReadable(picture, l.linkButton->node(), l.linkButton->caption(), 60);
    const QRect close = testsupport::onScreen(l.closeButton->node());
    EXPECT_TRUE(kScreen.contains(close));
    EXPECT_FALSE(close.intersects(bodyView));
    EXPECT_FALSE(close.intersects(testsupport::onScreen(l.listHalf)));
}

// The jackpot banner never lies over a dimming panel: it goes when the report form comes up,
// shows nothing while the form is up, and shows the next notice once it has closed.
TEST(ChatInfoScreenshotTest, TheJackpotBannerStaysOffTheDimmedReportForm)
{
    NoticeWorld world;
    ReportForm* form = ReportForm::instance();
    NoticeBanner* banner = NoticeBanner::instance();
    ASSERT_TRUE(form && banner);
    // The same notice is used all three times, so a difference in what appears comes from the
    // state of the form and not from the message.
    const auto notice = [banner] {
        banner->showNotifyAll(QStringLiteral("<i>Vua_Slot</i>"), QStringLiteral("Siêu anh hùng"),
                              QStringLiteral("10000"), QStringLiteral("125000000"));
    };
    notice();
    world.step(0.6);
    // This is the baseline: the banner does appear within 0.6 s when no form is up. Without it,
    // the checks for a hidden banner below would prove little.
    ASSERT_TRUE(banner->layout().banner->activeInHierarchy());

    form->openReportPanel(9, QStringLiteral("nguoi_choi_rat_dai_ten"), true, false);
    world.step(0.1);
    EXPECT_FALSE(banner->layout().banner->activeInHierarchy()) << "the banner went with the dimming";
    notice();
    // The wait is as long as in the baseline, so a banner that was going to appear would have done
    // so by now.
    world.step(0.6);
    EXPECT_FALSE(banner->layout().banner->activeInHierarchy()) << "a notice under the form only sounds";
    const QImage picture = engine::renderImage(world.engine());
    testsupport::keepScreenshot(picture, "chat-report-form.png");
    const ReportLayout& l = form->layout();
    for (const engine::Text* text : l.reportPanel_textList)
        expectReadable(picture, l.reportPanel, text, 40);
    const engine::Button* send = l.report_btnList[ReportLayout::Send];
    expectReadable(picture, send->node(), send->caption(), 40);
    EXPECT_TRUE(testsupport::onScreen(l.reportPanel).contains(testsupport::onScreen(l.reportPanelIpf->node())));

    form->closeReportPanel();
    // The form gets time to go before the next notice arrives, since a notice that comes while it
    // is up shows no banner.
    world.step(0.6);
    notice();
    world.step(0.6);
    ASSERT_TRUE(banner->layout().banner->activeInHierarchy());
    // The first picture was taken with the banner hidden, so its text has to be looked for in a
    // new one.
    const QImage shownPicture = engine::renderImage(world.engine());
    testsupport::keepScreenshot(shownPicture, "chat-jackpot-banner.png");
    EXPECT_TRUE(kScreen.contains(testsupport::onScreen(banner->layout().banner)));
    expectReadable(shownPicture, banner->layout().banner, banner->layout().text, 200);
}

} // namespace
} // namespace entry::test
