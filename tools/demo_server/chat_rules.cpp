/*
 * Answers the chat and private message commands from fixed sample lines, and echoes what the
 * player writes under their login name. Nothing written is stored, so loading a page again gives
 * the same samples. Page builders write the body and the handlers in addChatRules wrap it in a
 * reply. The player's name is looked up through the world at the time of each request.
 */
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_room.h"
#include "tools/demo_server/wire_fields.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <QtEndian>
#include <iterator>

namespace demo {

namespace {
// Command codes: most are both asked and answered under the same number, but a line sent with 331
// comes back as 335.
constexpr quint16 kBroadcast = 311;
constexpr quint16 kChatSend = 331;
constexpr quint16 kChatSubs = 332;
constexpr quint16 kChatLoad = 333;
constexpr quint16 kChatMsg = 335;
constexpr quint16 kPmList = 701;
constexpr quint16 kPmSubs = 744;
constexpr int kTableChannel = 4;
// The first byte of a 701 request: this value asks for the list of conversations, any other for
// the messages with one partner.
constexpr int kConversations = 2;

struct Line {
    const char* name;
    const char* text;
};

// Newest first, as the server sends a page.
constexpr Line kGeneralLines[] = {
    {"tuan_anh", "Có ai vào bàn Tiến lên 10K không?"},
    {"admin", "Chúc mọi người chơi vui, giữ lời lẽ lịch sự nhé."},
    {"ha_my", "Mình vừa nổ hũ Siêu anh hùng!"},
};
constexpr Line kTableLines[] = {
    {"vua_bai", "Đánh nhanh đê"},
    {"khach_42", "Xin chào"},
};

// The id is what a message request is matched against, so it must be unique within kPartners.
struct Partner {
    qint64 id;
    const char* name;
    int avatar;
    bool online;
};
constexpr Partner kPartners[] = {{3001, "ha_my", 4, true}, {3002, "vua_bai", 9, false}, {3003, "admin", 1, true}};

// The array's length is part of its type, so adding a line to a table changes the page's count
// without further edits.
template <size_t N>
QByteArray page(const Line (&lines)[N], int offset)
{
    Fields f;
    // Only the first page has lines: older pages are empty.
    const int count = offset > 0 ? 0 : int(N);
    f.byte(count);
    // The line's index goes out as its leading number, so the first line carries 0.
    for (int i = 0; i < count; ++i)
        f.int64(i).shortText(lines[i].name).string(QString::fromUtf8(lines[i].text));
    return f.bytes;
}

QByteArray conversations()
{
    Fields f;
    // The count is taken from the array and must match the records that follow, since the client
    // has no other sign of where the list ends.
    f.byte(int(std::size(kPartners)));
    for (const Partner& p : kPartners)
        f.int64(0).int64(p.id).shortText(p.name).int16(p.avatar).shortText("").int64(0).string({}).byte(0).byte(p.online);
    return f.bytes;
}

// The player's own lines carry `me`, the name the login gave.
QByteArray messages(const QByteArray& me, qint64 partnerId, int offset)
{
    Fields f;
    const Partner* partner = nullptr;
    for (const Partner& p : kPartners)
        if (p.id == partnerId)
            partner = &p;
    // An unknown partner and any later page both give a body holding just a count of 0, which also
    // keeps the null partner from being read below.
    if (!partner || offset > 0)
        return f.byte(0).bytes;
    // The count covers exactly the two lines below, the player's and then the partner's; another
    // line needs a higher count.
    f.byte(2);
    f.int64(0).shortText(me).string(QStringLiteral("Tối nay chơi Phỏm không?"));
    f.int64(0).shortText(partner->name).string(QStringLiteral("Chào bạn, mình là ") + QString::fromLatin1(partner->name));
    return f.bytes;
}
} // namespace

void addChatRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    // The lambda holds the world by shared pointer, so handlers that copy it keep the world alive
    // as long as the server keeps them.
    const auto me = [world](const testsupport::Session& session) { return world->visitor(session.clientId()).account.name; };
    server.on(kChatSubs, testsupport::replySuccess());
    server.on(kChatLoad, [](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        WireReader in{frame.body()};
        const int channel = in.byte();
        const int offset = in.byte();
        // Any channel other than 4 gets the general lines.
        session.send(testsupport::successReply(
            kChatLoad, channel == kTableChannel ? page(kTableLines, offset) : page(kGeneralLines, offset)));
    });
    // A general line comes back to everyone, the sender too.
    server.on(kChatSend, [me](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        WireReader in{frame.body()};
        const QString text = in.string();
        // The message frame is the whole answer here: no success reply goes out before it.
        session.send(testsupport::frameWithCode(kChatMsg, Fields().byte(0).shortText(me(session)).string(text).bytes));
    });
    // What the player says at a table goes to everyone at the table as its broadcast, the
    // speaker's own seat included. A chess table keeps its players in its zone, where the
    // speaker is the one player of ours: they hear it back.
    server.on(kBroadcast, [me, world](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        WireReader in{frame.body()};
        const QString text = in.string();
        const QByteArray code = in.shortText();
        const int kind = in.byte();
        // One frame is built for both routes, with the speaker's name put before the text, code
        // and kind as they were received.
        const QByteArray said = testsupport::frameWithCode(
            kBroadcast, Fields().shortText(me(session)).string(text).shortText(code).byte(kind).bytes);
        if (const TableRoom* room = world->room(session.clientId()))
            room->relayToTable(said);
        else
            session.send(said);
    });
    server.on(kPmSubs, testsupport::replySuccess());
    server.on(kPmList, [me](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        WireReader in{frame.body()};
        // The conversation list needs nothing after this byte; otherwise a partner id and a page
        // offset follow and are read in that order.
        if (in.byte() == kConversations) {
            session.send(testsupport::successReply(kPmList, conversations()));
            return;
        }
        const qint64 partner = in.int64();
        const int offset = in.byte();
        session.send(testsupport::successReply(kPmList, messages(me(session), partner, offset)));
    });
}

} // namespace demo
