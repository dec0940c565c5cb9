// The lobby scene with all its parts over the real socket: the login's after-steps, the
// lasting handlers registered once, and the buttons of a logged-out player.
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/forms/account_forms.h"
#include "entry/forms/lobby_link.h"
#include "lobby/pots/panel.h"
#include "tests/lobby/login/login_world.h"
#include "tools/scripted_server/frames.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace lobby::test {
namespace {

using testsupport::replySuccess;

// Sent as the whole body of the LOGIN_EX reply, so the order and width of the fields matter.
const QByteArray kLoginReply = int64(4242) + ascii("minh") + str("a") + str("b") + byte(0) + byte(0) + byte(0) + int32(0);
// The 1000 is the balance before the push, far enough from 987654 for the header's counting to be
// seen.
const QByteArray kProfileReply = ascii("minh") + str("Minh") + ascii("7") + byte(0) + ascii("") + str("") +
                                 int64(1000) + int64(5) + ascii("");

// Needs the account forms to exist already, so call it after startLobby. A form that is active
// under a hidden parent counts as not shown.
bool loginFormShown()
{
    engine::Node* form = entry::AccountForms::instance()->layout().loginForm;
    return form && form->activeInHierarchy();
}

TEST(LobbyWired, LoginSendsTheProfileAndRegistersTheLastingHandlersOnce)
{
    LoginWorld world;
    world.server().on(code("LOGIN_EX"), replySuccess(kLoginReply));
    world.server().on(code("PLAYER_PROFILE"), replySuccess(kProfileReply));
    // One game, its pot at 1K (slot 2, shown in the lobby's pot panel).
    world.server().on(code("MINIGAME.GET_POT_ALL"),
                      replySuccess(byte(1) + str("sieuanhhung") + byte(1) + int32(1000) + int32(4321)));
    ASSERT_TRUE(world.startLobby());
    ASSERT_TRUE(world.settleStartup());
    world.lobby().countryCode = QStringLiteral("VN");
    // Goes through the link the entry forms use, not straight to the lobby object, so the link's
    // wiring is tested too.
    entry::LobbyLink::calls()->DoLogin("Minh", "pw1", false);
    ASSERT_TRUE(world.waitFor("PLAYER_PROFILE").has_value());
    // The profile reply goes on to the pots and the event count.
    ASSERT_TRUE(world.waitFor("MINIGAME.GET_POT_ALL").has_value());
    ASSERT_TRUE(world.waitFor("EVENT.LIST").has_value());
    // Counted after both follow-up requests have arrived, so a second profile request sent before
    // them would show here.
    EXPECT_EQ(world.count("PLAYER_PROFILE"), 1);
    PotsPanel* pots = PotsPanel::live();
    ASSERT_NE(pots, nullptr);
    engine::Text* potText = world.lobby().layout().potTexts[2];
    ASSERT_NE(potText, nullptr);
    // The panel must hold the very Text object of the layout; otherwise the pot value could change
    // without the lobby showing it.
    EXPECT_EQ(pots->lobbyPotText(2), potText);
    ASSERT_TRUE(world.stepUntil([&] { return pots->potValue(2) == 4321; }));
    // Only digits are compared, so a grouped 4,321 or 4.321 passes alike. The text is copied first
    // because remove() edits in place.
    EXPECT_EQ(QString(potText->text()).remove(QRegularExpression(QStringLiteral("[^0-9]"))), QStringLiteral("4321"))
        << potText->text().toStdString();

    engine::Node listener;
    QStringList names;
    // Subscribed only after the login's follow-up requests, so the list holds the names raised by
    // the push.
    services::AppState::instance().balanceChanged.subscribe(&listener, [&](const QString& n) { names << n; });
    // The server sends this unasked. The header comes before the body, and the first long is the
    // value that must end up in chipBalance.
    protocol::OutPacket push(QStringLiteral("BALANCE_CHANGED"));
    push.WriteHeader();
    push.WriteByte(-1);
    push.WriteLong(987654);
    push.WriteLong(77);
    world.server().push(push.ToBytes());
    // Waiting for at least two, not exactly two, lets a surplus name through to the exact
    // comparison below.
    ASSERT_TRUE(world.stepUntil([&] { return names.size() >= 2; }));
    engine::Text* shown = world.lobby().layout().chipText;
    ASSERT_NE(shown, nullptr);
    // The header counts to the new balance over two seconds rather than jumping there.
    QStringList seen;
    // Twelve steps of 0.25 s make 3 s, longer than the two-second count. Only changed texts are
    // kept, so a jump from 1,000 to 987,654 would leave at most two entries, and more than two
    // proves there were figures in between.
    for (int i = 0; i < 12; ++i) {
        world.step(0.25);
        if (seen.isEmpty() || seen.last() != shown->text())
            seen << shown->text();
    }
    EXPECT_GT(seen.size(), 2) << seen.join(' ').toStdString();
    // Compared after the 3 s of frames: a balance handler registered twice would give four names,
    // chip and man each repeated.
    EXPECT_EQ(names, (QStringList{"chip", "man"}));
    EXPECT_EQ(services::AppState::instance().chipBalance, 987654);
    QString digits = shown->text();
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    EXPECT_EQ(digits, QStringLiteral("987654")) << shown->text().toStdString();
}

// The button is found by a function because the cases are built before any lobby, and so any
// layout, exists.
struct ButtonCase {
    const char* name;
    std::function<engine::Button*(const LobbyLayout&)> button;
};

class LoggedOutButton : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(LoggedOutButton, OpensTheLoginForm)
{
    LoginWorld world;
    ASSERT_TRUE(world.startLobby());
    ASSERT_TRUE(world.settleStartup());
    ASSERT_FALSE(services::AppState::instance().isLoggedIn);
    // The form must start closed, or finding it open after the click would prove nothing.
    ASSERT_FALSE(loginFormShown());
    const QString scene = world.engine().scenes().activeScene();
    engine::Button* button = GetParam().button(world.lobby().layout());
    ASSERT_NE(button, nullptr);
    // The start-up sends both of these requests itself, so the test looks for a rise over these
    // counts, not for a first request.
    const int lookups = world.count("IP_LOOKUP.URL");
    const int lostPassword = world.count("LOST_PWD.URL");
    button->invoke();
    world.step(0.6);
    EXPECT_TRUE(loginFormShown());
    // Through the lobby's own opener, which asks for the country and the lost-password address.
    EXPECT_TRUE(world.stepUntil([&] { return world.count("LOST_PWD.URL") > lostPassword; }));
    // Only the lost-password request is waited for; the lookup must have arrived by then, as it
    // goes out first.
    EXPECT_GT(world.count("IP_LOOKUP.URL"), lookups);
    // Nothing slid away and no game was entered.
    EXPECT_EQ(world.lobby().layout().layers[3]->position(), QPointF(0, 0));
    EXPECT_TRUE(services::AppState::instance().currentGameKey.isEmpty());
    EXPECT_EQ(world.engine().scenes().activeScene(), scene);
    // A scene change that was asked for but not yet carried out would leave the active scene the
    // same, so the pending one is checked as well.
    EXPECT_TRUE(world.engine().scenes().pendingScene().isEmpty());
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, LoggedOutButton,
                         ::testing::Values(ButtonCase{"recharge", [](const LobbyLayout& l) { return l.button_Recharge; }},
                                           ButtonCase{"inbox", [](const LobbyLayout& l) { return l.button_Inbox; }},
                                           ButtonCase{"taiXiu", [](const LobbyLayout& l) { return l.button_TaiXiu; }},
                                           ButtonCase{"luckyWheel",
                                                      [](const LobbyLayout& l) { return l.button_LuckyWheel; }},
                                           ButtonCase{"gameTile", [](const LobbyLayout& l) {
                                                          // With no games the result is null, which the
                                                          // ASSERT_NE in the test reports instead of a crash
                                                          // on front().
                                                          return l.games.empty() ? nullptr : l.games.front().button;
                                                      }}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

} // namespace
} // namespace lobby::test
