// The event panel over the real socket: the list, the chosen event's text, the row styles, the
// link (opened only when it is a web page) and the halves sliding in and out.
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/chat/event_panel.h"
#include "entry/chat/event_row_style.h"
#include "tests/entry/chat/chat_info_world.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/handler.h"

#include <gtest/gtest.h>

#include <vector>

namespace entry::test {
namespace {

// One entry of the list reply, with its fields in the order they are written to the wire.
struct Event {
    qint32 id;
    QString title;
    QString summary;
    QString link;
};

QByteArray eventList(const std::vector<Event>& events)
{
    return noticeFields([&](protocol::OutPacket& p) {
        // The count goes first as a single byte, so a list made here can hold at most 255 events.
        p.WriteByte(int(events.size()));
        for (const Event& e : events) {
            p.WriteInt(e.id);
            p.WriteString(e.title);
            p.WriteString(e.summary);
            p.WriteString(e.link);
        }
    });
}

// The detail reply: the event's id, two fields the client skips, then the body.
QByteArray detailFields(qint32 id)
{
    return noticeFields([id](protocol::OutPacket& p) {
        p.WriteInt(id);
        p.WriteString(QStringLiteral("skipped"));
        p.WriteString(QStringLiteral("skipped too"));
        p.WriteString(QStringLiteral("Nội dung sự kiện %1").arg(id));
    });
}

// Answers each detail request with the id it asked for, so one rule serves every event and the
// body tells which request it belongs to.
testsupport::Handler detailReply()
{
    return [](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        protocol::InPacket asked(frame.bytes);
        testsupport::replySuccess(detailFields(asked.ReadInt()))(frame, session);
    };
}

EventPanel& panel()
{
    EventPanel* p = EventPanel::instance();
    if (!p)
        throw std::logic_error("no event panel");
    return *p;
}

// Gives the event rows in child order. The template lives in the same container and is left out,
// and so is a row already marked for destruction, which can still be a child after a new list has
// replaced it.
std::vector<engine::Node*> rows()
{
    std::vector<engine::Node*> out;
    const EventLayout& l = panel().layout();
    for (const auto& child : l.rowContainer->children())
        if (child.get() != l.rowTemplate && !child->isDestroying())
            out.push_back(child.get());
    return out;
}

// The highlight is told by the summary's font size alone, as the title keeps its size in either
// state. A row without a summary counts as not highlighted.
bool highlighted(const engine::Node* row)
{
    const engine::Text* summary = eventrow::summaryOf(row);
    return summary && summary->fontSize() == eventrow::kHighlightSummarySize;
}

bool bodyShows(const QString& text)
{
    return panel().layout().bodyText->text() == text;
}

// Waits for the next detail request and gives the id in it, or -1 when none comes, which matches
// no event id used here.
qint32 detailAsked(NoticeWorld& world)
{
    const auto frame = world.nextFrame("EVENT.DETAIL");
    if (!frame)
        return -1;
    protocol::InPacket body(frame->bytes);
    return body.ReadInt();
}

// Titles are cut after 20 characters and summaries after 45, with three dots added. One title is
// over the limit and one exactly on it, to show that the cut starts only beyond 20.
const QString kTitle25 = QStringLiteral("Đua top nạp thẻ tháng mười");   // longer than 20
const QString kTitle20 = QStringLiteral("Quà tặng mỗi ngày 20");         // exactly 20
const QString kSummary50 = QStringLiteral("Nạp thẻ nhận thêm 50% giá trị, áp dụng mọi nhà mạng.");

class ChatEventTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connected());
        // A lasting rule that answers any number of detail requests. A test that must control the
        // replies itself has to remove it first.
        world.server().on(noticeCode("EVENT.DETAIL"), detailReply());
        services::AppState::instance().eventOpen = true;
        // Two bare nodes fill the slots that the panel hides on opening and shows again on
        // closing, so the tests can watch both changes.
        shortcut = world.engine().root().createChild(QStringLiteral("Shortcut"));
        eventsButton = world.engine().root().createChild(QStringLiteral("EventsButton"));
        world.shell().loadingGojList.set(EventPanel::kFloatingShortcut, shortcut);
        world.shell().loadingGojList.set(EventPanel::kEventsButton, eventsButton);
    }

    // Opens the panel with this list and waits for the first event's text.
    void open(const std::vector<Event>& events)
    {
        // The reply is set up before the panel asks for the list. This helper returns once the
        // server has the request, when the panel may not have handled the list yet, so callers go
        // on to wait for the detail request or a round trip. A fatal failure in here leaves only
        // the helper, not the test.
        world.server().expect(noticeCode("EVENT.LIST"), testsupport::replySuccess(eventList(events)));
        panel().OpenNoti(true);
        const auto asked = world.nextFrame("EVENT.LIST");
        ASSERT_TRUE(asked);
        EXPECT_TRUE(asked->body().isEmpty());
    }

    NoticeWorld world;
    engine::Node* shortcut = nullptr;
    engine::Node* eventsButton = nullptr;
};

TEST_F(ChatEventTest, OpeningListsTheEventsAndShowsTheFirst)
{
    // The three events cover a cut title and summary with a link, a title exactly at the limit
    // without a link, and strings with a tag and an entity that must be shown as they are.
    open({{7, kTitle25, kSummary50, QStringLiteral("https://su-kien.example/7")},
          {9, kTitle20, QStringLiteral("Ngắn"), QString()},
          {11, QStringLiteral("<b>Ba</b>"), QStringLiteral("&lt;"), QString()}});
    EXPECT_EQ(detailAsked(world), 7);
    ASSERT_TRUE(world.stepUntil([&] { return bodyShows(QStringLiteral("Nội dung sự kiện 7")); }));
    // Lets the slide finish, as the positions below are those of the halves at rest.
    world.step(0.35);

    const EventLayout& l = panel().layout();
    EXPECT_TRUE(l.panel->activeSelf());
    EXPECT_EQ(l.detailHalf->position(), QPointF(209, -40));
    EXPECT_EQ(l.listHalf->position(), QPointF(40, -40));
    EXPECT_FALSE(shortcut->activeSelf());
    EXPECT_FALSE(eventsButton->activeSelf());

    const auto shown = rows();
    ASSERT_EQ(shown.size(), 3u);
    const QString titles[] = {kTitle25.left(20) + QStringLiteral("..."), kTitle20, QStringLiteral("<b>Ba</b>")};
    const QString summaries[] = {kSummary50.left(45) + QStringLiteral("..."), QStringLiteral("Ngắn"),
                                 QStringLiteral("&lt;")};
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(eventrow::titleOf(shown[i])->shownText(), titles[i]);
        EXPECT_EQ(eventrow::summaryOf(shown[i])->shownText(), summaries[i]);
        EXPECT_EQ(highlighted(shown[i]), i == 0);
        EXPECT_EQ(eventrow::titleOf(shown[i])->fontSize(), eventrow::kTitleSize);
    }
    EXPECT_TRUE(l.linkButton->node()->activeSelf());
    EXPECT_EQ(panel().eventUrl(), QStringLiteral("https://su-kien.example/7"));
    EXPECT_EQ(panel().eventLinks().size(), 3u);
    // The shell's registries reach the same nodes.
    EXPECT_EQ(world.shell().loadingGojList[14], l.panel);
    EXPECT_EQ(world.shell().loadingGojList[15], l.rowTemplate);
    EXPECT_EQ(world.shell().ldTextList[9], l.bodyText);
    EXPECT_EQ(world.shell().ldBtns[0], l.linkButton);
    EXPECT_EQ(world.shell().ldRtfs[0], l.detailHalf);
    EXPECT_EQ(world.shell().ldRtfs[1], l.listHalf);

    // Another row: it takes the highlight and its text is asked for; without a link the
    // link button goes.
    shown[1]->getComponent<engine::Button>()->invoke();
    // The request for event 9 proves that the click was handled, so the highlight and the link
    // button can be checked without a further wait.
    EXPECT_EQ(detailAsked(world), 9);
    EXPECT_FALSE(highlighted(shown[0]));
    EXPECT_TRUE(highlighted(shown[1]));
    EXPECT_FALSE(l.linkButton->node()->activeSelf());
    ASSERT_TRUE(world.stepUntil([&] { return bodyShows(QStringLiteral("Nội dung sự kiện 9")); }));

    // Closing slides the halves out, then hides the panel and puts the shortcuts back.
    panel().OpenNoti(false);
    // Checked before any frame is stepped: the two shortcuts are back within the call itself,
    // while the panel is looked at only after the halves have had 0.35 s to slide out.
    EXPECT_TRUE(shortcut->activeSelf());
    EXPECT_TRUE(eventsButton->activeSelf());
    world.step(0.35);
    EXPECT_FALSE(l.panel->activeSelf());
    EXPECT_EQ(l.detailHalf->position(), QPointF(1500, -40));
    EXPECT_EQ(l.listHalf->position(), QPointF(-500, -40));
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join(u'\n').toStdString();
}

// The player clicks on before the first body arrives: whatever order and ids the bodies come
// with, only the body of the row now highlighted is shown under it.
TEST_F(ChatEventTest, ABodyShowsOnlyUnderTheEventItAnswers)
{
    // The ids the server puts in its two replies, whatever was asked. With 7 and 9 the first body
    // is dropped and the second shown. With 7 and 7 neither answers the highlighted event 9, so
    // the text stays empty.
    struct Case {
        const char* name;
        qint32 firstReplyId;  // the reply to the first row's request
        qint32 secondReplyId; // the reply to the clicked row's request
        QString shown;
    };
    const Case cases[] = {
        {"both answered in order", 7, 9, QStringLiteral("Nội dung sự kiện 9")},
        {"the second answered with another event's id", 7, 7, QStringLiteral("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's lasting rule would answer the first request at once, and this test needs
        // that answer held back.
        world.server().removeRule(noticeCode("EVENT.DETAIL"));
        world.server().expect(noticeCode("EVENT.LIST"),
                              testsupport::replySuccess(eventList({{7, kTitle25, kSummary50, QString()},
                                                                   {9, kTitle20, QStringLiteral("Ngắn"), QString()}})));
        // Takes the first request without answering it. The handler for the second request then
        // sends both replies in a row, so even the first body arrives when the clicked row already
        // has the highlight.
        world.server().expect(noticeCode("EVENT.DETAIL"));
        world.server().expect(noticeCode("EVENT.DETAIL"),
                              [c](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
                                  testsupport::replySuccess(detailFields(c.firstReplyId))(frame, session);
                                  testsupport::replySuccess(detailFields(c.secondReplyId))(frame, session);
                              });
        // Starting from an empty text makes the second case mean something: otherwise the body of
        // event 9 from the first case would still stand there.
        panel().layout().bodyText->setText(QString());
        panel().OpenNoti(true);
        ASSERT_TRUE(world.nextFrame("EVENT.LIST"));
        EXPECT_EQ(detailAsked(world), 7);
        rows()[1]->getComponent<engine::Button>()->invoke();
        EXPECT_EQ(detailAsked(world), 9);
        // Keeps each change of the text over 40 frames, about 0.67 s. A wrong body that stood for
        // a single frame before the right one replaced it would pass a check of the final text
        // alone.
        QStringList bodies;
        for (int i = 0; i < 40; ++i) {
            world.step(1.0 / 60);
            if (bodies.isEmpty() || bodies.last() != panel().layout().bodyText->text())
                bodies << panel().layout().bodyText->text();
        }
        // A round trip behind the replies makes sure that both were handled before the final text
        // is read.
        ASSERT_TRUE(world.settle());
        EXPECT_EQ(panel().layout().bodyText->text(), c.shown);
        EXPECT_FALSE(bodies.contains(QStringLiteral("Nội dung sự kiện 7"))) << bodies.join(u'|').toStdString();
        EXPECT_TRUE(highlighted(rows()[1]));
    }
}

TEST_F(ChatEventTest, EmptyListLeavesTheOldTextAndLinkButton)
{
    open({{3, QStringLiteral("Một"), QStringLiteral("a"), QStringLiteral("https://a.example")}});
    EXPECT_EQ(detailAsked(world), 3);
    ASSERT_TRUE(world.stepUntil([&] { return bodyShows(QStringLiteral("Nội dung sự kiện 3")); }));

    open({});
    // Nothing visible marks the arrival of an empty list, so a round trip stands between the
    // request and the checks that nothing else changed.
    ASSERT_TRUE(world.settle());
    EXPECT_TRUE(panel().layout().panel->activeSelf());
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(panel().eventLinks().empty());
    EXPECT_EQ(panel().layout().bodyText->text(), QStringLiteral("Nội dung sự kiện 3"));
    EXPECT_TRUE(panel().layout().linkButton->node()->activeSelf());
    // The one request is from the first list. An empty list has no first row to choose, so it asks
    // for no text, which is also why the old text and button stay.
    EXPECT_EQ(world.framesOf("EVENT.DETAIL"), 1);
}

TEST_F(ChatEventTest, LinkOpensOnlyWebPages)
{
    struct Case {
        const char* link;
        bool opens;
    };
    const Case cases[] = {
        {"https://su-kien.example/nap-the", true},
        {"http://su-kien.example/a?b=1", true},
        {"javascript:alert(1)", false},
        {"sms:8088?body=NAP", false},
        {"file:///etc/passwd", false},
        {"ftp://su-kien.example/x", false},
        {"intent://open#Intent;end", false},
    };
    // A new id for each case, starting at 101, ties the detail request seen to the list just
    // opened and not to an earlier one.
    qint32 id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Forgets the addresses of earlier cases, so a size of 1 below means that this click
        // opened exactly one.
        world.opener().clear();
        open({{++id, QStringLiteral("Sự kiện"), QStringLiteral("Tóm tắt"), QString::fromLatin1(c.link)}});
        EXPECT_EQ(detailAsked(world), id);
        // The button is there for refused links too: the scheme is judged when the button is
        // pressed, not when the row is chosen.
        ASSERT_TRUE(panel().layout().linkButton->node()->activeSelf());
        panel().layout().linkButton->invoke();
        if (c.opens) {
            ASSERT_EQ(world.opener().opened().size(), 1);
            EXPECT_EQ(world.opener().opened().first(), QUrl(QString::fromLatin1(c.link)));
        } else {
            EXPECT_TRUE(world.opener().opened().isEmpty());
        }
    }
}

TEST_F(ChatEventTest, RepeatedIdKeepsTheLaterLinkAndBadListChangesNothing)
{
    open({{5, QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("https://first.example")},
          {5, QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("https://second.example")}});
    EXPECT_EQ(detailAsked(world), 5);
    // Links are kept by id, so the second event with id 5 overwrites the first one's entry, while
    // both events still get a row of their own.
    ASSERT_EQ(panel().eventLinks().size(), 1u);
    EXPECT_EQ(panel().eventLinks().at(5).link, QStringLiteral("https://second.example"));
    // The first row was highlighted while its own link was the one known.
    EXPECT_EQ(panel().eventUrl(), QStringLiteral("https://first.example"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(rows().size(), 2u);

    // A list cut short: the links stay as they were and no text is asked for.
    world.server().expect(noticeCode("EVENT.LIST"),
                          testsupport::replySuccess(eventList({{8, QStringLiteral("C"), QStringLiteral("c"),
                                                                 QString()}})
                                                        .left(7)));
    panel().OpenNoti(true);
    ASSERT_TRUE(world.nextFrame("EVENT.LIST"));
    ASSERT_TRUE(world.settle());
    // Both counts are left from the first list. Had any part of the broken list been taken, event
    // 8 would have changed the links or caused a second detail request.
    EXPECT_EQ(panel().eventLinks().size(), 1u);
    EXPECT_EQ(world.framesOf("EVENT.DETAIL"), 1);
}

} // namespace
} // namespace entry::test
