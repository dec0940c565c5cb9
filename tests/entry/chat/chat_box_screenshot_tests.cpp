// The chat box as the player sees it at 1706 x 960, on each tab with lines in it. With
// PORTAL_SCREENSHOT_DIR set the pictures are kept there.
#include "core/services/app_state.h"
#include "engine/renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "tests/entry/chat/chat_box_fixture.h"
#include "tools/scripted_server/frames.h"

#include "tests/support/layout_check.h"
#include "tests/support/screen_check.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>

namespace entry::test {
namespace {

using testsupport::keepScreenshot;
using testsupport::onScreen;

// The first name equals the myName the tests set, so one line is the player's own; the others
// cover admin, a name with markup, and a text long enough to wrap. The waits for more than 4
// children rest on these four records plus the one further child the list holds.
const QList<ChatLine> kLines = {
    {QStringLiteral("me"), QStringLiteral("Tối nay ai vào bàn Tiến lên 10K không?")},
    {QStringLiteral("admin"), QStringLiteral("Chúc mọi người chơi vui, giữ lời lẽ lịch sự nhé.")},
    {QStringLiteral("<b>lan</b>"), QStringLiteral("Mình vừa nổ hũ Siêu anh hùng, vui quá trời luôn, cảm ơn cả nhà "
                                                 "đã động viên suốt mấy hôm nay, mai mình khao!")},
    {QStringLiteral("minh"), QStringLiteral("gg")},
};

using Partners = QList<std::pair<QString, bool>>; // name, online
const Partners kPartners = {{QStringLiteral("lan"), true}, {QStringLiteral("minh_99"), false}, {QStringLiteral("admin"), true}};

// Writes the conversation list: a count byte, then nine fields per partner, the last being the
// online flag. The id is raised between its two uses, so the first partner carries 10 in the long
// and 11 in the short.
QByteArray conversationPage(const Partners& partners = kPartners)
{
    return noticeFields([&partners](protocol::OutPacket& p) {
        p.WriteByte(int(partners.size()));
        qint64 id = 10;
        for (const auto& [name, online] : partners) {
            p.WriteLong(0);
            p.WriteLong(id++);
            p.WriteAsciiString(name);
            p.WriteShort(qint16(id));
            p.WriteAsciiString(QString());
            p.WriteLong(0);
            p.WriteString(QString());
            p.WriteByte(0);
            p.WriteByte(online ? 1 : 0);
        }
    });
}

// Both sides of one conversation. Three records and one further child satisfy the private tab's
// wait for more than 3 children, so removing a record here would make that wait run out.
const QList<ChatLine> kMessages = {
    {QStringLiteral("lan"), QStringLiteral("Bạn ơi vào bàn 12 chơi Phỏm với mình nhé")},
    {QStringLiteral("me"), QStringLiteral("Ok, đợi mình 5 phút")},
    {QStringLiteral("lan"), QStringLiteral("Xem luật ở http://portal.example/luat nha")},
};

// The record has the same shape as in chatPage, a long, the name and the text, but the long is 0
// throughout instead of a rising id.
QByteArray messagePage(const QList<ChatLine>& lines = kMessages)
{
    return noticeFields([&lines](protocol::OutPacket& p) {
        p.WriteByte(int(lines.size()));
        for (const ChatLine& l : lines) {
            p.WriteLong(0);
            p.WriteAsciiString(l.first);
            p.WriteString(l.second);
        }
    });
}

// Has to run before the box is opened, because opening a tab sends the requests answered here. The
// lines go to the channel tabs, the partners and private messages to the private tab.
void answerEverything(NoticeWorld& world, const QList<ChatLine>& lines = kLines, const Partners& partners = kPartners,
                      const QList<ChatLine>& pms = kMessages)
{
    answerChat(world.server(), chatPage(lines));
    world.server().on(noticeCode("PM.SUBS"), testsupport::replySuccess());
    // Both pages are built now and captured by value, because the handler runs long after this
    // function and its arguments are gone.
    const QByteArray rows = conversationPage(partners);
    const QByteArray messages = messagePage(pms);
    // One command serves two requests, told apart by the first byte of the body: 2 is answered
    // with the conversation rows, anything else with the messages.
    world.server().on(noticeCode("PM.LIST"), [rows, messages](const testsupport::ReceivedFrame& f, testsupport::Session& s) {
        s.send(testsupport::successReply(f.code, f.body().startsWith('\x02') ? rows : messages));
    });
}

TEST(ChatBoxScreens, EachTabShowsItsLinesInside)
{
    // One picture: the file name also labels failures, and open brings a fresh world to the state
    // to be drawn.
    struct Screen {
        const char* file;
        std::function<void(NoticeWorld&, ChatBox&)> open;
        bool pmPanel = false; // the separate private-message panel, not the box
    };
    const Screen screens[] = {
        {"chat-general.png", [](NoticeWorld& world, ChatBox& box) {
             box.showChatBox(LoadingControl::CHANNEL_GENERAL);
             // Waits for the loaded page before adding a live line, so that the picture holds
             // both: four records and the further child make 5, which is above 4.
             world.stepUntil([] { return chatBox().lines().childCount() > 4; });
             box.chatMSGRecv(LoadingControl::CHANNEL_GENERAL, QStringLiteral("an"), QStringLiteral("Có ai Mậu binh không?"));
         }},
        {"chat-private.png", [](NoticeWorld& world, ChatBox& box) {
             box.showChatBox(LoadingControl::CHANNEL_PRIVATE);
             world.stepUntil([&box] { return box.privateMessages().messageContainer()->childCount() > 3; });
         }},
        {"chat-table.png", [](NoticeWorld& world, ChatBox& box) {
             box.showChatBox(LoadingControl::CHANNEL_TABLE);
             world.stepUntil([] { return chatBox().lines().childCount() > 4; });
             box.showBroadcastMessage(LoadingControl::TYPE_QUICK_MESSAGE, QStringLiteral("minh"),
                                      QStringLiteral("Đánh nhanh đê"), QString(), LoadingControl::CHANNEL_TABLE);
         }},
        {"chat-table-emoticons.png", [](NoticeWorld& world, ChatBox& box) {
             box.showChatBox(LoadingControl::CHANNEL_TABLE);
             world.stepUntil([] { return chatBox().lines().childCount() > 4; });
             box.layout().emoticonButton->invoke();
         }},
        {"chat-pm-panel.png", [](NoticeWorld&, ChatBox& box) {
             // The panel is opened directly with a name and a title, without a tab of the box, so
             // there is no page of lines to wait for.
             box.showPmPanel(QStringLiteral("admin"), QStringLiteral("PHẢN HỒI, GÓP Ý"));
         }, true},
    };
    const QRectF screen(0, 0, engine::Engine::kReferenceWidth, engine::Engine::kReferenceHeight);
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.file);
        // A world per screen keeps the lines, the open tab and the scripted replies of one picture
        // out of the next.
        NoticeWorld world;
        ASSERT_TRUE(world.connected());
        services::AppState::instance().myName = QStringLiteral("me");
        services::AppState::instance().currentGameKey = QStringLiteral("1");
        answerEverything(world);
        ChatBox& box = chatBox();
        s.open(world, box);
        world.step(0.5);
        const QImage picture = engine::renderImage(world.engine());
        // The picture must have the reference size, so that one pixel matches one unit of the
        // rectangles compared below.
        ASSERT_EQ(picture.size(), screen.size().toSize());
        keepScreenshot(picture, s.file);

        // The private-message panel is a node apart from the box, so the texts to check are
        // gathered from whichever of the two this screen opened.
        engine::Node* panel = s.pmPanel ? box.layout().pmPanel : box.fields().chatBox.get();
        ASSERT_TRUE(panel->activeInHierarchy());
        int checked = 0;
        for (const engine::Text* text : panel->getComponentsInChildren<engine::Text>()) {
            // Hidden and empty texts are skipped and not counted, so the minimum at the end is
            // about texts the player can see.
            if (!text->node()->activeInHierarchy() || text->text().isEmpty())
                continue;
            SCOPED_TRACE(text->shownText().toStdString());
            // A line of a scrolled list may lie outside it; the list's window onto it may not.
            const engine::Node* shown = text->node();
            // Climbs to the panel without testing the panel itself. Each clipping ancestor
            // replaces the one before, so the outermost one inside the panel is what must lie on
            // the screen; with none, the text's own node is tested.
            for (const engine::Node* n = shown->parent(); n && n != panel; n = n->parent())
                if (n->clipsChildren())
                    shown = n;
            EXPECT_TRUE(screen.contains(onScreen(shown)));
            // The height is asked for at the width the text really has, so wrapped rows count.
            // Half a unit is allowed for rounding: in a node 40 high, 40.4 passes and 40.6 fails.
            const QSizeF needed = text->preferredSize(text->node()->rect().width());
            EXPECT_LE(needed.height(), text->node()->rect().height() + 0.5);
            ++checked;
        }
        // Without a minimum, a panel with no visible text would pass the loop untested. The box
        // needs at least 7 checked texts, the private-message panel at least 4.
        EXPECT_GT(checked, s.pmPanel ? 3 : 6);
    }
}

// Lines longer than the list is wide, from a player of a long name, and the player's own.
const QList<ChatLine> kLongLines = {
    {QStringLiteral("nguoichoi_ten_rat_dai_2024"),
     QStringLiteral("Mình vừa nổ hũ Siêu anh hùng 1,999,999,999 Gold, vui quá trời luôn, cảm ơn cả nhà đã động viên "
                    "suốt mấy hôm nay, mai mình khao cả server một bữa thật to nhé, ai vào bàn 500K thì nhắn mình")},
    {QStringLiteral("me"), QStringLiteral("Chúc mừng nha!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!")},
    {QStringLiteral("admin"), QString(300, u'W')},
    {QStringLiteral("minh"), QStringLiteral("gg")},
};

// Stress for the conversation rows: a long name that also speaks in kLongLines, a run of a wide
// letter without a break, and the player's own name.
const Partners kLongPartners = {{QStringLiteral("nguoichoi_ten_rat_dai_2024"), true},
                                {QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWW"), false},
                                {QStringLiteral("me"), true}};

// Opens the same tabs as the picture test but hands the whole engine to the shared layout rules,
// with texts and names chosen to overflow a row that does not wrap or clip.
TEST(ChatBoxScreens, EveryTabThroughTheLayoutCheck)
{
    struct State {
        const char* name;
        // Serves both as the channel's page and as the private messages, so a long list strains
        // whichever tab the state opens.
        QList<ChatLine> lines;
        std::function<void(NoticeWorld&, ChatBox&)> open;
    };
    const State states[] = {
        {"chat_general", kLines, [](NoticeWorld& world, ChatBox& box) {
             box.showChatBox(LoadingControl::CHANNEL_GENERAL);
             EXPECT_TRUE(world.stepUntil([] { return chatBox().lines().childCount() > 4; }));
         }},
        {"chat_general_long", kLongLines, [](NoticeWorld& world, ChatBox& box) {
             box.showChatBox(LoadingControl::CHANNEL_GENERAL);
             EXPECT_TRUE(world.stepUntil([] { return chatBox().lines().childCount() > 4; }));
             // A live line of 200 letters without a space offers no word break, and it arrives by
             // another path than the loaded page.
             box.chatMSGRecv(LoadingControl::CHANNEL_GENERAL, QStringLiteral("nguoichoi_ten_rat_dai_2024"),
                             QString(200, u'x'));
         }},
        {"chat_private", kLongLines, [](NoticeWorld& world, ChatBox& box) {
             box.showChatBox(LoadingControl::CHANNEL_PRIVATE);
             EXPECT_TRUE(world.stepUntil([&box] { return box.privateMessages().messageContainer()->childCount() > 3; }));
         }},
        {"chat_table", kLongLines, [](NoticeWorld& world, ChatBox& box) {
             box.showChatBox(LoadingControl::CHANNEL_TABLE);
             EXPECT_TRUE(world.stepUntil([] { return chatBox().lines().childCount() > 4; }));
         }},
        {"chat_table_emoticons", kLines, [](NoticeWorld& world, ChatBox& box) {
             box.showChatBox(LoadingControl::CHANNEL_TABLE);
             EXPECT_TRUE(world.stepUntil([] { return chatBox().lines().childCount() > 4; }));
             box.layout().emoticonButton->invoke();
         }},
        {"chat_pm_panel", kLines, [](NoticeWorld&, ChatBox& box) {
             box.showPmPanel(QStringLiteral("nguoichoi_ten_rat_dai_2024"), QStringLiteral("PHẢN HỒI, GÓP Ý"));
         }},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.name);
        NoticeWorld world;
        ASSERT_TRUE(world.connected());
        services::AppState::instance().myName = QStringLiteral("me");
        services::AppState::instance().currentGameKey = QStringLiteral("1");
        // The long partner names are used in every state, also in those whose lines are the
        // ordinary ones.
        answerEverything(world, s.lines, kLongPartners, s.lines);
        s.open(world, chatBox());
        world.step(0.5);
        EXPECT_LAYOUT_CLEAN(world.engine(), testsupport::screenRules(), s.name);
    }
}

} // namespace
} // namespace entry::test
