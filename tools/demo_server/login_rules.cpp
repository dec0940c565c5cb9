#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/wire_fields.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

namespace demo {

namespace {
constexpr quint16 kLoginEx = 601;
constexpr quint16 kPlayerProfile = 604;
constexpr quint16 kLoginNew = 607;
constexpr quint16 kRegister = 812;
constexpr quint16 kLoginNow = 1020;
constexpr quint16 kLoginNowCaptcha = 1021;
constexpr quint16 kIpLookup = 1122;
constexpr quint16 kLostPassword = 1123;
constexpr quint16 kNewVersion = 1124;
constexpr quint16 kMaintain = 1125;

constexpr qint64 kDemoUserId = 1001;

// The user name of a user-name login: after the client tag, the locale and the kind byte.
// Anything malformed gives the demo's own name.
QByteArray loginName(const QByteArray& body)
{
    qsizetype at = 0;
    for (int field = 0; field < 2; ++field) {
        if (at >= body.size())
            return "demo";
        at += 1 + quint8(body[at]);
    }
    at += 1; // the kind byte
    if (at >= body.size())
        return "demo";
    const qsizetype length = quint8(body[at]);
    if (length == 0 || at + 1 + length > body.size())
        return "demo";
    return body.mid(at + 1, length);
}

QByteArray loginReply(const QByteArray& name)
{
    return Fields().int64(kDemoUserId).shortText(name).string(QString()).string(QString()).byte(0).byte(0).byte(0)
        .int32(0)
        .bytes;
}

} // namespace

void addLoginRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    using testsupport::replySuccess;
    // Both lookups go nowhere on loopback; the client falls back and logs in without a country.
    server.on(kIpLookup, replySuccess(Fields().string("http://127.0.0.1:9/country").bytes));
    server.on(kLostPassword, replySuccess(Fields().string("https://account.portal.invalid/lost").bytes));
    server.on(kMaintain, replySuccess(Fields().string("0").string("0").string("").bytes));
    server.on(kNewVersion, replySuccess(Fields().string("0").string("0").string("").string("").bytes));
    server.on(kLoginEx, [world](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        const QByteArray name = loginName(frame.body());
        Visitor& visitor = world->visitor(session.clientId());
        visitor.name = name;
        visitor.userId = kDemoUserId;
        session.send(testsupport::successReply(kLoginEx, loginReply(name)));
    });
    server.on(kLoginNew, [world](const testsupport::ReceivedFrame&, testsupport::Session& session) {
        world->visitor(session.clientId()).name = "ban_fb";
        session.send(testsupport::successReply(kLoginNew, loginReply("ban_fb")));
    });
    server.on(kRegister, replySuccess());
    // No captcha on the demo: the quick login goes straight on.
    server.on(kLoginNowCaptcha, replySuccess(Fields().int32(0).string("").bytes));
    const QByteArray quickLogin = Fields().int64(kDemoUserId + 1).shortText("khach").string("").string("").string("").byte(0).bytes;
    server.on(kLoginNow, [world, quickLogin](const testsupport::ReceivedFrame&, testsupport::Session& session) {
        Visitor& visitor = world->visitor(session.clientId());
        visitor.name = "khach";
        visitor.userId = kDemoUserId + 1;
        session.send(testsupport::successReply(kLoginNow, quickLogin));
    });
    // The chips are the ledger's, so the lobby shows what the tables won or lost.
    server.on(kPlayerProfile, [world](const testsupport::ReceivedFrame&, testsupport::Session& session) {
        const Visitor& visitor = world->visitor(session.clientId());
        const qint64 chips = world->ledger().open(visitor.name, kDemoOpeningChips);
        session.send(testsupport::successReply(kPlayerProfile, Fields()
                                                                   .shortText("demo")
                                                                   .string("Người chơi thử")
                                                                   .shortText("1")
                                                                   .byte(0)
                                                                   .shortText("")
                                                                   .string("")
                                                                   .int64(chips)
                                                                   .int64(5000)
                                                                   .shortText("")
                                                                   .bytes));
    });
}

} // namespace demo
