// The login road over the real socket: each request byte for byte, the replies' effect, the
// captcha's lasting handler, and an error reply ending the chain.
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/widgets/button.h"
#include "entry/forms/lobby_link.h"
#include "lobby/login/login_settings.h"
#include "tests/lobby/login/login_world.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

namespace lobby::test {
namespace {

using testsupport::replySuccess;

const QByteArray kTag = ascii(LoginSettings::kDefaultClientTag) + ascii("vi-VN");
const QByteArray kLoginReply = int64(4242) + ascii("minh") + str("a") + str("b") + byte(0) + byte(0) + byte(0) + int32(0);
const QByteArray kQuickReply = int64(5151) + ascii("khach") + str("a") + str("b") + str("c") + byte(0);

struct KindCase {
    const char* name;
    const char* command;
    std::function<void(LoginWorld&)> trigger;
    QByteArray body;
    qint64 userId;
};

class LobbyLoginKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(LobbyLoginKind, SendsItsFrameAndLogsIn)
{
    const KindCase& c = GetParam();
    LoginWorld world;
    world.server().on(code("LOGIN_EX"), replySuccess(kLoginReply));
    world.server().on(code("LOGIN_NEW"), replySuccess(kLoginReply));
    world.server().on(code("LOGIN_NOW"), replySuccess(kQuickReply));
    world.server().on(code("LOGIN_NOW.CAPTCHA"), replySuccess(int32(0) + str(QString())));
    ASSERT_TRUE(world.startLobby());
    ASSERT_TRUE(world.settleStartup());
    world.lobby().countryCode = QStringLiteral("VN");

    c.trigger(world);
    const std::optional<QByteArray> body = world.waitFor(c.command);
    ASSERT_TRUE(body.has_value()) << c.name;
    EXPECT_EQ(body->toHex(' ').toStdString(), c.body.toHex(' ').toStdString()) << c.name;
    ASSERT_TRUE(world.stepUntil([] { return services::AppState::instance().isLoggedIn; })) << c.name;
    EXPECT_EQ(services::AppState::instance().myUserId, c.userId) << c.name;
    EXPECT_FALSE(world.lobby().layout().loginGroup->activeSelf()) << c.name;
    ASSERT_TRUE(world.waitFor("PLAYER_PROFILE").has_value()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LobbyLoginKind,
    ::testing::Values(
        KindCase{"user name from the form", "LOGIN_EX",
                 [](LoginWorld&) { entry::LobbyLink::calls()->DoLogin("Minh", "pw1", false); },
                 kTag + byte(0) + ascii("minh") + str("pw1") + str("ZUDUZUD2") + str("VN") + byte(1), 4242},
        KindCase{"social", "LOGIN_NEW",
                 [](LoginWorld& w) {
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
    EXPECT_EQ(*captcha, kTag + str("dev-abc-42"));
    world.step(0.2);
    EXPECT_EQ(world.count("LOGIN_NOW"), 0);

    const QByteArray push = testsupport::frameWithCode(code("LOGIN_CAPTCHA.SUCCESS"), byte(1));
    world.server().push(push);
    world.step(0.3);
    EXPECT_EQ(world.count("LOGIN_NOW"), 0) << "a non-zero byte changes nothing";

    world.server().push(testsupport::frameWithCode(code("LOGIN_CAPTCHA.SUCCESS"), byte(0)));
    ASSERT_TRUE(world.waitFor("LOGIN_NOW").has_value());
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
    world.server().expect(code("IP_LOOKUP.URL"));
    world.server().expect(code("IP_LOOKUP.URL"));
    world.server().expect(code("IP_LOOKUP.URL"),
                          [lookupReply](const testsupport::ReceivedFrame&, testsupport::Session& session) {
                              for (int i = 0; i < 3; ++i)
                                  session.send(lookupReply);
                          });
    const int lookups = world.count("IP_LOOKUP.URL");
    world.lobby().PlayNow();
    ASSERT_TRUE(world.stepUntil([&] { return world.count("IP_LOOKUP.URL") >= lookups + 2; }));
    EXPECT_EQ(world.count("LOGIN_NOW"), 0);
    world.lobby().layout().button_Loggin->invoke();
    ASSERT_TRUE(world.stepUntil([&] { return world.count("IP_LOOKUP.URL") >= lookups + 3; }));
    ASSERT_TRUE(world.waitFor("LOGIN_NOW").has_value());
    EXPECT_TRUE(world.stepUntil([] { return services::AppState::instance().isLoggedIn; }));
}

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
    world.step(0.5);
    EXPECT_EQ(world.count("LOGIN_EX"), 0);

    world.lobby().DoLogin("Minh", "pw1", true);
    ASSERT_TRUE(world.waitFor("LOGIN_EX").has_value());
    world.step(0.5);
    EXPECT_FALSE(services::AppState::instance().isLoggedIn);
    EXPECT_EQ(world.count("PLAYER_PROFILE"), 0);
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
    EXPECT_EQ(world.social().logInRequests(), (QList<QStringList>{{"public_profile", "email"}}));
    EXPECT_EQ(engine::Preferences::getString(QStringLiteral("clickFB")), QStringLiteral("true"));
}

} // namespace
} // namespace lobby::test
