#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/web_pages.h"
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

// The longest user name taken; a longer one, or one with blanks or control bytes, is not.
constexpr qsizetype kMaxNameLength = 32;

// The user name of a user-name login: after the client tag, the locale and the kind byte.
// Anything malformed logs in as the demo's own player.
QByteArray loginName(const QByteArray& body)
{
    qsizetype at = 0;
    for (int field = 0; field < 2; ++field) {
        if (at >= body.size())
            return kDemoPlayerName;
        at += 1 + quint8(body[at]);
    }
    at += 1; // the kind byte
    if (at >= body.size())
        return kDemoPlayerName;
    const qsizetype length = quint8(body[at]);
    if (length == 0 || length > kMaxNameLength || at + 1 + length > body.size())
        return kDemoPlayerName;
    const QByteArray name = body.mid(at + 1, length);
    for (const char c : name)
        if (c <= ' ' || c > '~')
            return kDemoPlayerName;
    return name;
}

QByteArray loginReply(const Account& account)
{
    return Fields().int64(account.userId).shortText(account.name).string(QString()).string(QString()).byte(0).byte(0)
        .byte(0)
        .int32(0)
        .bytes;
}

QByteArray quickLoginReply(const Account& account)
{
    return Fields().int64(account.userId).shortText(account.name).string("").string("").string("").byte(0).bytes;
}

} // namespace

void addLoginRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    using testsupport::replySuccess;
    // Both addresses are the demo's own web side, on this machine.
    server.on(kIpLookup, [world](const testsupport::ReceivedFrame&, testsupport::Session& session) {
        session.send(testsupport::successReply(kIpLookup, Fields().string(world->webAddress(kCountryPath)).bytes));
    });
    server.on(kLostPassword, [world](const testsupport::ReceivedFrame&, testsupport::Session& session) {
        session.send(testsupport::successReply(kLostPassword, Fields().string(world->webAddress(kLostPasswordPath)).bytes));
    });
    server.on(kMaintain, replySuccess(Fields().string("0").string("0").string("").bytes));
    server.on(kNewVersion, replySuccess(Fields().string("0").string("0").string("").string("").bytes));
    server.on(kLoginEx, [world](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        const Account& account = world->logIn(session.clientId(), loginName(frame.body()));
        session.send(testsupport::successReply(kLoginEx, loginReply(account)));
    });
    // The desktop has no social sign-in; a social login from elsewhere is the demo's own player.
    server.on(kLoginNew, [world](const testsupport::ReceivedFrame&, testsupport::Session& session) {
        const Account& account = world->logIn(session.clientId(), kDemoPlayerName);
        session.send(testsupport::successReply(kLoginNew, loginReply(account)));
    });
    server.on(kRegister, replySuccess());
    // No captcha on the demo: the quick login goes straight on.
    server.on(kLoginNowCaptcha, replySuccess(Fields().int32(0).string("").bytes));
    server.on(kLoginNow, [world](const testsupport::ReceivedFrame&, testsupport::Session& session) {
        const Account& account = world->logIn(session.clientId(), kDemoPlayerName);
        session.send(testsupport::successReply(kLoginNow, quickLoginReply(account)));
    });
    // The chips are the ledger's, so the lobby shows what the tables won or lost. The display
    // name is the account's name: the lobby shows the one, the table list the other.
    server.on(kPlayerProfile, [world](const testsupport::ReceivedFrame&, testsupport::Session& session) {
        const Account& account = world->visitor(session.clientId()).account;
        const qint64 chips = world->ledger().open(account.name, kDemoOpeningChips);
        session.send(testsupport::successReply(kPlayerProfile, Fields()
                                                                   .shortText(account.name)
                                                                   .string(QString::fromLatin1(account.name))
                                                                   .shortText(account.avatar)
                                                                   .byte(0)
                                                                   .shortText("")
                                                                   .string("")
                                                                   .int64(chips)
                                                                   .int64(account.manBalance)
                                                                   .shortText("")
                                                                   .bytes));
    });
}

} // namespace demo
