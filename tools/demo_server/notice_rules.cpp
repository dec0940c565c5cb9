/*
 * Answers the client's notice requests from fixed data: the event list, the text of one event and
 * the players of a zone. The list is built on each request because its links need the world's web
 * address, while the zone players are encoded once at registration and replayed. Asking for the
 * event list also sends a second, unrequested notice frame.
 */
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/web_pages.h"
#include "tools/demo_server/wire_fields.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <QtEndian>
#include <iterator>

namespace demo {

namespace {
constexpr quint16 kListZonePlayer = 605;
constexpr quint16 kNotifyAll = 606;
constexpr quint16 kEventList = 961;
constexpr quint16 kEventDetail = 962;

struct DemoEvent {
    qint32 id;
    const char* title;
    const char* summary;
    const char* link;
    const char* body;
};

// Ids must stay unique and nonzero: eventDetail returns the first match, and 0 stands for an
// unreadable request. A missing link is written as "", not null, since eventList looks at its
// first character.
constexpr DemoEvent kEvents[] = {
    {1, "Nạp thẻ nhân đôi cuối tuần", "Nạp thẻ thứ bảy và chủ nhật nhận thêm 100% giá trị.",
     kTopUpEventPath,
     "Từ 0h thứ bảy đến 24h chủ nhật, mỗi lần nạp thẻ được cộng thêm 100% Gold.\nÁp dụng cho mọi nhà mạng."},
    {2, "Đua top Tiến lên", "Mười người thắng nhiều nhất tuần nhận quà.", "",
     "Bảng xếp hạng chốt lúc 22h chủ nhật. Quà được gửi vào hộp thư trong ngày thứ hai."},
    {3, "Giờ vàng Tài xỉu", "Từ 20h đến 21h mỗi ngày, hoàn 5% tiền cược.", kGoldenHourEventPath,
     "Trong giờ vàng, mọi ván Tài xỉu thua được hoàn 5% tiền cược vào cuối ngày."},
};

// The links are the demo's own pages.
Fields eventList(const DemoWorld& world)
{
    Fields w;
    w.byte(int(std::size(kEvents)));
    // An empty link goes out as an empty string; passing it to webAddress would offer a page for
    // an event that has none.
    for (const DemoEvent& e : kEvents)
        w.int32(e.id).string(e.title).string(e.summary).string(*e.link ? world.webAddress(e.link) : QString());
    return w;
}

Fields eventDetail(qint32 id)
{
    // The id is echoed and two strings are sent empty, so the body text is always the fourth
    // field, for a known event and for the fallback text alike.
    Fields w;
    w.int32(id).string("").string("");
    for (const DemoEvent& e : kEvents)
        if (e.id == id)
            return w.string(e.body);
    return w.string("Sự kiện đã kết thúc.");
}

Fields zonePlayers()
{
    static const QByteArray names[] = {"demo_01", "tuan_anh", "ha_my", "vua_bai", "khach_42"};
    Fields w;
    w.int16(int(std::size(names)));
    // Ids are handed out in order, so the five names get 2001 to 2005.
    qint64 id = 2001;
    for (const QByteArray& name : names)
        w.int64(id++).shortText(name).byte(1).int64(150000).int64(2000).int64(0).int16(1).shortText("fake2").int16(0);
    return w;
}
} // namespace

void addNoticeRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    server.on(kEventList, [world](const testsupport::ReceivedFrame&, testsupport::Session& session) {
        session.send(testsupport::successReply(kEventList, eventList(*world).bytes));
        // A jackpot somewhere, so the banner shows while the panel is looked at.
        session.send(testsupport::frameWithCode(kNotifyAll, Fields()
                                                                .byte(0)
                                                                .string("vua_slot")
                                                                .string("1000")
                                                                .string("2500000")
                                                                .string("Siêu anh hùng")
                                                                .bytes));
    });
    server.on(kEventDetail, [](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        const QByteArray body = frame.body();
        // Four bytes are needed for the id: 00 00 00 02 asks for event 2. A shorter body becomes
        // id 0, which no event has, and so gets the closing text instead of a read past the end.
        const qint32 id = body.size() >= 4 ? qFromBigEndian<qint32>(body.constData()) : 0;
        session.send(testsupport::successReply(kEventDetail, eventDetail(id).bytes));
    });
    server.on(kListZonePlayer, testsupport::replySuccess(zonePlayers().bytes));
}

} // namespace demo
