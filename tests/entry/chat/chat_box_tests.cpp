// The chat box on the general and table channels over the real socket: subscribing, pages of
// lines, live lines, sending, paging, the tabs, and lines drawn literally.
#include "core/services/app_state.h"
#include "core/ui/chat_scroll_hooks.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "entry/shell.h"
#include "tests/entry/chat/chat_box_fixture.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

namespace entry::test {
namespace {

using services::AppState;
constexpr int kGeneral = LoadingControl::CHANNEL_GENERAL;
constexpr int kTable = LoadingControl::CHANNEL_TABLE;
constexpr int kPrivate = LoadingControl::CHANNEL_PRIVATE;

// The fields of a "CHAT.LOAD" request in the order they are sent. The defaulted comparison lets a
// test check a whole request at once, as in Load{kGeneral, 0, 80, 0} for the first page.
struct Load {
    int channel;
    int offset;
    int pageSize;
    qint64 tail;
    friend bool operator==(const Load&, const Load&) = default;
};

Load readLoad(const testsupport::ReceivedFrame& frame)
{
    protocol::InPacket in = fieldsOf(frame);
    // Braces evaluate their items from left to right, so the three reads follow the order of the
    // bytes. As arguments of an ordinary function call their order would not be fixed, and channel
    // and offset could change places.
    Load load{in.ReadByte(), in.ReadByte(), in.ReadByte(), 0};
    load.tail = in.ReadLong();
    return load;
}

// Returns the channel and on the way expects the long behind it to be 0. The check does not stop
// the test, so the caller still gets a channel to compare.
int readSubscribed(const testsupport::ReceivedFrame& frame)
{
    protocol::InPacket in = fieldsOf(frame);
    const int channel = in.ReadByte();
    EXPECT_EQ(in.ReadLong(), 0);
    return channel;
}

engine::Node* lineContainer()
{
    return chatBox().lines().container();
}

// Follows one channel from opening to live lines. The request order is part of the test: the
// subscription is taken from the server first, then the load, and the lines are examined after
// that.
TEST(ChatBoxTest, GeneralChannelSubscribesLoadsAndAddsLiveLines)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    AppState::instance().myName = QStringLiteral("me");
    // Five records for four lines: the one with neither name nor text is dropped, while the one
    // with a name but no text still appears as "bo: ".
    answerChat(world.server(), chatPage({{QStringLiteral("an"), QStringLiteral("chào cả nhà")},
                                         {QStringLiteral("admin"), QStringLiteral("giữ lịch sự")},
                                         {QStringLiteral("me"), QStringLiteral("hi")},
                                         {QString(), QString()},
                                         {QStringLiteral("bo"), QString()}}));
    listenForChatMessages(world);
    ChatBox& box = chatBox();

    box.showChatBox(kGeneral);
    const auto subs = world.nextFrame("CHAT.SUBS");
    ASSERT_TRUE(subs);
    EXPECT_EQ(readSubscribed(*subs), kGeneral);
    const auto load = world.nextFrame("CHAT.LOAD");
    ASSERT_TRUE(load);
    EXPECT_EQ(readLoad(*load), (Load{kGeneral, 0, 80, 0}));
    // The server having the request does not mean the client has handled the reply, so the world
    // settles before any line is examined.
    ASSERT_TRUE(world.settle());

    EXPECT_TRUE(box.fields().chatBox->activeSelf());
    EXPECT_TRUE(box.lobbyPreviewOn());
    engine::Toggle* tableTab = box.fields().chatTogList[2];
    EXPECT_TRUE(tableTab->node()->activeSelf());
    EXPECT_FALSE(tableTab->interactable()) << "the table tab is shown but not usable on the general channel";
    // The server's first line ends at the bottom; the empty record adds nothing.
    EXPECT_EQ(shownLines(lineContainer()), (QStringList{"bo: ", "me: hi", "admin: giữ lịch sự", "an: chào cả nhà"}));
    // The preview holds the three newest lines, which is why "bo: ", the oldest of four, is
    // missing. Two live lines later, just "an" is left of these three.
    EXPECT_EQ(box.lines().chatPreviewLines(), (QStringList{"me: hi", "admin: giữ lịch sự", "an: chào cả nhà"}));
    const ChatFields& f = box.fields();
    EXPECT_EQ(lineColour(lineContainer(), "me: hi"), f.colorList[2]);
    EXPECT_EQ(lineColour(lineContainer(), "admin: giữ lịch sự"), f.colorList[0]);
    // Pins down no more than that another player's line differs from the colour of the player's
    // own lines.
    EXPECT_NE(lineColour(lineContainer(), "an: chào cả nhà"), f.colorList[2]);

    pushChatMessage(world, QStringLiteral("lan"), QStringLiteral("tối nay chơi không?"));
    pushChatMessage(world, QStringLiteral("me"), QStringLiteral("có"));
    // Four loaded lines and two pushed ones make 6; the new ones then start at index 4.
    ASSERT_TRUE(world.stepUntil([] { return shownLines(lineContainer()).size() == 6; }));
    EXPECT_EQ(shownLines(lineContainer()).mid(4), (QStringList{"lan: tối nay chơi không?", "me: có"}));
    EXPECT_EQ(lineColour(lineContainer(), "me: có"), f.colorList[2]);
    EXPECT_EQ(box.lines().chatPreviewLines(), (QStringList{"an: chào cả nhà", "lan: tối nay chơi không?", "me: có"}));
}

TEST(ChatBoxTest, LiveLinesOnlyWhileTheBoxShowsTheirChannel)
{
    const struct {
        const char* name;
        int openOn; // -1: never opened
        bool close;
        bool added;
    } rows[] = {
        {"box open on general", kGeneral, false, true},
        {"box closed", kGeneral, true, false},
        {"box on the table channel", kTable, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        NoticeWorld world;
        ASSERT_TRUE(world.connected());
        // With an empty page, whatever line appears afterwards can have come from the push alone.
        answerChat(world.server(), chatPage({}));
        listenForChatMessages(world);
        chatBox().showChatBox(row.openOn);
        ASSERT_TRUE(world.nextFrame("CHAT.LOAD"));
        ASSERT_TRUE(world.settle());
        if (row.close)
            chatBox().closeChatPanel();
        pushChatMessage(world, QStringLiteral("lan"), QStringLiteral("alo"));
        // Two of the rows expect no line, and there is no condition to wait for when nothing
        // should happen, so the world is settled instead.
        ASSERT_TRUE(world.settle());
        EXPECT_EQ(shownLines(lineContainer()), row.added ? QStringList{"lan: alo"} : QStringList{});
    }
}

// Covers both sides of the rule: closing and reopening on the same channel keeps the subscription
// and the lines, while a different channel subscribes, loads from offset 0 and clears what was
// shown.
TEST(ChatBoxTest, ReopeningTheShownChannelSubscribesNothingAnotherReplacesTheLines)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    answerChat(world.server(), chatPage({{QStringLiteral("an"), QStringLiteral("chung")}}));
    ChatBox& box = chatBox();
    box.showChatBox(kTable);
    ASSERT_TRUE(world.nextFrame("CHAT.LOAD"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(box.currentChannel(), kTable);
    EXPECT_FALSE(box.lobbyPreviewOn());
    EXPECT_EQ(shownLines(lineContainer()), QStringList{"an: chung"});

    box.closeChatPanel();
    box.showChatBox(kTable);
    EXPECT_EQ(settledCount(world, "CHAT.SUBS"), 1) << "the channel shown is not subscribed again";
    EXPECT_EQ(shownLines(lineContainer()), QStringList{"an: chung"});

    // Changing the scripted page makes new lines distinguishable from old ones; with the same
    // page, lines left over from the table channel would go unnoticed.
    answerChat(world.server(), chatPage({{QStringLiteral("bo"), QStringLiteral("mới")}}));
    box.showChatBox(kGeneral);
    ASSERT_TRUE(world.nextFrame("CHAT.LOAD"));
    ASSERT_TRUE(world.settle());
    // The count runs from the start of the world: one subscription for the table, one for general,
    // none for the reopening between them.
    EXPECT_EQ(world.framesOf("CHAT.SUBS"), 2);
    EXPECT_EQ(readSubscribed(*lastFrame(world, "CHAT.SUBS")), kGeneral);
    EXPECT_EQ(readLoad(*lastFrame(world, "CHAT.LOAD")), (Load{kGeneral, 0, 80, 0}));
    EXPECT_EQ(shownLines(lineContainer()), QStringList{"bo: mới"}) << "the old lines are replaced";
}

// What the send button sends on each channel, and that field 0 decides whether anything goes.
TEST(ChatBoxTest, SendingOnEachChannel)
{
    const struct {
        const char* name;
        int channel;
        const char* typed;
        const char* command; // null: nothing sent
    } rows[] = {
        {"general", kGeneral, "xin chào", "CHAT.SEND"},
        {"general, nothing typed", kGeneral, "", nullptr},
        // With no conversation shown a private text has nobody to go to (tested with one
        // in the private tests).
        {"private, nobody chosen", kPrivate, "gửi riêng", nullptr},
        {"table", kTable, "đánh nhanh", "BROADCAST"},
        {"table, nothing typed", kTable, "", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        NoticeWorld world;
        ASSERT_TRUE(world.connected());
        answerChat(world.server(), chatPage({}));
        // Answers the commands not scripted by name, such as the sends and the private tab's
        // requests, with success and a page of zero records.
        world.server().onUnmatched(testsupport::replySuccess(chatPage({})));
        ChatBox& box = chatBox();
        box.showChatBox(row.channel);
        ASSERT_TRUE(world.settle());
        engine::InputField* input = box.fields().chatPanelIpfList[0];
        input->setText(QString::fromUtf8(row.typed));
        // The buttons are indexed by tab and not by channel number, so the tab is asked from the
        // box after it was opened on the channel.
        box.layout().sendButtons[size_t(box.currentChatTab())]->invoke();
        ASSERT_TRUE(world.settle());
        // Adds up all three sending commands, so a row that expects silence also fails if the text
        // leaves by the command of another tab.
        const int sends = world.framesOf("CHAT.SEND") + world.framesOf("BROADCAST") + world.framesOf("PM.CREATE");
        if (!row.command) {
            EXPECT_EQ(sends, 0);
            continue;
        }
        const auto frame = world.nextFrame(row.command);
        ASSERT_TRUE(frame);
        protocol::InPacket in = fieldsOf(*frame);
        // The text comes first in both commands. After it "CHAT.SEND" carries the channel and a
        // long of 0, "BROADCAST" an ASCII string and the message type.
        EXPECT_EQ(in.ReadString(), QString::fromUtf8(row.typed));
        if (QByteArray(row.command) == "CHAT.SEND") {
            EXPECT_EQ(in.ReadByte(), row.channel);
            EXPECT_EQ(in.ReadLong(), 0);
        } else {
            EXPECT_EQ(in.ReadAsciiString(), QString());
            EXPECT_EQ(in.ReadByte(), LoadingControl::TYPE_QUICK_MESSAGE);
        }
        // Nothing may follow the fields read above; a surplus field would otherwise pass unseen.
        EXPECT_EQ(in.Remaining(), 0);
        EXPECT_TRUE(input->text().isEmpty()) << "the field is emptied";
        EXPECT_TRUE(shownLines(lineContainer()).isEmpty()) << "nothing is shown locally";
    }
}

// Dragging to the top of the loaded lines asks for the next page; the offset is never negative.
TEST(ChatBoxTest, PagingAtTheTopOfTheLines)
{
    // The offset asked for is one less than the number of loaded lines and not below 0: 41 lines
    // give 40, 1 gives 0, and 0 also gives 0. With 101 lines no request is made.
    const struct {
        int lines;
        int offset; // -1: nothing is sent
    } rows[] = {{0, 0}, {1, 0}, {41, 40}, {99, 98}, {101, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lines);
        NoticeWorld world;
        ASSERT_TRUE(world.connected());
        answerChat(world.server(), chatPage(numberedLines(row.lines)));
        ChatBox& box = chatBox();
        box.showChatBox(kGeneral);
        ASSERT_TRUE(world.nextFrame("CHAT.LOAD"));
        ASSERT_TRUE(world.settle());
        // The container has one child more than there are lines, so 41 lines make 42 children.
        // Code that works with childCount has to allow for it.
        ASSERT_EQ(box.lines().childCount(), row.lines + 1);
        // The position must be at the top before the hook runs, because the hook decides by where
        // the content stands; the step lets the scroll take effect.
        box.fields().chatScrollView[0]->scrollToTop();
        world.step(0.1);
        // Calls the hook of view 0 directly in place of a real drag.
        ASSERT_TRUE(ui::callChatScrollHook(0));
        if (row.offset < 0) {
            EXPECT_EQ(settledCount(world, "CHAT.LOAD"), 1);
            continue;
        }
        // The first load was already taken from the queue above, so this is the request caused by
        // the hook.
        const auto page = world.nextFrame("CHAT.LOAD");
        ASSERT_TRUE(page);
        EXPECT_EQ(readLoad(*page), (Load{kGeneral, row.offset, 80, 0}));
    }
}

TEST(ChatBoxTest, ADragThatEndsBelowTheTopLoadsNothing)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    answerChat(world.server(), chatPage(numberedLines(40)));
    chatBox().showChatBox(kGeneral);
    ASSERT_TRUE(world.nextFrame("CHAT.LOAD"));
    ASSERT_TRUE(world.settle());
    // The new lines scrolled the list to its bottom: the content stands well above 5.
    ASSERT_GT(chatBox().fields().chatScrollView[0]->content()->position().y(), 5);
    // The same hook as in the paging test, now with the content away from the top. The count of 1
    // below is the load from opening the box.
    ui::callChatScrollHook(0);
    EXPECT_EQ(settledCount(world, "CHAT.LOAD"), 1);
}

// At the cap the oldest line goes and the new one is shown.
TEST(ChatBoxTest, AtTheLiveLineLimitTheOldestLineGoes)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    // 99 lines and the further child make exactly maxChatLines, so the box starts at the cap and
    // the very next line has to push one out.
    answerChat(world.server(), chatPage(numberedLines(99)));
    listenForChatMessages(world);
    ChatBox& box = chatBox();
    box.showChatBox(kGeneral);
    ASSERT_TRUE(world.nextFrame("CHAT.LOAD"));
    ASSERT_TRUE(world.settle());
    ASSERT_EQ(box.lines().childCount(), box.lines().maxChatLines);
    // The oldest line (the server's last record) is at the top.
    ASSERT_EQ(shownLines(lineContainer()).first(), QStringLiteral("p98: line 98"));

    for (const char* name : {"new1", "new2"})
        pushChatMessage(world, QString::fromLatin1(name), QStringLiteral("vừa tới"));
    // At the cap the number of lines no longer grows, so the wait looks for the newest text
    // instead of a size.
    ASSERT_TRUE(world.stepUntil([] { return shownLines(lineContainer()).last() == QStringLiteral("new2: vừa tới"); }));
    const QStringList shown = shownLines(lineContainer());
    EXPECT_EQ(box.lines().childCount(), box.lines().maxChatLines);
    // Each arrival removes one line: "new1" takes out p98 and "new2" takes out p97, which leaves
    // p96 on top.
    EXPECT_EQ(shown.first(), QStringLiteral("p96: line 96"));
    EXPECT_EQ(shown.mid(shown.size() - 2), (QStringList{"new1: vừa tới", "new2: vừa tới"}));
}

// Markup in a name or a text is shown as typed, on every path a line takes.
TEST(ChatBoxTest, NamesAndTextsWithMarkupAreShownLiterally)
{
    const QString name = QStringLiteral("<color=red>boss</color>");
    // Holds an entity as well as tags, so text that is unescaped on its way to the screen would
    // fail just like text whose tags are applied.
    const QString text = QStringLiteral("<b>to</b> &amp; <size=90>x</size>");
    const QString line = name + QStringLiteral(": ") + text;
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    answerChat(world.server(), chatPage({{name, text}}));
    listenForChatMessages(world);
    ChatBox& box = chatBox();
    box.showChatBox(kGeneral);
    ASSERT_TRUE(world.nextFrame("CHAT.LOAD"));
    ASSERT_TRUE(world.settle());
    pushChatMessage(world, name, text);
    ASSERT_TRUE(world.stepUntil([] { return shownLines(lineContainer()).size() == 2; }));
    // The first entry came with the loaded page, the second as a live message; both must equal the
    // typed characters.
    EXPECT_EQ(shownLines(lineContainer()), (QStringList{line, line}));
    // Looks at the setting too, since a label that interprets markup could still show some other
    // text unchanged.
    for (const auto& child : lineContainer()->children())
        if (child->activeSelf()) {
            EXPECT_FALSE(child->getComponent<engine::Text>()->richText());
        }
}

// Leaving the table tab hides every picker of it; coming back shows the button and the area.
TEST(ChatBoxTest, ChangingTabHidesTheQuickMessageAndEmoticonPickers)
{
    // Runs once for each tab the player can move to, as the pickers belong to the table tab and
    // must vanish either way.
    for (const int tab : {ChatBox::GeneralTab, ChatBox::PrivateTab}) {
        SCOPED_TRACE(tab);
        NoticeWorld world;
        ASSERT_TRUE(world.connected());
        answerChat(world.server(), chatPage({}));
        world.server().onUnmatched(testsupport::replySuccess(chatPage({})));
        AppState::instance().currentGameKey = QStringLiteral("1");
        ChatBox& box = chatBox();
        box.showChatBox(kTable);
        ASSERT_TRUE(world.settle());
        // Opens the picker first; otherwise entry 0 would be hidden from the start and the check
        // after the tab change would prove nothing.
        box.layout().emoticonButton->invoke();
        ChatFields& f = box.fields();
        ASSERT_TRUE(f.chatEmoPanel[0]->activeSelf());
        ASSERT_TRUE(f.chatEmoPanel[22]->activeSelf());

        // The click goes through the engine's input to the tab's node, so it also needs the tab to
        // be visible to input and usable.
        ASSERT_TRUE(world.engine().input().clickNode(f.chatTogList[tab]->node()));
        EXPECT_EQ(box.currentChatTab(), tab);
        for (int entry : {0, 21, 22})
            EXPECT_FALSE(f.chatEmoPanel[entry]->activeSelf()) << "entry " << entry;
        EXPECT_TRUE(f.chatBotPanelList[tab]->activeSelf());
        EXPECT_FALSE(f.chatBotPanelList[2]->activeSelf());

        // Lets the requests sent by the tab change finish before the player returns to the table
        // tab.
        ASSERT_TRUE(world.settle());
        ASSERT_TRUE(world.engine().input().clickNode(f.chatTogList[2]->node()));
        EXPECT_TRUE(f.chatEmoPanel[21]->activeSelf());
        EXPECT_TRUE(f.chatEmoPanel[22]->activeSelf());
        EXPECT_FALSE(f.chatEmoPanel[0]->activeSelf()) << "the picker waits for its button";
    }
}

TEST(ChatBoxTest, LobbyShortcutAndTheBroadcastHandler)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    answerChat(world.server(), chatPage({}));
    engine::Node* shortcut = world.engine().root().createChild(QStringLiteral("Shortcut"));
    // Puts a plain node into the shell's slot where the box looks for the lobby's shortcut, so its
    // visibility can be watched without building a lobby.
    world.shell().loadingGojList.set(ChatBox::kShortcutSlot, shortcut);
    ChatBox& box = chatBox();
    // This call hides the shortcut; the test opens the box itself with showChatBox afterwards.
    box.OpenChat();
    EXPECT_FALSE(shortcut->activeSelf());
    box.showChatBox(kGeneral);
    ASSERT_TRUE(world.settle());
    box.layout().closeButton->invoke();
    EXPECT_FALSE(box.fields().chatBox->activeSelf());
    EXPECT_TRUE(shortcut->activeSelf()) << "closing the lobby's chat brings the shortcut back";

    // Opened from a table, closing leaves the shortcut alone, also after the lobby's button.
    box.OpenChat();
    // OpenChat has hidden the shortcut again, so its staying hidden after the close shows that the
    // channel decides and not just the lobby's button.
    box.showChatBox(kTable);
    ASSERT_TRUE(world.settle());
    box.layout().closeButton->invoke();
    EXPECT_FALSE(shortcut->activeSelf());
}

// The table list's preview hears the newest general lines while the box is on the general
// channel (or the list asked for them); the mini games' chats are told when the box opens.
TEST(ChatBoxTest, NeighbourHooksWhileTheirOwnersLive)
{
    const struct {
        const char* name;
        int openOn;
        bool listAsked; // the table list's loadChatData with the preview flag
        bool heard;
    } rows[] = {
        {"general channel", kGeneral, false, true},
        {"table channel", kTable, false, false},
        {"table channel, the list asked", kTable, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        NoticeWorld world;
        ASSERT_TRUE(world.connected());
        answerChat(world.server(), chatPage({{QStringLiteral("an"), QStringLiteral("cũ")}}));
        listenForChatMessages(world);
        // This node is the owner given with both hooks; destroying it further down is what must
        // silence them.
        engine::Node* list = world.engine().root().createChild(QStringLiteral("TableList"));
        QList<QStringList> previews;
        QStringList chats;
        ChatBox& box = chatBox();
        box.setLobbyPreview(list, [&previews](const QStringList& lines) { previews.append(lines); });
        box.setMiniGameChats(list, [&chats](const QString& key) { chats.append(key); });
        box.showChatBox(row.openOn);
        // The mini games are told during showChatBox itself, before any reply from the server.
        EXPECT_EQ(chats, QStringList{"chatBox"});
        ASSERT_TRUE(world.nextFrame("CHAT.LOAD"));
        ASSERT_TRUE(world.settle());
        if (row.listAsked) {
            // Asks for the general page while the box stays on the table channel. That is the
            // second load of this world, hence the wait for a count of 2.
            box.loadChatData(kGeneral, true);
            ASSERT_TRUE(world.stepUntil([&] { return world.framesOf("CHAT.LOAD") == 2; }));
            ASSERT_TRUE(world.settle());
        }
        // A loaded general page reaches the preview at once, then each live line.
        EXPECT_EQ(previews, row.heard ? QList<QStringList>{{"an: cũ"}} : QList<QStringList>{});
        pushChatMessage(world, QStringLiteral("bo"), QStringLiteral("mới"));
        ASSERT_TRUE(world.settle());
        // Each call hands over the current newest lines as a whole, not just the added one, so the
        // second list repeats the loaded line.
        const QList<QStringList> heard{{"an: cũ"}, {"an: cũ", "bo: mới"}};
        EXPECT_EQ(previews, row.heard ? heard : QList<QStringList>{});

        // The step after the destruction lets the node go before the box is reopened and another
        // message arrives.
        list->destroy();
        world.step(0.05);
        box.closeChatPanel();
        box.showChatBox(row.openOn);
        pushChatMessage(world, QStringLiteral("bo"), QStringLiteral("nữa"));
        ASSERT_TRUE(world.settle());
        EXPECT_EQ(previews.size(), row.heard ? 2 : 0) << "a gone list hears nothing";
        // The box was opened twice, but the second time the owner was gone, so the count stays at
        // 1.
        EXPECT_EQ(chats.size(), 1);
    }
}

// A page of the general channel that arrives after the player moved to the private tab is
// not drawn into the lines, nor fed to the table list's preview.
TEST(ChatBoxTest, APageOfAChannelNoLongerShownIsDropped)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    testsupport::ScriptedServer& server = world.server();
    server.on(noticeCode("CHAT.SUBS"), testsupport::replySuccess());
    // Takes the request and sends no reply, which keeps the load pending until the test pushes its
    // answer by hand.
    server.on(noticeCode("CHAT.LOAD"), [](const testsupport::ReceivedFrame&, testsupport::Session&) {});
    server.onUnmatched(testsupport::replySuccess(chatPage({})));
    ChatBox& box = chatBox();
    engine::Node* list = world.engine().root().createChild(QStringLiteral("TableList"));
    int previews = 0;
    box.setLobbyPreview(list, [&previews](const QStringList&) { ++previews; });
    box.showChatBox(kGeneral);
    // The request must have reached the server before the tab changes; only then is the page
    // pushed below a late answer to the general channel.
    ASSERT_TRUE(world.nextFrame("CHAT.LOAD"));
    ASSERT_TRUE(world.engine().input().clickNode(box.fields().chatTogList[ChatBox::PrivateTab]->node()));
    ASSERT_EQ(box.currentChannel(), kPrivate);

    // Has the code and form of an ordinary successful reply, so nothing but the channel shown by
    // now can make the box refuse it.
    server.push(testsupport::successReply(noticeCode("CHAT.LOAD"), chatPage({{QStringLiteral("an"), QStringLiteral("trễ")}})));
    ASSERT_TRUE(world.settle());
    EXPECT_TRUE(shownLines(lineContainer()).isEmpty());
    // The history is checked as well as the labels: a page that was stored but not drawn could
    // still surface later.
    EXPECT_TRUE(box.lines().chatHistory().isEmpty());
    EXPECT_EQ(previews, 0);
}

} // namespace
} // namespace entry::test
