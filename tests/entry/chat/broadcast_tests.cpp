// Table broadcasts over the real socket: typed text, quick phrases and emoticons sent from the
// table tab, and broadcasts received routed to the live table of the current game.
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "entry/chat/broadcast_listener.h"
#include "entry/quick_messages.h"
#include "entry/shell.h"
#include "entry/table_registry.h"
#include "tests/entry/chat/chat_box_fixture.h"
#include "tests/entry/chat/chat_table_recorder.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

namespace entry::test {
namespace {

using services::AppState;
constexpr int kEmoticon = LoadingControl::TYPE_EMOTICON;
constexpr int kQuick = LoadingControl::TYPE_QUICK_MESSAGE;

// The fields of a sent broadcast, in the order they stand in the frame, which readSent relies on.
// The stream operator lets a failed comparison print them as text/code/kind.
struct Sent {
    QString text;
    QString code;
    int kind;
    friend bool operator==(const Sent&, const Sent&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Sent& s)
    {
        return os << s.text.toStdString() << "/" << s.code.toStdString() << "/" << s.kind;
    }
};

Sent readSent(const testsupport::ReceivedFrame& frame)
{
    protocol::InPacket in = fieldsOf(frame);
    // Initialisers in braces are evaluated from left to right, so the three reads follow the order
    // of the fields in the packet. Reordering the members of Sent would change what is read.
    Sent s{in.ReadString(), in.ReadAsciiString(), in.ReadByte()};
    // Bytes left over would mean that the frame carries more than these three fields.
    EXPECT_EQ(in.Remaining(), 0);
    return s;
}

// Plays the server's side. The pushed frame starts with the sender's name, which the frames read
// by readSent do not have; text, code and kind then follow in the same order.
void pushBroadcast(NoticeWorld& world, const QString& sender, const QString& text, const QString& code, int kind)
{
    world.server().push(testsupport::frameWithCode(noticeCode("BROADCAST"), noticeFields([&](protocol::OutPacket& p) {
                                                       p.WriteAsciiString(sender);
                                                       p.WriteString(text);
                                                       p.WriteAsciiString(code);
                                                       p.WriteByte(kind);
                                                   })));
}

// Opens the box at a table of `gameKey` and, the first time, waits for its lines.
void openAtTable(NoticeWorld& world, const char* gameKey, bool first = true)
{
    // Set before the box opens, because the quick phrases are filled in for the game that is
    // current at that moment. The empty chat page is prepared before the opening too, so the load
    // it sets off has an answer and adds no lines.
    AppState::instance().currentGameKey = QString::fromLatin1(gameKey);
    answerChat(world.server(), chatPage({}));
    chatBox().showChatBox(LoadingControl::CHANNEL_TABLE);
    if (first) {
        ASSERT_TRUE(world.nextFrame("CHAT.LOAD"));
    }
    ASSERT_TRUE(world.settle());
}

// Finds the index-th quick phrase on show. The rows are siblings of a template node, which is
// skipped along with inactive children, and only the rest are counted: with the template, a hidden
// row, X and Y, index 1 gives Y. Past the last row it gives null, which is what ends the loop in
// quickCaptions.
engine::Node* quickRow(int index)
{
    engine::Node* templ = chatBox().fields().pmElementUser[2];
    int seen = 0;
    for (const auto& child : templ->parent()->children())
        if (child.get() != templ && child->activeSelf() && seen++ == index)
            return child.get();
    return nullptr;
}

QStringList quickCaptions()
{
    QStringList out;
    for (int i = 0; quickRow(i); ++i)
        out.append(quickRow(i)->getComponent<engine::Button>()->caption()->text());
    return out;
}

// Each way of speaking runs in a world of its own and must give one BROADCAST frame with the
// expected fields, and no CHAT.SEND.
TEST(ChatBroadcastTest, SayingSomethingAtATable)
{
    const struct {
        const char* name;
        std::function<void(ChatBox&)> say;
        // Typed text and quick phrases share one kind and an empty code. An emoticon puts its
        // number in both the text and the code, so picture 7 goes out as 7/7.
        Sent sent;
        bool boxHidden;
    } rows[] = {
        {"typed text", [](ChatBox& box) {
             box.fields().chatPanelIpfList[0]->setText(QStringLiteral("gg"));
             box.layout().sendButtons[2]->invoke();
         }, {QStringLiteral("gg"), QString(), kQuick}, false},
        {"the quick phrase Xin chào", [](ChatBox&) { quickRow(0)->getComponent<engine::Button>()->invoke(); },
         {QStringLiteral("Xin chào"), QString(), kQuick}, true},
        {"the emoticon of ico_emo_7", [](ChatBox& box) {
             // The emoticon panel is opened first, as a player would do, and then the picture is
             // picked.
             box.layout().emoticonButton->invoke();
             box.fields().chatEmoPanel[7]->getComponent<engine::Button>()->invoke();
         }, {QStringLiteral("7"), QStringLiteral("7"), kEmoticon}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        NoticeWorld world;
        ASSERT_TRUE(world.connected());
        openAtTable(world, "1");
        ChatBox& box = chatBox();
        row.say(box);
        const auto frame = world.nextFrame("BROADCAST");
        ASSERT_TRUE(frame);
        EXPECT_EQ(readSent(*frame), row.sent);
        // Typing keeps the box open for more, while picking a phrase or an emoticon closes it.
        EXPECT_EQ(box.fields().chatBox->activeSelf(), !row.boxHidden);
        EXPECT_TRUE(box.fields().chatPanelIpfList[0]->text().isEmpty());
        EXPECT_EQ(settledCount(world, "CHAT.SEND"), 0);
        EXPECT_TRUE(shownLines(box.lines().container()).isEmpty()) << "nothing is shown locally";
    }
}

TEST(ChatBroadcastTest, QuickRowsFollowTheGame)
{
    const struct {
        const char* key;
        QStringList phrases;
    } rows[] = {
        {"1", QuickMessages::forGame(QStringLiteral("1"))},
        {"poker", QuickMessages::forGame(QStringLiteral("poker"))},
        {"xiangqi", {}},
    };
    // One world serves all the openings, so rows left over from the previous game would show up in
    // the captions. The last game has no phrases, which means poker's rows must be gone by then.
    // Only the first opening waits for a load frame.
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    bool first = true;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        openAtTable(world, row.key, first);
        first = false;
        world.step(0.05);
        EXPECT_EQ(quickCaptions(), row.phrases) << "rebuilt for the game of each opening";
        // The emoticons do not depend on the game: they are there even where the phrase list is
        // empty.
        EXPECT_TRUE(chatBox().fields().chatEmoPanel[22]->activeSelf());
        // Closed so that the next round is a new opening, which is when the rows are rebuilt.
        chatBox().closeChatPanel();
    }
}

// A received broadcast goes to the live tables of the current key, in their order, and to the
// line list while the box shows the table channel.
TEST(ChatBroadcastTest, ReceivedBroadcastsReachTheLiveTable)
{
    // The bubble at the table and the line in the chat box are decided separately. Code 99 has no
    // picture, so the tables are not told, yet the line still appears; kinds 0 and 3 give neither.
    const struct {
        const char* name;
        int kind;
        const char* code;
        bool bubble;
        QString picture;
        bool line;
    } rows[] = {
        {"quick message", kQuick, "", true, QString(), true},
        {"emoticon", kEmoticon, "7", true, QStringLiteral("ico_emo_7"), true},
        {"emoticon of no picture", kEmoticon, "99", false, QString(), true},
        {"kind 0", 0, "", false, QString(), false},
        {"kind 3", 3, "", false, QString(), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        NoticeWorld world;
        ASSERT_TRUE(world.connected());
        // Shared by the three tables, so it records the order of calls across them and not just
        // the calls to each.
        QStringList journal;
        engine::Node* scene = world.engine().root().createChild(QStringLiteral("TLMN"));
        scene->addComponent<BroadcastListener>();
        auto* tlmn = scene->addComponent<RecordingTable>(QStringLiteral("TLMNControler"), &journal);
        auto* board = scene->addComponent<RecordingTable>(QStringLiteral("BoardManager"), &journal);
        auto* phom = scene->addComponent<RecordingTable>(QStringLiteral("PhomController"), &journal);
        // Two tables stand under key 1, the current game, and one under key 0. TLMNControler is
        // added before BoardManager, yet the journal below expects BoardManager first: the order
        // in which tables are told is not the order in which they are added.
        TableRegistry::instance().add(QStringLiteral("1"), QStringLiteral("TLMNControler"), tlmn);
        TableRegistry::instance().add(QStringLiteral("1"), QStringLiteral("BoardManager"), board);
        TableRegistry::instance().add(QStringLiteral("0"), QStringLiteral("PhomController"), phom);
        openAtTable(world, "1");

        // An emoticon's text repeats its code, as it does in the frames the box sends.
        const QString text = row.kind == kEmoticon ? QString::fromLatin1(row.code) : QStringLiteral("Đánh nhanh đê");
        pushBroadcast(world, QStringLiteral("lan"), text, QString::fromLatin1(row.code), row.kind);
        ASSERT_TRUE(world.settle());
        // What showChatPanels should be given: the code is passed on for emoticons only, and the
        // picture is the sprite name made from it, so code 7 becomes ico_emo_7.
        const RecordingTable::Bubble expected{QStringLiteral("lan"), text,
                                              row.kind == kEmoticon ? QString::fromLatin1(row.code) : QString(),
                                              row.picture};
        if (row.bubble) {
            EXPECT_EQ(journal, (QStringList{"BoardManager showChatPanels", "TLMNControler showChatPanels"}));
            // Stops here if the count is wrong, before the first bubble is read.
            ASSERT_EQ(tlmn->bubbles.size(), 1);
            EXPECT_TRUE(tlmn->bubbles[0] == expected);
            EXPECT_TRUE(board->bubbles[0] == expected);
        } else {
            EXPECT_TRUE(journal.isEmpty()) << journal.join(u',').toStdString();
        }
        EXPECT_TRUE(phom->bubbles.isEmpty()) << "another game's table is not told";
        EXPECT_EQ(shownLines(chatBox().lines().container()),
                  row.line ? QStringList{QStringLiteral("lan: ") + text} : QStringList{});
    }
}

// No table open, or only another game's, or one that is being destroyed: nobody is told.
TEST(ChatBroadcastTest, ABroadcastWithNoTableOpenIsDropped)
{
    // The current key is maubinh in each row, so each one fails to find a table for a different
    // reason: nothing is registered, the key does not match, or the key matches but the table is
    // being destroyed.
    const struct {
        const char* name;
        const char* registeredKey; // null: none registered
        bool destroyTable;
    } rows[] = {
        {"no table", nullptr, false},
        {"another game's table", "xocdia", false},
        {"the table left", "maubinh", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        NoticeWorld world;
        ASSERT_TRUE(world.connected());
        QStringList journal;
        // The listener sits on a node of its own, so destroying the table does not take it away
        // and the broadcasts are still received.
        engine::Node* lobby = world.engine().root().createChild(QStringLiteral("Listener"));
        lobby->addComponent<BroadcastListener>();
        engine::Node* tableNode = world.engine().root().createChild(QStringLiteral("Table"));
        if (row.registeredKey) {
            auto* table = tableNode->addComponent<RecordingTable>(QStringLiteral("Table"), &journal);
            TableRegistry::instance().add(QString::fromLatin1(row.registeredKey), QStringLiteral("Table"), table);
        }
        // Destroyed after it was registered and before anything is pushed, so the broadcasts
        // arrive when the table is already on its way out.
        if (row.destroyTable)
            tableNode->destroy();
        AppState::instance().currentGameKey = QStringLiteral("maubinh");
        // One broadcast of each kind that a live table would show.
        pushBroadcast(world, QStringLiteral("lan"), QStringLiteral("hello"), QString(), kQuick);
        pushBroadcast(world, QStringLiteral("lan"), QStringLiteral("1"), QStringLiteral("1"), kEmoticon);
        ASSERT_TRUE(world.settle());
        EXPECT_TRUE(journal.isEmpty()) << journal.join(u',').toStdString();
        EXPECT_TRUE(shownLines(chatBox().lines().container()).isEmpty()) << "the box is closed";
    }
}

TEST(ChatBroadcastTest, AfterCloseChatNoBroadcastArrives)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    QStringList journal;
    engine::Node* scene = world.engine().root().createChild(QStringLiteral("Phom"));
    scene->addComponent<BroadcastListener>();
    TableRegistry::instance().add(QStringLiteral("0"), QStringLiteral("PhomController"),
                                  scene->addComponent<RecordingTable>(QStringLiteral("Phom"), &journal));
    AppState::instance().currentGameKey = QStringLiteral("0");
    pushBroadcast(world, QStringLiteral("lan"), QStringLiteral("một"), QString(), kQuick);
    ASSERT_TRUE(world.settle());
    // Shows that the listener, the key and the table are set up rightly, so that the silence after
    // CloseChat can only come from the closing. The box was not opened here: a table gets its
    // broadcasts without it.
    EXPECT_EQ(journal, QStringList{"Phom showChatPanels"});
    chatBox().CloseChat();
    pushBroadcast(world, QStringLiteral("lan"), QStringLiteral("hai"), QString(), kQuick);
    ASSERT_TRUE(world.settle());
    // The journal is not cleared in between, so a size of 1 means that the second broadcast added
    // nothing.
    EXPECT_EQ(journal.size(), 1);
}

// The phrase and emoticon sends are for the table channel: once another channel is current
// (the table list subscribed the general one meanwhile), they send nothing and read no field.
TEST(ChatBroadcastTest, QuickSendsOffTheTableChannelSendNothing)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    openAtTable(world, "xocdia");
    ChatBox& box = chatBox();
    // Opened while the table channel is still current, so the phrases and emoticons are on show
    // and can be clicked after the switch to the general channel.
    box.layout().emoticonButton->invoke();
    box.loadChatData(LoadingControl::CHANNEL_GENERAL, true);
    ASSERT_EQ(box.currentChannel(), LoadingControl::CHANNEL_GENERAL);

    // Index 3 is the fourth phrase, so this needs the game's list to hold at least four.
    quickRow(3)->getComponent<engine::Button>()->invoke();
    box.fields().chatEmoPanel[1]->getComponent<engine::Button>()->invoke();
    // Typed after the two clicks and before the direct calls, so the check on the field below
    // tells whether any of those calls overwrote or emptied it.
    box.fields().chatPanelIpfList[0]->setText(QStringLiteral("typed"));
    // The emoticon input, two other positive indexes and a negative one; index 0, the send
    // button's own field, is kept for the end.
    for (const int index : {TableBroadcasts::kEmoticonInput, 1, 7, -1})
        box.sendSMG(index);
    EXPECT_EQ(settledCount(world, "BROADCAST"), 0);
    EXPECT_EQ(world.framesOf("CHAT.SEND"), 0);
    EXPECT_EQ(box.fields().chatPanelIpfList[0]->text(), QStringLiteral("typed")) << "the phrase was not put in";

    // The counterpart to the silent calls: sendSMG itself still works here, and the text that went
    // through them untouched is what the frame carries.
    box.sendSMG(0);
    const auto sent = world.nextFrame("CHAT.SEND");
    ASSERT_TRUE(sent) << "the field of the send button still goes out on the general channel";
    EXPECT_EQ(fieldsOf(*sent).ReadString(), QStringLiteral("typed"));
}

} // namespace
} // namespace entry::test
