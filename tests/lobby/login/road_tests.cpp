// The login road over the real socket: each request byte for byte, the replies' effect, the
// captcha's lasting handler, and an error reply ending the chain.
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/widgets/button.h"
#include "entry/forms/lobby_link.h"
#include "lobby/login/login_settings.h"
#include "entry/game_catalog.h"
#include "entry/openers/shell_windows.h"
#include "entry/shell.h"
#include "minigames/windows/mini_game_windows.h"
#include "tests/lobby/login/login_world.h"
#include "tests/support/http_responder.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace lobby::test {
namespace {

using testsupport::replySuccess;

// Opens the body of each login and captcha request expected below; the registration body goes
// without it.
const QByteArray kTag = ascii(LoginSettings::kDefaultClientTag) + ascii("vi-VN");
// Answers both LOGIN_EX and LOGIN_NEW. Its user id, 4242, differs from the 5151 of the quick
// login, so myUserId tells which kind of reply logged the player in.
const QByteArray kLoginReply = int64(4242) + ascii("minh") + str("a") + str("b") + byte(0) + byte(0) + byte(0) + int32(0);
const QByteArray kQuickReply = int64(5151) + ascii("khach") + str("a") + str("b") + str("c") + byte(0);

// One way to log in: what the player does, the request whose body is compared, and the user id
// expected at the end. For the registration the compared request is REGISTER_ACCOUNT_EX, while the
// id comes from the LOGIN_EX that follows it.
struct KindCase {
    const char* name;
    const char* command;
    std::function<void(LoginWorld&)> trigger;
    QByteArray body;
    qint64 userId;
};

class LobbyLoginKind : public ::testing::TestWithParam<KindCase> {};

// Every kind of login gets an answer in every case, so a case that takes the wrong road fails at
// the wait for its own command.
TEST_P(LobbyLoginKind, SendsItsFrameAndLogsIn)
{
    const KindCase& c = GetParam();
    LoginWorld world;
    world.server().on(code("LOGIN_EX"), replySuccess(kLoginReply));
    world.server().on(code("LOGIN_NEW"), replySuccess(kLoginReply));
    world.server().on(code("LOGIN_NOW"), replySuccess(kQuickReply));
    // A first field of 0 means that no captcha is needed; the captcha test below sends 1 and a
    // page address.
    world.server().on(code("LOGIN_NOW.CAPTCHA"), replySuccess(int32(0) + str(QString())));
    ASSERT_TRUE(world.startLobby());
    ASSERT_TRUE(world.settleStartup());
    // Set by hand because the lookups lead to a closed port and bring no country. The login bodies
    // below expect this "VN".
    world.lobby().countryCode = QStringLiteral("VN");

    c.trigger(world);
    const std::optional<QByteArray> body = world.waitFor(c.command);
    ASSERT_TRUE(body.has_value()) << c.name;
    // Compared as spaced hex, so a failure shows readable bytes and the place where they differ.
    EXPECT_EQ(body->toHex(' ').toStdString(), c.body.toHex(' ').toStdString()) << c.name;
    ASSERT_TRUE(world.stepUntil([] { return services::AppState::instance().isLoggedIn; })) << c.name;
    EXPECT_EQ(services::AppState::instance().myUserId, c.userId) << c.name;
    EXPECT_FALSE(world.lobby().layout().loginGroup->activeSelf()) << c.name;
    // The profile request follows a successful login, so its arrival shows that the chain went on
    // after the reply.
    ASSERT_TRUE(world.waitFor("PLAYER_PROFILE").has_value()) << c.name;
}

// The bodies fix how the client changes its input. "Minh" goes out as "minh", and the device id
// "Dev-ABC-42" is in lower case in the social and quick logins but unchanged in the registration.
// The tests are named by index because GoogleTest allows only letters, digits and underscores in
// these names, and the case names hold spaces and commas.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LobbyLoginKind,
    ::testing::Values(
        KindCase{"user name from the form", "LOGIN_EX",
                 [](LoginWorld&) { entry::LobbyLink::calls()->DoLogin("Minh", "pw1", false); },
                 kTag + byte(0) + ascii("minh") + str("pw1") + str("ZUDUZUD2") + str("VN") + byte(1), 4242},
        KindCase{"social", "LOGIN_NEW",
                 [](LoginWorld& w) {
                     // The outcome has to be set before the login is asked for, since the double
                     // answers with it. Its token returns in the expected body, written with
                     // asciiLong and not ascii.
                     w.social().setNextResult({platform::SocialLogin::Outcome::LoggedIn, "TOK-1", {}});
                     entry::LobbyLink::calls()->loginFacebook();
                 },
                 kTag + byte(12) + str("dev-abc-42") + asciiLong("TOK-1") + ascii("ZUDUZUD2") + str("VN") + byte(1),
                 4242},
        KindCase{"quick without captcha", "LOGIN_NOW", [](LoginWorld& w) { w.lobby().PlayNow(); },
                 kTag + byte(0) + str("dev-abc-42") + ascii("") + str("") + str("ZUDUZUD2") + str("VN") + byte(1),
                 5151},
        KindCase{"registration, then its login", "REGISTER_ACCOUNT_EX",
                 [](LoginWorld&) { entry::LobbyLink::calls()->DoReg("Minh", "pw1"); },
                 ascii("ZUDUZUD2") + ascii("minh") + ascii("pw1") + ascii("0") + str("Dev-ABC-42"), 4242}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return "kind" + std::to_string(info.index); });

TEST(LobbyLogin, CaptchaFrameAndItsHandlerIsUsedOnce)
{
    LoginWorld world;
    world.server().on(code("LOGIN_NOW.CAPTCHA"),
                      replySuccess(int32(1) + str(QStringLiteral("https://captcha.invalid/page"))));
    world.server().on(code("LOGIN_NOW"), replySuccess(kQuickReply));
    ASSERT_TRUE(world.startLobby());
    ASSERT_TRUE(world.settleStartup());
    world.lobby().PlayNow();
    const std::optional<QByteArray> captcha = world.waitFor("LOGIN_NOW.CAPTCHA");
    ASSERT_TRUE(captcha.has_value());
    // The captcha request carries only the tag and the device id in lower case, no country.
    EXPECT_EQ(*captcha, kTag + str("dev-abc-42"));
    // Gives a quick login sent too early the time to reach the server; without the pause the count
    // of 0 would prove little.
    world.step(0.2);
    EXPECT_EQ(world.count("LOGIN_NOW"), 0);

    const QByteArray push = testsupport::frameWithCode(code("LOGIN_CAPTCHA.SUCCESS"), byte(1));
    world.server().push(push);
    world.step(0.3);
    EXPECT_EQ(world.count("LOGIN_NOW"), 0) << "a non-zero byte changes nothing";

    // A zero byte reports the captcha as solved, and only now may the quick login go out.
    world.server().push(testsupport::frameWithCode(code("LOGIN_CAPTCHA.SUCCESS"), byte(0)));
    ASSERT_TRUE(world.waitFor("LOGIN_NOW").has_value());
    // The first login has to be complete before the same push is repeated, so that the repeat
    // meets a handler that has done its work.
    ASSERT_TRUE(world.stepUntil([] { return services::AppState::instance().isLoggedIn; }));
    world.server().push(testsupport::frameWithCode(code("LOGIN_CAPTCHA.SUCCESS"), byte(0)));
    world.step(0.5);
    EXPECT_EQ(world.count("LOGIN_NOW"), 1) << "the handler is removed after use";
}

// "Chơi ngay" asks for the country, then (no captcha needed) asks again for the quick login;
// "Đăng nhập" pressed meanwhile asks a third time, and the three replies come back together.
// Each reply goes to its own request, so the quick login still goes out.
TEST(LobbyLogin, AQuickLoginSurvivesTheLoginFormsLookupInFlight)
{
    LoginWorld world;
    world.server().on(code("LOGIN_NOW.CAPTCHA"), replySuccess(int32(0) + str(QString())));
    world.server().on(code("LOGIN_NOW"), replySuccess(kQuickReply));
    ASSERT_TRUE(world.startLobby());
    ASSERT_TRUE(world.settleStartup());
    const QByteArray lookupReply =
        testsupport::successReply(code("IP_LOOKUP.URL"), str(QStringLiteral("http://127.0.0.1:1/ip")));
    // The first two lookups are taken without a reply. The third triggers three replies at once on
    // the same session, which leaves all three requests open together. The expectations are added
    // after start-up, so they do not take the requests made before.
    world.server().expect(code("IP_LOOKUP.URL"));
    world.server().expect(code("IP_LOOKUP.URL"));
    world.server().expect(code("IP_LOOKUP.URL"),
                          [lookupReply](const testsupport::ReceivedFrame&, testsupport::Session& session) {
                              for (int i = 0; i < 3; ++i)
                                  session.send(lookupReply);
                          });
    // Start-up may already have asked for lookups, so the waits below count from here: two more
    // for the quick login, a third for the login form.
    const int lookups = world.count("IP_LOOKUP.URL");
    world.lobby().PlayNow();
    ASSERT_TRUE(world.stepUntil([&] { return world.count("IP_LOOKUP.URL") >= lookups + 2; }));
    // The second lookup is still unanswered, and the quick login must wait for it.
    EXPECT_EQ(world.count("LOGIN_NOW"), 0);
    world.lobby().layout().button_Loggin->invoke();
    ASSERT_TRUE(world.stepUntil([&] { return world.count("IP_LOOKUP.URL") >= lookups + 3; }));
    ASSERT_TRUE(world.waitFor("LOGIN_NOW").has_value());
    EXPECT_TRUE(world.stepUntil([] { return services::AppState::instance().isLoggedIn; }));
}

// Country lookups answered only when the test says: the server keeps each "IP_LOOKUP.URL" until
// release(), which points every one at a lookup that answers at once.
class HeldLookups {
public:
    // Takes the place of the ordinary answer to IP_LOOKUP.URL. The handler only notes which client
    // asked and sends nothing, so the request stays open until release().
    explicit HeldLookups(LoginWorld& world) : m_world(world)
    {
        m_country.route(QStringLiteral("/country"), {200, "VN", {}, -1, false});
        world.server().on(code("IP_LOOKUP.URL"), [this](const testsupport::ReceivedFrame& frame, testsupport::Session&) {
            std::lock_guard lock(m_mutex);
            m_clients.push_back(frame.clientId);
        });
    }
    // Counts the lookups since the last release(), which empties the list.
    int held()
    {
        std::lock_guard lock(m_mutex);
        return int(m_clients.size());
    }
    // Answers every lookup held; the number answered.
    int release()
    {
        std::vector<quint64> clients;
        {
            std::lock_guard lock(m_mutex);
            // Takes the list under the lock and sends after letting it go. A lookup that arrives
            // during the sending lands in the emptied list and waits for the next release().
            clients.swap(m_clients);
        }
        const QByteArray reply = testsupport::successReply(code("IP_LOOKUP.URL"), str(m_country.url("/country").toString()));
        // One reply for each request, not for each client: a client noted three times gets three
        // replies.
        for (quint64 client : clients)
            m_world.server().sendTo(client, reply);
        return int(clients.size());
    }
    // Counts the country requests that came over HTTP. Once it equals the number of lookups
    // released, the client has followed up each of those replies.
    int fetched() const { return m_country.requestCount(); }

private:
    LoginWorld& m_world;
    testsupport::HttpResponder m_country;
    // Guards m_clients, which the server's handler fills while the test counts and empties it.
    std::mutex m_mutex;
    std::vector<quint64> m_clients;
};

// Finds the window through its game's entry, whose slot is the index in the shell's list. Null
// when the game is unknown or has no window; the shell must already be loaded, since its instance
// is used unchecked.
engine::Node* taiXiuWindow()
{
    const entry::GameRow* game = entry::windowGame(QStringLiteral("taixiu"));
    return game && game->window ? entry::LoadingControl::instance()->loadingGojList[game->window->slot] : nullptr;
}

struct SecondLoginCase {
    const char* name;
    // What the player does while the quick login still waits for its country lookup.
    std::function<void(LoginWorld&)> meanwhile;
    // The one login command that must reach the server: the quick login when it is pressed again,
    // LOGIN_EX when the form is used.
    const char* loggedInBy;
};

class LobbyLoginOnce : public ::testing::TestWithParam<SecondLoginCase> {};

// "Chơi ngay" waits for the country before it logs in. Whatever the player does meanwhile, they
// are logged in once, and the Tài xỉu window opens once, at that login, not again when a later
// lookup ends.
TEST_P(LobbyLoginOnce, ALoginWhileTheQuickLoginWaitsIsTheOnlyOne)
{
    const SecondLoginCase& c = GetParam();
    // The shell builds the mini-game windows, as the client's does.
    minigames::registerShellWindows();
    // A shared_ptr runs its deleter even for a null pointer, so the windows are removed on every
    // way out, including a failed ASSERT. Declared before the world, it runs after the world is
    // gone.
    const std::shared_ptr<void> unregister(nullptr, [](void*) { entry::ShellWindows::remove(QStringLiteral("minigames.windows")); });
    LoginWorld world;
    world.server().on(code("LOGIN_NOW.CAPTCHA"), replySuccess(int32(0) + str(QString())));
    world.server().on(code("LOGIN_NOW"), replySuccess(kQuickReply));
    world.server().on(code("LOGIN_EX"), replySuccess(kLoginReply));
    HeldLookups lookups(world);
    ASSERT_TRUE(world.startLobby());
    ASSERT_TRUE(world.settleStartup());
    // Waiting for this one first makes the next count exact: one from start-up and two from the
    // quick login give 3.
    ASSERT_TRUE(world.stepUntil([&] { return lookups.held() == 1; })) << "the lookup after the socket opened";

    world.lobby().PlayNow();
    // Its own lookup, then the captcha's answer asks again before the quick login.
    ASSERT_TRUE(world.stepUntil([&] { return lookups.held() == 3; }));
    c.meanwhile(world);
    // At least the three lookups above. One asked by the second action may reach the server only
    // later, and the second release() below picks it up.
    int released = lookups.release();
    engine::Node* window = taiXiuWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(world.waitFor(c.loggedInBy).has_value());
    // Both must hold before the window is closed; closing it before the login had opened it would
    // make the last check fail for the wrong reason.
    ASSERT_TRUE(world.stepUntil([&] { return services::AppState::instance().isLoggedIn && window->activeSelf(); }));
    // The player closes the window; every lookup asked so far then answers.
    window->setActive(false);
    released += lookups.release();
    // Each released reply sends the client to the country page once, so with four released the
    // wait ends at the fourth request.
    ASSERT_TRUE(world.stepUntil([&] { return lookups.fetched() == released; }));
    // Leaves a late lookup time to start a second login or to open the window again.
    world.step(1.0);

    // Adds up both kinds, so a quick login followed by a form login would give 2 and fail.
    EXPECT_EQ(world.count("LOGIN_NOW") + world.count("LOGIN_EX"), 1);
    EXPECT_FALSE(window->activeSelf()) << "the window opened again after the login";
}

// These names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Meanwhile, LobbyLoginOnce,
    ::testing::Values(
        SecondLoginCase{"PlayNowAgain", [](LoginWorld& w) { w.lobby().PlayNow(); }, "LOGIN_NOW"},
        SecondLoginCase{"LoginForm",
                        [](LoginWorld&) { entry::LobbyLink::calls()->DoLogin("Minh", "pw1", false); }, "LOGIN_EX"}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks two chains, each stopped at its first request by a reply of status 1: the registration,
// which would go on to a login, and the login, which would go on to the profile.
TEST(LobbyLogin, ErrorReplyEndsTheChain)
{
    LoginWorld world;
    world.server().on(code("REGISTER_ACCOUNT_EX"),
                      testsupport::replyWith(testsupport::replyWithStatus(code("REGISTER_ACCOUNT_EX"), 1,
                                                                          str(QStringLiteral("Tên đã có")))));
    world.server().on(code("LOGIN_EX"), testsupport::replyWith(testsupport::replyWithStatus(
                                            code("LOGIN_EX"), 1, str(QStringLiteral("Sai mật khẩu")))));
    ASSERT_TRUE(world.startLobby());
    ASSERT_TRUE(world.settleStartup());

    world.lobby().DoReg("Minh", "pw1");
    ASSERT_TRUE(world.waitFor("REGISTER_ACCOUNT_EX").has_value());
    // That something is not sent can only be checked after giving it time, here and after the
    // refused login below.
    world.step(0.5);
    EXPECT_EQ(world.count("LOGIN_EX"), 0);

    // The third argument is true here, unlike in the logins above, and still no "user" key may be
    // stored after a refusal.
    world.lobby().DoLogin("Minh", "pw1", true);
    ASSERT_TRUE(world.waitFor("LOGIN_EX").has_value());
    world.step(0.5);
    EXPECT_FALSE(services::AppState::instance().isLoggedIn);
    EXPECT_EQ(world.count("PLAYER_PROFILE"), 0);
    // The guest's login buttons stay, so the player can try again.
    EXPECT_TRUE(world.lobby().layout().loginGroup->activeSelf());
    EXPECT_FALSE(engine::Preferences::hasKey(QStringLiteral("user")));
}

TEST(LobbyLogin, DesktopSocialLoginSaysItIsUnavailable)
{
    LoginWorld world;
    world.social().setNextResult({platform::SocialLogin::Outcome::Unavailable, {}, "Không có trên máy này"});
    ASSERT_TRUE(world.startLobby());
    ASSERT_TRUE(world.settleStartup());
    world.lobby().loginFacebook();
    world.step(0.2);
    EXPECT_EQ(world.count("LOGIN_NEW"), 0);
    // The sign-in was asked for exactly once, with these two permissions. The missing LOGIN_NEW
    // therefore comes from its outcome and not from a press that did nothing.
    EXPECT_EQ(world.social().logInRequests(), (QList<QStringList>{{"public_profile", "email"}}));
    // Stored although the sign-in failed, so the key records the attempt and not a success.
    EXPECT_EQ(engine::Preferences::getString(QStringLiteral("clickFB")), QStringLiteral("true"));
}

} // namespace
} // namespace lobby::test
