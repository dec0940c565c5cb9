// The chat box as the player sees it at 1706 x 960, on each tab with lines in it. With
// PORTAL_SCREENSHOT_DIR set the pictures are kept there.
#include "core/services/app_state.h"
#include "engine/renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "tests/entry/chat/chat_box_fixture.h"
#include "tools/scripted_server/frames.h"

#include "tests/support/screen_check.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>

namespace entry::test {
namespace {

using testsupport::keepScreenshot;
using testsupport::onScreen;

const QList<ChatLine> kLines = {
    {QStringLiteral("me"), QStringLiteral("Tối nay ai vào bàn Tiến lên 10K không?")},
    {QStringLiteral("admin"), QStringLiteral("Chúc mọi người chơi vui, giữ lời lẽ lịch sự nhé.")},
    {QStringLiteral("<b>lan</b>"), QStringLiteral("Mình vừa nổ hũ Siêu anh hùng, vui quá trời luôn, cảm ơn cả nhà "
                                                 "đã động viên suốt mấy hôm nay, mai mình khao!")},
    {QStringLiteral("minh"), QStringLiteral("gg")},
};

QByteArray conversationPage()
{
    return noticeFields([](protocol::OutPacket& p) {
        const QList<std::pair<QString, bool>> partners = {
            {QStringLiteral("lan"), true}, {QStringLiteral("minh_99"), false}, {QStringLiteral("admin"), true}};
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

QByteArray messagePage()
{
    return noticeFields([](protocol::OutPacket& p) {
        const QList<ChatLine> lines = {
            {QStringLiteral("lan"), QStringLiteral("Bạn ơi vào bàn 12 chơi Phỏm với mình nhé")},
            {QStringLiteral("me"), QStringLiteral("Ok, đợi mình 5 phút")},
            {QStringLiteral("lan"), QStringLiteral("Xem luật ở http://portal.example/luat nha")},
        };
        p.WriteByte(int(lines.size()));
        for (const ChatLine& l : lines) {
            p.WriteLong(0);
            p.WriteAsciiString(l.first);
            p.WriteString(l.second);
        }
    });
}

void answerEverything(NoticeWorld& world)
{
    answerChat(world.server(), chatPage(kLines));
    world.server().on(noticeCode("PM.SUBS"), testsupport::replySuccess());
    const QByteArray rows = conversationPage();
    const QByteArray messages = messagePage();
    world.server().on(noticeCode("PM.LIST"), [rows, messages](const testsupport::ReceivedFrame& f, testsupport::Session& s) {
        s.send(testsupport::successReply(f.code, f.body().startsWith('\x02') ? rows : messages));
    });
}

TEST(ChatBoxScreens, EachTabShowsItsLinesInside)
{
    struct Screen {
        const char* file;
        std::function<void(NoticeWorld&, ChatBox&)> open;
        bool pmPanel = false; // the separate private-message panel, not the box
    };
    const Screen screens[] = {
        {"chat-general.png", [](NoticeWorld& world, ChatBox& box) {
             box.showChatBox(LoadingControl::CHANNEL_GENERAL);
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
             box.showPmPanel(QStringLiteral("admin"), QStringLiteral("PHẢN HỒI, GÓP Ý"));
         }, true},
    };
    const QRectF screen(0, 0, engine::Engine::kReferenceWidth, engine::Engine::kReferenceHeight);
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.file);
        NoticeWorld world;
        ASSERT_TRUE(world.connected());
        services::AppState::instance().myName = QStringLiteral("me");
        services::AppState::instance().currentGameKey = QStringLiteral("1");
        answerEverything(world);
        ChatBox& box = chatBox();
        s.open(world, box);
        world.step(0.5);
        const QImage picture = engine::renderImage(world.engine());
        ASSERT_EQ(picture.size(), screen.size().toSize());
        keepScreenshot(picture, s.file);

        engine::Node* panel = s.pmPanel ? box.layout().pmPanel : box.fields().chatBox.get();
        ASSERT_TRUE(panel->activeInHierarchy());
        int checked = 0;
        for (const engine::Text* text : panel->getComponentsInChildren<engine::Text>()) {
            if (!text->node()->activeInHierarchy() || text->text().isEmpty())
                continue;
            SCOPED_TRACE(text->shownText().toStdString());
            // A line of a scrolled list may lie outside it; the list's window onto it may not.
            const engine::Node* shown = text->node();
            for (const engine::Node* n = shown->parent(); n && n != panel; n = n->parent())
                if (n->clipsChildren())
                    shown = n;
            EXPECT_TRUE(screen.contains(onScreen(shown)));
            const QSizeF needed = text->preferredSize(text->node()->rect().width());
            EXPECT_LE(needed.height(), text->node()->rect().height() + 0.5);
            ++checked;
        }
        EXPECT_GT(checked, s.pmPanel ? 3 : 6);
    }
}

} // namespace
} // namespace entry::test
