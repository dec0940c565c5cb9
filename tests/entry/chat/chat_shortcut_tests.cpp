// The lobby's floating chat shortcut (shell slot 21) over the real socket: it opens the
// general chat for a logged-in player, the login form for anybody else, and comes back when
// the chat closes. With PORTAL_SCREENSHOT_DIR set its picture is kept there.
#include "core/services/app_state.h"
#include "engine/renderer.h"
#include "engine/widgets/button.h"
#include "entry/forms/account_forms.h"
#include "entry/forms/forms_layout.h"
#include "entry/shell.h"
#include "tests/entry/chat/chat_box_fixture.h"
#include "tests/support/screen_check.h"

#include <gtest/gtest.h>

namespace entry::test {
namespace {

using services::AppState;

engine::Node* shortcut(NoticeWorld& world)
{
    return world.shell().loadingGojList[ChatBox::kShortcutSlot];
}

// Shows the shortcut as the login does and lets a frame lay it out.
engine::Node* shownShortcut(NoticeWorld& world)
{
    engine::Node* button = shortcut(world);
    if (button) {
        button->setActive(true);
        world.step(0.05);
    }
    return button;
}

TEST(ChatShortcutTest, OpensTheGeneralChatAndComesBackWhenTheChatCloses)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    AppState::instance().isLoggedIn = true;
    answerChat(world.server(), chatPage({{QStringLiteral("an"), QStringLiteral("chào")}}));
    ASSERT_TRUE(shortcut(world));
    EXPECT_FALSE(shortcut(world)->activeSelf()) << "hidden until the login shows it";
    engine::Node* button = shownShortcut(world);
    ChatBox& box = chatBox();

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(world.engine().input().clickNode(button));
        EXPECT_FALSE(button->activeSelf());
        EXPECT_TRUE(box.fields().chatBox->activeSelf());
        EXPECT_EQ(box.currentChannel(), LoadingControl::CHANNEL_GENERAL);
        EXPECT_EQ(box.currentChatTab(), ChatBox::GeneralTab);
        EXPECT_TRUE(box.lobbyPreviewOn());
        ASSERT_TRUE(world.stepUntil([&box] { return shownLines(box.lines().container()) == QStringList{"an: chào"}; }));

        box.layout().closeButton->invoke();
        EXPECT_FALSE(box.fields().chatBox->activeSelf());
        EXPECT_TRUE(button->activeSelf()) << "closing the chat brings the shortcut back";
    }
    // The second opening showed the channel already subscribed.
    EXPECT_EQ(settledCount(world, "CHAT.SUBS"), 1);
    EXPECT_EQ(world.framesOf("CHAT.LOAD"), 1);
}

TEST(ChatShortcutTest, WithoutALoginItOpensTheLoginForm)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    AppState::instance().isLoggedIn = false;
    engine::Node* button = shownShortcut(world);
    ASSERT_TRUE(button);
    ASSERT_TRUE(world.engine().input().clickNode(button));
    world.step(0.3);
    ASSERT_TRUE(AccountForms::instance());
    EXPECT_TRUE(AccountForms::instance()->layout().loginForm->activeInHierarchy());
    EXPECT_FALSE(chatBox().fields().chatBox->activeSelf());
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(settledCount(world, "CHAT.SUBS"), 0);
}

TEST(ChatShortcutTest, ShownInsideTheScreenClearOfTheOpenChat)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    engine::Node* button = shownShortcut(world);
    ASSERT_TRUE(button);
    const QImage picture = engine::renderImage(world.engine());
    testsupport::keepScreenshot(picture, "chat-shortcut.png");
    const QRect place = testsupport::onScreen(button);
    EXPECT_TRUE(picture.rect().contains(place));
    EXPECT_GT(testsupport::inkPixels(picture, place), 50) << "its caption is drawn";
    // The chat box, once open, does not cover it: the player sees where the chat went.
    chatBox().showChatBox(LoadingControl::CHANNEL_GENERAL);
    EXPECT_FALSE(testsupport::onScreen(chatBox().fields().chatBox.get()).intersects(place));
}

} // namespace
} // namespace entry::test
