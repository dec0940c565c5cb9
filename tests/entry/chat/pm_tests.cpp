// The private tab over the real socket: the conversation rows, the selected partner's
// messages, paging at the top of the message list, and what the lines show.
#include "core/services/app_state.h"
#include "core/ui/chat_scroll_hooks.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "entry/avatar_art.h"
#include "entry/chat/chat_art.h"
#include "entry/shell.h"
#include "tests/entry/chat/chat_box_fixture.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

namespace entry::test {
namespace {

using services::AppState;

// Drives the private tab against a scripted server and checks both the requests it sends and the
// rows and lines it shows. conversations() and messages() encode the replies, PmServer serves
// them, and fieldsOf() with readMessagesAsked() decodes what the client asked. One command,
// "PM.LIST", carries both the conversation list and the message pages, told apart by the first
// byte of the request, so the frame counts in these tests add up both kinds. The tests settle the
// network before they count or compare, so that a late extra frame or line is seen.
struct Partner {
    qint64 id;
    QString name;
    int avatar;
    bool online;
};

// Encodes a conversation list: a count byte, then one record per partner. Id, name, avatar and
// online flag come from the partner and the other fields are the same in each record, so rows that
// differ do so through those four.
QByteArray conversations(const QList<Partner>& partners)
{
    return noticeFields([&](protocol::OutPacket& p) {
        p.WriteByte(int(partners.size()));
        for (const Partner& c : partners) {
            p.WriteLong(1);
            p.WriteLong(c.id);
            p.WriteAsciiString(c.name);
            p.WriteShort(qint16(c.avatar));
            p.WriteAsciiString(QStringLiteral("unused"));
            p.WriteLong(2);
            p.WriteString(QStringLiteral("last message"));
            p.WriteByte(0);
            p.WriteByte(c.online ? 1 : 0);
        }
    });
}

// Encodes one page of messages. The first record is the newest, and the client puts each later one
// above it. The page does not say whose conversation it belongs to, so the client has to know that
// from its own request.
QByteArray messages(const QList<ChatLine>& lines)
{
    return noticeFields([&](protocol::OutPacket& p) {
        p.WriteByte(int(lines.size()));
        for (const ChatLine& line : lines) {
            p.WriteLong(3);
            p.WriteAsciiString(line.first);
            p.WriteString(line.second);
        }
    });
}

// Answers "PM.SUBS", the conversation list and each partner's first message page.
class PmServer {
public:
    // Scripts the answers as soon as it is built, so it must exist before the private tab opens.
    // The "PM.LIST" handler keeps a pointer to this object, so requests have to be answered while
    // it is still alive.
    PmServer(NoticeWorld& world, const QList<Partner>& partners, std::map<qint64, QList<ChatLine>> pages)
        : m_pages(std::move(pages))
    {
        testsupport::ScriptedServer& server = world.server();
        server.on(noticeCode("PM.SUBS"), testsupport::replySuccess());
        const QByteArray list = conversations(partners);
        server.on(noticeCode("PM.LIST"), [this, list](const testsupport::ReceivedFrame& frame, testsupport::Session& s) {
            protocol::InPacket in = fieldsOf(frame);
            // The first byte is the kind of request: 2 asks for the conversations, and anything
            // else is treated as a page request, with the partner's id next.
            if (in.ReadByte() == 2) {
                s.send(testsupport::successReply(frame.code, list));
                return;
            }
            const qint64 partner = in.ReadLong();
            // operator[] adds an empty page for a partner it does not know, so even this lookup
            // can change the map and has to hold the lock.
            std::lock_guard lock(m_mutex);
            // The offset and count of the request are not looked at: each request for a partner
            // gets the same page, whole, even when it holds more lines than were asked for.
            s.send(testsupport::successReply(frame.code, messages(m_pages[partner])));
        });
    }

private:
    std::mutex m_mutex;
    // Partner id to the page it is answered with, the newest message first.
    std::map<qint64, QList<ChatLine>> m_pages;
};

// One page request as the client sent it. The default comparison lets a test check partner, offset
// and count in a single expectation.
struct MessagesAsked {
    qint64 partner;
    int offset;
    int count;
    friend bool operator==(const MessagesAsked&, const MessagesAsked&) = default;
};

MessagesAsked readMessagesAsked(const testsupport::ReceivedFrame& frame)
{
    protocol::InPacket in = fieldsOf(frame);
    // Kind 3 marks a page request. This has to be an EXPECT, since GoogleTest's ASSERT macros
    // cannot be used in a function that returns a value.
    EXPECT_EQ(in.ReadByte(), 3);
    MessagesAsked asked{in.ReadLong(), 0, 0};
    // Offset and count are read in separate statements after the partner, in the order they have
    // on the wire; each read moves the packet on.
    asked.offset = in.ReadByte();
    asked.count = in.ReadByte();
    return asked;
}

engine::Node* rows()
{
    return chatBox().privateMessages().rowContainer();
}

// The container also holds the line template, so its childCount() is one more than the number of
// messages: two messages give 3.
engine::Node* messageLines()
{
    return chatBox().privateMessages().messageContainer();
}

// Finds the index-th visible row. Inactive children such as the template are passed over without
// being counted, because seen goes up only after the activeSelf() test succeeds. With fewer
// visible rows the result is null, and the callers that follow the pointer rely on the row being
// there.
engine::Node* row(int index)
{
    int seen = 0;
    for (const auto& child : rows()->children())
        if (child->activeSelf() && seen++ == index)
            return child.get();
    return nullptr;
}

// Texts are numbered in the order they are found in the row, inactive ones included, so hiding one
// does not shift the others: 0 is the partner's name and 1 the online state.
QString rowText(int index, int text)
{
    return row(index)->getComponentsInChildren<engine::Text>(true)[size_t(text)]->text();
}

// Numbered like the texts: picture 1 is the avatar and picture 3 the online dot.
QString rowPicture(int index, int image)
{
    return row(index)->getComponentsInChildren<engine::Image>(true)[size_t(image)]->sprite();
}

TEST(ChatPmTest, PrivateTabListsConversationsAndShowsTheFirstPartnersMessages)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    AppState::instance().myName = QStringLiteral("me");
    // Partner 7 is listed twice, the second time with another name and avatar, so it would be
    // plain which of the two records was kept. Tags are placed in a partner's name, in a sender
    // and in a message, as each is treated in its own way.
    PmServer pm(world,
                {{7, QStringLiteral("lan"), 3, true}, {9, QStringLiteral("<b>minh</b>"), 12, false},
                 {7, QStringLiteral("lan again"), 4, true}},
                {{7,
                  {{QStringLiteral("lan"), QStringLiteral("chào <color=red>bạn</color>")},
                   {QStringLiteral("me"), QStringLiteral("chào")}}},
                 {9, {{QStringLiteral("<i>minh</i>"), QStringLiteral("ok")}}}});
    ChatBox& box = chatBox();
    box.showChatBox(LoadingControl::CHANNEL_PRIVATE);
    EXPECT_EQ(box.currentChannel(), LoadingControl::CHANNEL_PRIVATE);
    EXPECT_FALSE(box.lobbyPreviewOn());
    ASSERT_TRUE(world.nextFrame("PM.SUBS"));
    const auto list = world.nextFrame("PM.LIST");
    ASSERT_TRUE(list);
    // The list request reads kind 2, offset 0, count 15.
    protocol::InPacket asked = fieldsOf(*list);
    EXPECT_EQ(asked.ReadByte(), 2);
    EXPECT_EQ(asked.ReadByte(), 0);
    EXPECT_EQ(asked.ReadByte(), 15);
    // No row has been clicked yet: this second request comes from the tab choosing the first row
    // by itself once the list is in.
    const auto first = world.nextFrame("PM.LIST");
    ASSERT_TRUE(first);
    EXPECT_EQ(readMessagesAsked(*first), (MessagesAsked{7, 0, 15}));
    ASSERT_TRUE(world.settle());
    // One frame for the list and one for the first partner's page. A selection that fired twice
    // would make three.
    EXPECT_EQ(settledCount(world, "PM.LIST"), 2) << "the first row is selected once";

    // The repeated partner is skipped; the rows keep consecutive indexes.
    EXPECT_EQ(box.privateMessages().pmConversationIds(), (std::vector<qint64>{7, 9}));
    EXPECT_EQ(rowText(0, 0), QStringLiteral("lan"));
    EXPECT_EQ(rowText(0, 1), QStringLiteral("Online"));
    EXPECT_EQ(rowText(1, 0), QStringLiteral("<b>minh</b>"));
    EXPECT_EQ(rowText(1, 1), QStringLiteral("Offline"));
    EXPECT_EQ(rowPicture(0, 3), ChatArt::onlineDot());
    EXPECT_EQ(rowPicture(1, 3), ChatArt::offlineDot());
    // The avatars are looked at only after a short step, which gives the rows time to set them.
    world.step(0.2);
    EXPECT_EQ(rowPicture(0, 1), AvatarArt::builtInSprite(3)) << "the avatar of \"fake3\"";
    EXPECT_EQ(rowPicture(1, 1), AvatarArt::builtInSprite(12));
    // The pointer is kept across the click further down, where the same toggle must turn off and
    // become clickable again.
    engine::Toggle* firstToggle = row(0)->getComponent<engine::Toggle>();
    EXPECT_TRUE(firstToggle->isOn());
    // The chosen row cannot be clicked, so a second tap on it does not ask for its page again.
    EXPECT_FALSE(firstToggle->interactable());

    // Each later record ends above: the newest first record at the bottom.
    EXPECT_EQ(shownLines(messageLines()), (QStringList{"me: chào", "lan: chào bạn"}));
    const ChatFields& f = box.fields();
    // The player's own lines are recognised by the sender's name, which is why myName is set
    // before the tab opens: they take colour 2 and the partner's take colour 1.
    EXPECT_EQ(lineColour(messageLines(), "me: chào"), f.colorList[2]);
    EXPECT_EQ(lineColour(messageLines(), "lan: chào bạn"), f.colorList[1]);

    // Another row replaces the messages with its partner's.
    ASSERT_TRUE(world.engine().input().clickNode(row(1)));
    const auto second = world.nextFrame("PM.LIST");
    ASSERT_TRUE(second);
    EXPECT_EQ(readMessagesAsked(*second), (MessagesAsked{9, 0, 15}));
    ASSERT_TRUE(world.settle());
    // Senders and messages differ here: the tags around a sender's name stay visible, while those
    // inside a message were dropped from the line checked earlier.
    EXPECT_EQ(shownLines(messageLines()), QStringList{"<i>minh</i>: ok"}) << "the sender is drawn as written";
    EXPECT_FALSE(firstToggle->isOn());
    EXPECT_TRUE(firstToggle->interactable());
    EXPECT_FALSE(row(1)->getComponent<engine::Toggle>()->interactable());
    EXPECT_EQ(box.privateMessages().currentPmPartnerId(), 9);
}

TEST(ChatPmTest, AnEmptyConversationListLoadsNoMessages)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    PmServer pm(world, {}, {});
    chatBox().showChatBox(LoadingControl::CHANNEL_PRIVATE);
    ASSERT_TRUE(world.nextFrame("PM.LIST"));
    // The single frame is the list request; with no first row there is no partner whose page could
    // be asked for.
    EXPECT_EQ(settledCount(world, "PM.LIST"), 1);
    EXPECT_EQ(rows()->childCount(), 1) << "only the template";
    // -1 is the value for no partner chosen.
    EXPECT_EQ(chatBox().privateMessages().currentPmPartnerId(), -1);
    // With nobody chosen there is nothing to page.
    ui::callChatScrollHook(1);
    // The count is unchanged after the scroll hook ran, so it sent nothing for partner -1.
    EXPECT_EQ(settledCount(world, "PM.LIST"), 1);
}

// Dragging the message list to its top asks for the next older page, up to 90 lines.
TEST(ChatPmTest, PagingAtTheTopOfTheMessages)
{
    // The offset asked for is the number of lines already shown. 15 lines ask from 15, 90 lines
    // are still within the limit and ask from 90, and 91 lines are past it and ask for nothing.
    const struct {
        int shown;
        int offset; // -1: nothing is sent
    } rows[] = {{15, 15}, {90, 90}, {91, -1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.shown);
        NoticeWorld world;
        ASSERT_TRUE(world.connected());
        PmServer pm(world, {{42, QStringLiteral("lan"), 1, true}}, {{42, numberedLines(r.shown)}});
        chatBox().showChatBox(LoadingControl::CHANNEL_PRIVATE);
        // All the lines arrive in one page, since the scripted server does not cut it to the 15
        // asked for; the added 1 is the template.
        ASSERT_TRUE(world.stepUntil([&] { return messageLines()->childCount() == r.shown + 1; }));
        // The starting point for the counts below: the list and the first page.
        ASSERT_EQ(settledCount(world, "PM.LIST"), 2);
        // The list is put at its top and given a step before the hook is called, as the older page
        // is asked for when the player reaches the top.
        chatBox().fields().chatScrollView[1]->scrollToTop();
        world.step(0.1);
        ASSERT_TRUE(ui::callChatScrollHook(1));
        if (r.offset < 0) {
            // With 91 lines the hook still runs but the count stays at 2.
            EXPECT_EQ(settledCount(world, "PM.LIST"), 2);
            continue;
        }
        ASSERT_TRUE(world.stepUntil([&] { return world.framesOf("PM.LIST") == 3; }));
        EXPECT_EQ(readMessagesAsked(*lastFrame(world, "PM.LIST")), (MessagesAsked{42, r.offset, 15}));
        ASSERT_TRUE(world.settle());
        // The server answers with the same page again, so the lines double: 15 shown become 30,
        // and with the template there are 31 children.
        EXPECT_EQ(messageLines()->childCount(), 2 * r.shown + 1) << "the older page goes above";
    }
}

TEST(ChatPmTest, AMessageWithAnAddressIsTaller)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    // The two messages have the same length and differ in two letters of the address, so a
    // difference in height comes from the address being recognised and not from wrapping.
    PmServer pm(world, {{5, QStringLiteral("lan"), 1, true}},
                {{5,
                  {{QStringLiteral("lan"), QStringLiteral("xem http://a.vn")},
                   {QStringLiteral("lan"), QStringLiteral("xem hxxp://a.vn")}}}});
    chatBox().showChatBox(LoadingControl::CHANNEL_PRIVATE);
    ASSERT_TRUE(world.stepUntil([] { return messageLines()->childCount() == 3; }));
    double withLink = 0;
    double without = 0;
    for (const auto& child : messageLines()->children()) {
        // The template is a child too; its height must not be taken for that of a message.
        if (!child->activeSelf())
            continue;
        const QString text = child->getComponent<engine::Text>()->text();
        (text.contains(u"http") ? withLink : without) = child->size().height();
    }
    EXPECT_EQ(without, 50);
    // A plain line is 50 high and one with an address 90.
    EXPECT_EQ(withLink, without + 40);
}

TEST(ChatPmTest, ThePrivateMessagePanelTakesItsTitle)
{
    // The test does not wait for a connection, since opening, titling and closing this panel need
    // no reply.
    NoticeWorld world;
    LoadingControl& shell = world.shell();
    ChatBox& box = chatBox();
    box.showPmPanel(QStringLiteral("admin"), QStringLiteral("PHẢN HỒI, GÓP Ý"));
    EXPECT_TRUE(shell.loadingGojList[ChatBox::kPmPanelSlot]->activeSelf());
    EXPECT_EQ(shell.ldTextList[ChatBox::kPmTitleSlot]->text(), QStringLiteral("PHẢN HỒI, GÓP Ý"));
    box.layout().pmPanelClose->invoke();
    EXPECT_FALSE(shell.loadingGojList[ChatBox::kPmPanelSlot]->activeSelf());
    box.showPmPanel(QStringLiteral("admin"), QString());
    EXPECT_EQ(shell.ldTextList[ChatBox::kPmTitleSlot]->text(), QStringLiteral("PHẢN HỒI, GÓP Ý")) << "an empty title keeps the last";
}

// The private tab's send goes to the partner shown, by name; with nobody shown the player
// is told and nothing goes.
TEST(ChatPmTest, SendingOnThePrivateTabGoesToTheShownPartner)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    AppState::instance().myName = QStringLiteral("me");
    // Minh's page is empty on purpose, so after the switch each line on show is one the test has
    // sent.
    PmServer pm(world, {{7, QStringLiteral("lan"), 1, true}, {9, QStringLiteral("minh"), 2, false}},
                {{7, {{QStringLiteral("lan"), QStringLiteral("alo")}}}, {9, {}}});
    world.server().on(noticeCode("PM.CREATE"), testsupport::replySuccess());
    ChatBox& box = chatBox();
    box.showChatBox(LoadingControl::CHANNEL_PRIVATE);
    ASSERT_TRUE(world.stepUntil([] { return shownLines(messageLines()) == QStringList{"lan: alo"}; }));
    engine::InputField* input = box.fields().chatPanelIpfList[0];
    engine::Button* send = box.layout().sendButtons[ChatBox::PrivateTab];

    // The rows run in this order: lan is already chosen when the tab opens, so only the second row
    // has to be clicked.
    const struct {
        int row;
        const char* partner;
        const char* typed;
        QStringList shown; // after the server took it
    } rows[] = {
        {0, "lan", "tối nay chơi nhé", {"lan: alo", "me: tối nay chơi nhé"}},
        {1, "minh", "<b>ok</b>", {"me: ok"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.partner);
        if (r.row > 0) {
            ASSERT_TRUE(world.engine().input().clickNode(row(r.row)));
            // One child means that only the template is left, so lan's lines are gone before
            // anything is typed for minh.
            ASSERT_TRUE(world.stepUntil([] { return messageLines()->childCount() == 1; }));
            // Minh's empty page also has to be in before the message is sent, so that the two
            // replies cannot mix in what is checked below.
            ASSERT_TRUE(world.settle());
        }
        input->setText(QString::fromUtf8(r.typed));
        send->invoke();
        const auto frame = world.nextFrame("PM.CREATE");
        ASSERT_TRUE(frame);
        protocol::InPacket in = fieldsOf(*frame);
        EXPECT_EQ(in.ReadAsciiString(), QString::fromUtf8(r.partner));
        // The text travels as typed, tags included: "<b>ok</b>" is sent whole and appears as "ok"
        // in the player's own list.
        EXPECT_EQ(in.ReadString(), QString::fromUtf8(r.typed));
        // Nothing follows the name and the text; the partner is named and no id is sent.
        EXPECT_EQ(in.Remaining(), 0);
        EXPECT_TRUE(input->text().isEmpty());
        ASSERT_TRUE(world.settle());
        EXPECT_EQ(shownLines(messageLines()), r.shown) << "the newest at the bottom, without its tags";
        EXPECT_EQ(lineColour(messageLines(), r.shown.last()), box.fields().colorList[2]);
    }
    // Both messages went out as private ones; none took the public chat command.
    EXPECT_EQ(world.framesOf("CHAT.SEND"), 0);
}

// Two messages sent before the server answers the first: both replies come together, and each
// message shows once, in the order typed.
TEST(ChatPmTest, TwoMessagesSentQuicklyBothShow)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    AppState::instance().myName = QStringLiteral("me");
    PmServer pm(world, {{7, QStringLiteral("lan"), 1, true}}, {{7, {{QStringLiteral("lan"), QStringLiteral("alo")}}}});
    const quint16 create = noticeCode("PM.CREATE");
    // The first message is taken without an answer. The second one's handler then sends both
    // replies at once, so the client has two messages waiting when the first success arrives.
    world.server().expect(create);
    world.server().expect(create, [create](const testsupport::ReceivedFrame&, testsupport::Session& session) {
        session.send(testsupport::successReply(create));
        session.send(testsupport::successReply(create));
    });
    ChatBox& box = chatBox();
    box.showChatBox(LoadingControl::CHANNEL_PRIVATE);
    ASSERT_TRUE(world.stepUntil([] { return shownLines(messageLines()) == QStringList{"lan: alo"}; }));
    engine::InputField* input = box.fields().chatPanelIpfList[0];
    // There is no step between the two sends, so the second leaves before any reply to the first
    // can be handled.
    for (const char* typed : {"một", "hai"}) {
        input->setText(QString::fromUtf8(typed));
        box.layout().sendButtons[ChatBox::PrivateTab]->invoke();
    }
    // Four children are the template, the partner's line and the two new ones. The wait accepts
    // more than four, so a message shown twice ends it and is then reported by the exact
    // comparison below.
    ASSERT_TRUE(world.stepUntil([] { return messageLines()->childCount() >= 4; }));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(shownLines(messageLines()), (QStringList{"lan: alo", "me: một", "me: hai"}));
}

TEST(ChatPmTest, SendingWithNoConversationShownTellsThePlayer)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    PmServer pm(world, {}, {});
    ChatBox& box = chatBox();
    box.showChatBox(LoadingControl::CHANNEL_PRIVATE);
    ASSERT_TRUE(world.nextFrame("PM.LIST"));
    // The empty list has to be processed before sending, so that the message is refused because
    // there is no partner and not because the list is still on its way.
    ASSERT_TRUE(world.settle());
    box.fields().chatPanelIpfList[0]->setText(QStringLiteral("có ai không"));
    box.layout().sendButtons[ChatBox::PrivateTab]->invoke();
    world.step(0.3);
    EXPECT_EQ(world.errorShown(), PmConversations::kNoPartnerText);
    EXPECT_EQ(box.fields().chatPanelIpfList[0]->text(), QStringLiteral("có ai không")) << "the text is kept";
    // Neither the private nor the public command is sent: the text does not fall back to the
    // general chat.
    EXPECT_EQ(settledCount(world, "PM.CREATE") + world.framesOf("CHAT.SEND"), 0);
}

// A page still on the wire when the player picks another partner never lands in the new
// partner's list; the new partner's page is asked for once it is in.
TEST(ChatPmTest, APageOfTheLastPartnerIsDroppedAndTheNewOneFollows)
{
    // PmServer is not used here because it answers pages at once, and this test has to decide when
    // each page arrives.
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    testsupport::ScriptedServer& server = world.server();
    server.on(noticeCode("PM.SUBS"), testsupport::replySuccess());
    const QByteArray list =
        conversations({{7, QStringLiteral("lan"), 1, true}, {9, QStringLiteral("minh"), 2, true}});
    // Conversations are answered at once; message pages wait for the test.
    server.on(noticeCode("PM.LIST"), [list](const testsupport::ReceivedFrame& frame, testsupport::Session& s) {
        // A page request is received and counted but gets no answer, which leaves it open until
        // release() is called.
        if (fieldsOf(frame).ReadByte() == 2)
            s.send(testsupport::successReply(frame.code, list));
    });
    // Pushes a page under the same command as a reply, so the client takes it as the answer to the
    // request it has open.
    const auto release = [&](const QList<ChatLine>& page) {
        server.push(testsupport::successReply(noticeCode("PM.LIST"), messages(page)));
    };
    ChatBox& box = chatBox();
    box.showChatBox(LoadingControl::CHANNEL_PRIVATE);
    // Two frames: the answered list and the page request for lan, which is now open.
    ASSERT_TRUE(world.stepUntil([&] { return world.framesOf("PM.LIST") == 2; }));
    ASSERT_TRUE(world.engine().input().clickNode(row(1)));
    // The click on minh changes the current partner at once, but the request for his page is held
    // back while lan's is open.
    EXPECT_EQ(settledCount(world, "PM.LIST"), 2) << "one page on the wire at a time";
    EXPECT_EQ(box.privateMessages().currentPmPartnerId(), 9);

    // The page itself names no partner, so the client can tell that it belongs to lan only from
    // the request it answers; it must not go by the partner chosen now.
    release({{QStringLiteral("lan"), QStringLiteral("của lan")}});
    // The arrival of the unwanted page is what lets the held request go out, as the third frame.
    ASSERT_TRUE(world.stepUntil([&] { return world.framesOf("PM.LIST") == 3; }));
    EXPECT_EQ(readMessagesAsked(*lastFrame(world, "PM.LIST")), (MessagesAsked{9, 0, 15}));
    EXPECT_TRUE(shownLines(messageLines()).isEmpty()) << "the late page went nowhere";

    // The same route with the matching partner: this page is shown, so dropping the earlier one
    // did not leave the list blocked.
    release({{QStringLiteral("minh"), QStringLiteral("của minh")}});
    ASSERT_TRUE(world.stepUntil([] { return !shownLines(messageLines()).isEmpty(); }));
    EXPECT_EQ(shownLines(messageLines()), QStringList{"minh: của minh"});
}

// The feedback box writes to "admin": its button opens the private tab on a conversation with
// "admin", one started at the top when the list has none, the listed one when it has.
TEST(ChatPmTest, TheFeedbackBoxOpensAConversationWithAdmin)
{
    // Both cases build a new world, so a conversation started in the first round cannot appear as
    // a listed one in the second.
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "admin listed" : "admin not listed");
        NoticeWorld world;
        ASSERT_TRUE(world.connected());
        AppState::instance().myName = QStringLiteral("me");
        QList<Partner> partners{{7, QStringLiteral("lan"), 1, true}};
        if (listed)
            partners << Partner{9, QStringLiteral("admin"), 2, true};
        // The page for id 9 is scripted in both rounds, though in the first no listed partner has
        // that id and no line may appear.
        PmServer pm(world, partners,
                    {{7, {{QStringLiteral("lan"), QStringLiteral("alo")}}},
                     {9, {{QStringLiteral("admin"), QStringLiteral("chào bạn")}}}});
        world.server().on(noticeCode("PM.CREATE"), testsupport::replySuccess());
        ChatBox& box = chatBox();
        box.showPmPanel(QStringLiteral("admin"), QStringLiteral("PHẢN HỒI, GÓP Ý"));
        box.layout().pmPanelOpenChat->invoke();
        // The wait goes by name, since an admin who is not in the list has no id from the server.
        ASSERT_TRUE(world.stepUntil([&] { return !box.privateMessages().currentPmPartnerName().isEmpty(); }));
        ASSERT_TRUE(world.settle());
        PmConversations& privateTab = box.privateMessages();
        EXPECT_EQ(privateTab.currentPmPartnerName(), QStringLiteral("admin"));
        // A listed admin keeps his place after lan, row 1. One who is not listed gets a new row at
        // the top, row 0, which moves lan to row 1.
        const int adminRow = listed ? 1 : 0;
        // row() returns null when the row is missing and the checks below follow the pointer, so
        // the test stops here in that case.
        ASSERT_NE(row(1), nullptr) << "a row for admin and one for lan";
        EXPECT_EQ(rowText(adminRow, 0), QStringLiteral("admin"));
        EXPECT_TRUE(row(adminRow)->getComponent<engine::Toggle>()->isOn());
        EXPECT_EQ(rowText(listed ? 0 : 1, 0), QStringLiteral("lan"));
        EXPECT_EQ(shownLines(messageLines()), listed ? QStringList{"admin: chào bạn"} : QStringList{});
        // Lan's page is not among these frames: the tab goes straight to admin and skips its usual
        // choice of the first row.
        EXPECT_EQ(settledCount(world, "PM.LIST"), listed ? 2 : 1) << "the list, and admin's page only when listed";

        // Sending works in both rounds because the message is addressed by name, so a conversation
        // without an id can be written to.
        box.fields().chatPanelIpfList[0]->setText(QStringLiteral("góp ý"));
        box.layout().sendButtons[ChatBox::PrivateTab]->invoke();
        const auto frame = world.nextFrame("PM.CREATE");
        ASSERT_TRUE(frame);
        protocol::InPacket in = fieldsOf(*frame);
        EXPECT_EQ(in.ReadAsciiString(), QStringLiteral("admin"));
        EXPECT_EQ(in.ReadString(), QStringLiteral("góp ý"));
        ASSERT_TRUE(world.settle());
        // The new line is the last one in both rounds. value() gives an empty string for an index
        // out of range, so an empty list fails the comparison and does not end the program.
        EXPECT_EQ(shownLines(messageLines()).value(shownLines(messageLines()).size() - 1), QStringLiteral("me: góp ý"));
        EXPECT_TRUE(world.errorShown().isEmpty()) << world.errorShown().toStdString();

        // Opened as usual afterwards, the tab starts from its first conversation again.
        box.showChatBox(LoadingControl::CHANNEL_GENERAL);
        box.showChatBox(LoadingControl::CHANNEL_PRIVATE);
        // The request for admin counts for one opening; had it been kept, the tab would come up on
        // admin again and this wait would fail.
        ASSERT_TRUE(world.stepUntil([&] { return privateTab.currentPmPartnerName() == u"lan"; }));
        ASSERT_TRUE(world.settle()); // lan's page is answered while the server script lives
    }
}

} // namespace
} // namespace entry::test
