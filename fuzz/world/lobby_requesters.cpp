// The lobby of a logged-in player: the after-login chain, the pots, the top slide, the
// headlines, the start-up checks and the login road.
#include "core/services/app_state.h"
#include "engine/node.h"
#include "fuzz/world/reader_areas.h"
#include "fuzz/world/reader_world.h"
#include "lobby/after_login/buttons.h"
#include "lobby/after_login/headlines.h"
#include "lobby/after_login/lucky.h"
#include "lobby/after_login/requests.h"
#include "lobby/checks/startup_checks.h"
#include "lobby/checks/version_dialogs.h"
#include "lobby/lobby_control.h"
#include "lobby/lobby_scene.h"
#include "lobby/login/country_lookup.h"
#include "lobby/login/login_road.h"
#include "lobby/placeholder_game_scene.h"
#include "lobby/slides/top_slide.h"
#include "lobby/xpot_lights.h"
#include "tests/support/wire_fields.h"

namespace fuzzworld {

namespace {

using namespace testsupport::wire;

// Looked up afresh on each use, since the world may destroy and rebuild the lobby between asks;
// callers test it for null.
lobby::LobbyControl* lobbyControl()
{
    return lobby::LobbyControl::instance();
}

// Two pot games with a pot at each of the four bet levels.
QByteArray pots()
{
    // The 2 and each 4 count what follows, so they must change with the lists looped over. Level
    // 100 carries 100 * 250 = 25000.
    QByteArray out = byte(2);
    for (const char* code : {"sieuanhhung", "minipoker"}) {
        out += str(QString::fromLatin1(code)) + byte(4);
        for (int level : {100, 500, 1000, 10000})
            out += int32(level) + int32(level * 250);
    }
    return out;
}

QByteArray profile()
{
    return ascii("minhnguyenvan") + str(QStringLiteral("Minh")) + ascii("7") + byte(0) + ascii("") + str(QString())
           + int64(1250000) + int64(5000) + ascii("0912345678");
}

QByteArray loginReply()
{
    return int64(7) + ascii("fuzzer") + str(QStringLiteral("một")) + str(QStringLiteral("hai")) + byte(0) + byte(0)
           + byte(0) + int32(3);
}

// The start-up routine's own steps: no maintenance, then the version check.
void checkMaintain(ReaderWorld&)
{
    if (lobby::LobbyControl* l = lobbyControl())
        l->checks().checkMaintain(
            [] {
                // This runs only when the maintenance reply is read, by which time the lobby may
                // have been rebuilt, so the instance is fetched again instead of captured.
                if (lobby::LobbyControl* again = lobbyControl())
                    again->checks().checkNewUpdate({}, lobby::VersionDialogs::showUpdate,
                                                   lobby::VersionDialogs::showRequiredUpdate);
            },
            lobby::VersionDialogs::showMaintain, lobby::VersionDialogs::showRequiredMaintain);
}

// ReaderWorld::build runs the asks in this order and lists as silent any whose command has no
// one-shot handler waiting afterwards. A command entered twice has two ways of asking, between
// which a step's variant chooses.
const Requester kRequesters[] = {
    {"PLAYER_PROFILE",
     [](ReaderWorld&) {
         if (lobby::LobbyControl* l = lobbyControl())
             l->afterLogin();
     },
     profile},
    {"BONUS_BUTTON.SHOW", [](ReaderWorld&) { lobby::AfterLoginButtons::checkShowButton(); },
     [] { return int32(1) + int32(1); }},
    {"XPOT.INFO", [](ReaderWorld&) { lobby::XpotLights::getXpot(); },
     [] { return int32(0) + int32(2) + str(QStringLiteral("mask")) + str(QStringLiteral("heovang")); }},
    {"HONOUR",
     [](ReaderWorld&) {
         if (lobby::Headlines* h = lobby::Headlines::live())
             h->requestHeadlines();
     },
     [] { return int16(2) + str(QStringLiteral("Chúc mừng <b>An</b>")) + str(QStringLiteral("Bình thắng 5K")); }},
    {"UTIL.GET_HEADLINES",
     [](ReaderWorld&) {
         if (lobby::Headlines* h = lobby::Headlines::live())
             h->requestHeadlines();
     },
     [] { return byte(2) + str(QStringLiteral("Tin một")) + str(QStringLiteral("Tin hai")); }},
    {"UTIL.STORE_REVIEW_BYPASS_EX",
     [](ReaderWorld&) {
         // The same call as for HONOUR and UTIL.GET_HEADLINES; the entries differ in the command
         // whose waiting handler is looked for afterwards and in the reply sampled.
         if (lobby::Headlines* h = lobby::Headlines::live())
             h->requestHeadlines();
     },
     [] { return byte(1); }},
    {"MINIGAME.LUCKY_STATUS", [](ReaderWorld&) { lobby::LuckyStatus::request(); },
     [] { return byte(1) + int32(3) + str(QStringLiteral("Vòng quay")) + str(QStringLiteral("Còn 3 lượt")) + int32(1); }},
    {"EVENT.LIST", [](ReaderWorld&) { lobby::AfterLoginRequests::registerUnreadAndEvents(); }, [] { return byte(3); }},
    // One request serves both askers: the lobby's pot texts and the top slide's rows.
    {"MINIGAME.GET_POT_ALL",
     [](ReaderWorld&) {
         lobby::AfterLoginRequests::requestLobbyPots();
         if (lobby::TopSlide* slide = lobby::TopSlide::instance())
             slide->GetValueTopPot(1);
     },
     pots},
    {"MINIGAME.GET_POT_ALL",
     [](ReaderWorld&) {
         if (lobby::TopSlide* slide = lobby::TopSlide::instance())
             slide->ChangeTopSlide(3);
     },
     pots},
    {"APP.MAINTAIN", checkMaintain, [] { return str(QStringLiteral("0")) + str(QStringLiteral("0")) + str(QString()); }},
    {"APP.NEW_VERSION",
     [](ReaderWorld& world) {
         // The version request is sent from the maintenance check's callback, so the maintenance
         // reply is answered at once with no maintenance to report. Without that answer
         // APP.NEW_VERSION would not be waiting and the entry would count as silent.
         checkMaintain(world);
         world.answer("APP.MAINTAIN", str(QStringLiteral("0")) + str(QStringLiteral("0")) + str(QString()));
     },
     [] {
         return str(QStringLiteral("1")) + str(QStringLiteral("0")) + str(QStringLiteral("Có bản mới"))
                + str(QStringLiteral("https://example.com/app"));
     }},
    {"LOGIN_EX",
     [](ReaderWorld&) {
         if (lobby::LobbyControl* l = lobbyControl())
             l->DoLogin(QStringLiteral("fuzzer"), QStringLiteral("secret1"), false);
     },
     loginReply},
    {"REGISTER_ACCOUNT_EX",
     [](ReaderWorld& world) {
         if (lobby::LobbyControl* l = lobbyControl())
             l->DoReg(QStringLiteral("fuzzer2"), QStringLiteral("secret2"));
         // The request goes out only after the register delay, so time is run 0.1 s past it, in
         // frames of at most 1 s. Returning sooner would leave no handler waiting for the reply.
         world.step(lobby::LoginRoad::kRegisterDelaySeconds + 0.1, 1);
     },
     [] { return QByteArray(); }},
    // The address it names is fetched next, through the world's refusing proxy.
    {"IP_LOOKUP.URL",
     [](ReaderWorld&) {
         if (lobby::LobbyControl* l = lobbyControl())
             l->country().getCountryCodeURL();
     },
     [] { return str(QStringLiteral("https://example.com/country")); }},
    {"LOST_PWD.URL",
     [](ReaderWorld&) {
         if (lobby::LobbyControl* l = lobbyControl())
             l->login().getForgetPassURL();
     },
     [] { return str(QStringLiteral("https://example.com/lost")); }},
    {"LOGIN_NOW.CAPTCHA",
     [](ReaderWorld&) {
         if (lobby::LobbyControl* l = lobbyControl())
             l->login().DoCaptcha([](const QString&) {});
     },
     [] { return int32(1) + str(QStringLiteral("https://example.com/captcha")); }},
    // The captcha's success push logs the player in at once.
    {"LOGIN_NOW",
     [](ReaderWorld& world) {
         // A quick login goes out only for a player not yet logged in (an earlier reply may have).
         services::AppState::instance().isLoggedIn = false;
         if (lobby::LobbyControl* l = lobbyControl())
             l->login().checkSuccess();
         // push reaches only a lasting handler, which checkSuccess has to register first; the
         // handler runs inside this call and sends LOGIN_NOW.
         world.push("LOGIN_CAPTCHA.SUCCESS", byte(0));
     },
     [] { return int64(7) + ascii("fuzzer") + str(QString()) + str(QString()) + str(QString()) + byte(0); }},
};

// frameOf puts a status byte only into replies, so each sample here supplies everything after the
// two-byte command code. The number in GAME.EXIT, 0x100000005, needs more than 32 bits: cut to 32
// it would read as 5.
const Push kPushes[] = {
    {"BALANCE_CHANGED", [] { return byte(-1) + int64(1500000) + int64(25000); }},
    {"GAME.EXIT", [] { return byte(0) + int64(0x100000005LL) + str(QStringLiteral("TLMN")); }},
    {"MINIGAME.POT_CHANGED", [] { return byte(0) + pots(); }},
    {"NOTIFY_ALL",
     [] {
         return byte(0) + str(QStringLiteral("An")) + str(QStringLiteral("1K")) + str(QStringLiteral("50K"))
                + str(QStringLiteral("Mini Poker"));
     }},
    {"CHAT.MSG", [] { return byte(0) + ascii("binh") + str(QStringLiteral("xin chào <b>mọi người</b>")); }},
    {"ALERT", [] { return str(QStringLiteral("Thông báo <color=red>bảo trì</color>")) + byte(0); }},
    {"INVITE", [] { return ascii("an") + byte(1) + int16(12) + str(QString()) + byte(0) + byte(2); }},
    {"PM.UNREAD", [] { return int32(4); }},
};

// Runs when the world is made and again after rebuildArea has destroyed the old holder, so what
// belongs to the lobby must hang under this node to go with it.
void build(engine::Node& holder)
{
    lobby::buildLobbyScene(holder);
}

// True makes the world destroy and rebuild the lobby once the client is sent to that scene; any
// other name leaves it and its kept handlers in place.
bool leavesFor(const QString& scene)
{
    return scene == u"TableList" || lobby::PlaceholderGame::sceneNames().contains(scene);
}

} // namespace

const ReaderArea& lobbyArea()
{
    // The area keeps spans over kRequesters and kPushes, not copies, so both arrays must have
    // static storage. Its name also names the holder node that rebuildArea looks up, so it must
    // differ from the other areas' and from "table", the open table's holder.
    static const ReaderArea area{"lobby", leavesFor, build, kRequesters, kPushes};
    return area;
}

} // namespace fuzzworld
