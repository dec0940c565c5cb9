#include "tools/demo_server/demo_rules.h"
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
constexpr qint64 kDemoChips = 1250000;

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

void addLoginRules(testsupport::ScriptedServer& server)
{
    using testsupport::replySuccess;
    // Both lookups go nowhere on loopback; the client falls back and logs in without a country.
    server.on(kIpLookup, replySuccess(Fields().string("http://127.0.0.1:9/country").bytes));
    server.on(kLostPassword, replySuccess(Fields().string("https://account.portal.invalid/lost").bytes));
    server.on(kMaintain, replySuccess(Fields().string("0").string("0").string("").bytes));
    server.on(kNewVersion, replySuccess(Fields().string("0").string("0").string("").string("").bytes));
    server.on(kLoginEx, [](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        session.send(testsupport::successReply(kLoginEx, loginReply(loginName(frame.body()))));
    });
    server.on(kLoginNew, replySuccess(loginReply("ban_fb")));
    server.on(kRegister, replySuccess());
    // No captcha on the demo: the quick login goes straight on.
    server.on(kLoginNowCaptcha, replySuccess(Fields().int32(0).string("").bytes));
    server.on(kLoginNow, replySuccess(Fields()
                                          .int64(kDemoUserId + 1)
                                          .shortText("khach")
                                          .string("")
                                          .string("")
                                          .string("")
                                          .byte(0)
                                          .bytes));
    server.on(kPlayerProfile, replySuccess(Fields()
                                               .shortText("demo")
                                               .string("Người chơi thử")
                                               .shortText("1")
                                               .byte(0)
                                               .shortText("")
                                               .string("")
                                               .int64(kDemoChips)
                                               .int64(5000)
                                               .shortText("")
                                               .bytes));
}

} // namespace demo
