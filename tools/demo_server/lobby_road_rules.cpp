/*
 * Answers the lobby's requests with made-up data. The pot request alone runs a handler: it replies
 * with the current amounts, raises them, then pushes the new amounts and an unread-message frame
 * to the same session. Every other reply is built once, when the rules are added, and goes out
 * unchanged each time. Field order and widths are the wire layout, so a change here must match
 * what the client reads.
 */
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/wire_fields.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <QtEndian>

namespace demo {

namespace {
constexpr quint16 kPmUnread = 310;
constexpr quint16 kHonour = 337;
constexpr quint16 kHeadlines = 862;
constexpr quint16 kStoreReview = 866;
constexpr quint16 kPotAll = 990;
constexpr quint16 kPotChanged = 991;
constexpr quint16 kBonusButtons = 992;
constexpr quint16 kVipButton = 993;
constexpr quint16 kLuckyStatus = 1010;
constexpr quint16 kXpotInfo = 1121;

// Seven games at the levels each offers, the pot growing with the level.
Fields pots(qint32 growth)
{
    struct Game {
        const char* code;
        bool has500;
    };
    // The number of rows must equal the count byte written below, and has500 decides how many
    // levels a game writes.
    static constexpr Game games[] = {{"sieuanhhung", true}, {"mask", true},     {"season", true},   {"3consau", false},
                                     {"antman", false},     {"heovang", false}, {"minipoker", false}};
    Fields f;
    f.byte(7);
    // A game's pots are its base times 1, 10 and 100 at levels 100, 1000 and 10000, and times 5 at
    // level 500. With growth 1234 the first game gets 501234, 2501234, 5001234 and 50001234.
    qint32 base = 500000;
    for (const Game& g : games) {
        f.string(QString::fromLatin1(g.code)).byte(g.has500 ? 4 : 3);
        f.int32(100).int32(base + growth);
        if (g.has500)
            f.int32(500).int32(base * 5 + growth);
        f.int32(1000).int32(base * 10 + growth).int32(10000).int32(base * 100 + growth);
        base += 70000;
    }
    return f;
}
} // namespace

void addLobbyRoadRules(testsupport::ScriptedServer& server)
{
    server.on(kPotAll, [](const testsupport::ReceivedFrame&, testsupport::Session& session) {
        // Shared by all sessions and kept between requests, so a request starts from the amounts
        // last pushed: the first replies with growth 0 and pushes 1234, the second replies with
        // 1234 and pushes 2468.
        static qint32 growth = 0;
        session.send(testsupport::successReply(kPotAll, pots(growth).bytes));
        growth += 1234;
        // A pushed change right after, so the lobby shows a count-up; and an unread message.
        Fields change;
        // The pushed body is one zero byte followed by the same list as the reply.
        change.byte(0).bytes += pots(growth).bytes;
        session.send(testsupport::frameWithCode(kPotChanged, change.bytes));
        session.send(testsupport::frameWithCode(kPmUnread, Fields().int32(1).bytes));
    });
    server.on(kXpotInfo, testsupport::replySuccess(
                             Fields().int32(0).int32(2).string("mask").string("minipoker").bytes));
    // The 2 announces the two texts after it; it takes 16 bits here but a single byte in the
    // headlines below.
    server.on(kHonour, testsupport::replySuccess(Fields()
                                                     .int16(2)
                                                     .string(QString::fromUtf8("Chúc mừng dev_01 thắng 1,000,000"))
                                                     .string(QString::fromUtf8("Chúc mừng demo_02 nổ hũ MASK"))
                                                     .bytes));
    server.on(kHeadlines, testsupport::replySuccess(Fields()
                                                        .byte(2)
                                                        .string("Máy chủ thử nghiệm cục bộ")
                                                        .string("Hũ MASK đang có sự kiện nổ hũ")
                                                        .bytes));
    server.on(kBonusButtons, testsupport::replySuccess(Fields().int32(1).int32(1).bytes));
    // Not a store review: every lobby entry stays.
    server.on(kStoreReview, testsupport::replySuccess(Fields().byte(0).bytes));
    // The VIP button stays hidden; its caption is still written.
    server.on(kVipButton, testsupport::replySuccess(Fields().int32(0).string("VIP").bytes));
    server.on(kLuckyStatus, testsupport::replySuccess(Fields()
                                                          .byte(1)
                                                          .int32(3)
                                                          .string("Vòng quay may mắn")
                                                          .string("Mỗi ngày ba lượt quay miễn phí")
                                                          .int32(1)
                                                          .bytes));
}

} // namespace demo
