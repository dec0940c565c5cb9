// Opening and closing the account panels, the registries they fill, and the hand-overs to the
// lobby that are not form checks.
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "tests/entry/forms/forms_world.h"

#include <gtest/gtest.h>

namespace entry::test {
namespace {

// Checks the numbered slots that the shell's lists share with the forms' layout. Other tests type
// and read through these numbers, so a moved slot would send their input to another field.
TEST(FormsPanelsTest, RegistriesHoldTheAccountSlots)
{
    FormsWorld world;
    LoadingControl& shell = world.shell();
    const FormsLayout& l = world.layout();
    EXPECT_EQ(shell.loadingGojList[2], l.loginForm);
    EXPECT_EQ(shell.loadingGojList[4], l.regForm);
    EXPECT_EQ(shell.loadingGojList[19], l.authenPanel);
    EXPECT_EQ(shell.loadingGojList[34], l.webFrame);
    EXPECT_EQ(shell.loadingGojList[35], l.webFrameLostPass);
    const QList<engine::Text*> labels = {l.loginNameError,   l.loginPasswordError, l.regNameError,
                                         l.regPasswordError, l.regRepeatedError,   l.regMismatchError};
    // Labels begin at slot 1 but the list at index 0, hence the shift: slot 3 is labels[2],
    // regNameError.
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(shell.ldTextList[slot], labels[slot - 1]) << slot;
    const QList<engine::InputField*> inputs = {l.loginName, l.loginPassword, l.regName,
                                               l.regPassword, l.regRepeated, l.passLostName};
    // Inputs begin at slot 0 and need no shift; slot 5 is passLostName, after the registration
    // fields.
    for (int slot = 0; slot <= 5; ++slot)
        EXPECT_EQ(shell.ldIpfList[slot], inputs[slot]) << slot;
    EXPECT_EQ(shell.ldTogList[0], l.rememberToggle);
    EXPECT_TRUE(shell.ldColorList[0].isValid());
    EXPECT_TRUE(l.loginPassword->passwordMode());
    EXPECT_TRUE(l.regPassword->passwordMode());
    EXPECT_TRUE(l.regRepeated->passwordMode());
    EXPECT_FALSE(l.loginName->passwordMode());
    // A fresh world has these panels closed, which the tests below rely on when they check that
    // something opened.
    for (engine::Node* panel : {l.loginForm, l.regForm, l.authenPanel, l.webFrame, l.webFrameLostPass, l.passLostPanel})
        EXPECT_FALSE(panel->activeSelf()) << panel->name().toStdString();
}

TEST(FormsPanelsTest, ShowLogPanelByNameOpensOnlyExactNames)
{
    struct Which {
        const char* which;
        bool login;
        bool reg;
    };
    // The match is case-sensitive and takes the whole word: "Log" and "register" open neither
    // form. A new world for each row keeps a panel opened by one from showing up in the next.
    for (const Which& w : {Which{"log", true, false}, Which{"reg", false, true}, Which{"Log", false, false},
                           Which{"", false, false}, Which{"register", false, false}}) {
        SCOPED_TRACE(w.which);
        FormsWorld world;
        // The QString is built explicitly because a bare const char* would convert to bool first
        // and pick the other overload, opening the login form for any text.
        world.forms().showLogPanel(QString::fromLatin1(w.which));
        world.step(0.3);
        EXPECT_EQ(world.layout().loginForm->activeSelf(), w.login);
        EXPECT_EQ(world.layout().regForm->activeSelf(), w.reg);
    }
}

TEST(FormsPanelsTest, PanelsPopOpenAndClosed)
{
    FormsWorld world;
    const FormsLayout& l = world.layout();
    world.forms().showLogPanel(true);
    EXPECT_TRUE(l.loginForm->activeSelf());
    // The node is active at once but starts at scale 0; the 0.3 seconds stepped next bring it to
    // 1.
    EXPECT_DOUBLE_EQ(l.loginForm->scale().x(), 0.0);
    world.step(0.3);
    EXPECT_DOUBLE_EQ(l.loginForm->scale().x(), 1.0);
    l.loginClose->invoke();
    world.step(0.3);
    EXPECT_FALSE(l.loginForm->activeSelf());

    world.forms().showAuthen(true);
    world.step(0.3);
    EXPECT_TRUE(l.authenPanel->activeSelf());
    l.authenClose->invoke();
    world.step(0.3);
    EXPECT_FALSE(l.authenPanel->activeSelf());
}

// Closing the registration form hides the registration form; a login form under it stays.
TEST(FormsPanelsTest, ClosingRegistrationHidesRegistrationNotLogin)
{
    FormsWorld world;
    const FormsLayout& l = world.layout();
    world.forms().showLogPanel(true);
    // This call leaves the login form open, so both forms are up when the registration's close
    // button is pressed.
    world.forms().showRegPanel(true);
    world.step(0.3);
    l.regClose->invoke();
    world.step(0.3);
    EXPECT_FALSE(l.regForm->activeSelf());
    EXPECT_TRUE(l.loginForm->activeSelf());
    // Full scale is checked besides the active flag, since a form caught halfway through closing
    // would still be active.
    EXPECT_DOUBLE_EQ(l.loginForm->scale().x(), 1.0);
}

TEST(FormsPanelsTest, OpeningRegistrationEmptiesItsInputs)
{
    FormsWorld world;
    const FormsLayout& l = world.layout();
    for (engine::InputField* field : {l.regName, l.regPassword, l.regRepeated})
        field->setText(QStringLiteral("left over"));
    // No step follows, so the inputs must be emptied within this call and not when an animation
    // ends.
    world.forms().showRegPanel(true);
    for (engine::InputField* field : {l.regName, l.regPassword, l.regRepeated})
        EXPECT_TRUE(field->text().isEmpty());
}

TEST(FormsPanelsTest, LoginFormSwitchesToRegistration)
{
    FormsWorld world;
    const FormsLayout& l = world.layout();
    world.forms().showLogPanel(true);
    world.step(0.3);
    // Unlike a direct showRegPanel(true), this button also closes the login form.
    l.loginToRegister->invoke();
    world.step(0.3);
    EXPECT_FALSE(l.loginForm->activeSelf());
    EXPECT_TRUE(l.regForm->activeSelf());
}

TEST(FormsPanelsTest, SocialLoginGoesToTheLobby)
{
    FormsWorld world;
    world.forms().showLogPanel(true);
    world.layout().loginFacebook->invoke();
    // Nothing is stepped after the click, so the call has to reach the lobby within invoke().
    EXPECT_EQ(world.lobby().calls, QStringList{QStringLiteral("loginFacebook")});
}

TEST(FormsPanelsTest, LobbyGoneMeansNoCalls)
{
    FormsWorld world;
    LobbyLink::disconnect(nullptr); // not the plugged lobby: stays plugged
    EXPECT_NE(LobbyLink::calls(), nullptr);
    // Here the node is destroyed without a disconnect; one frame later the link must have dropped
    // its calls by itself.
    world.engine().root().findChild(QStringLiteral("StandInLobby"))->destroy();
    world.step(1.0 / 60);
    EXPECT_EQ(LobbyLink::calls(), nullptr);
    world.forms().showLogPanel(true);
    // The button still works with no lobby behind it: the click does nothing, and the record,
    // which the world owns too, stays readable and empty.
    world.layout().loginFacebook->invoke();
    EXPECT_TRUE(world.lobby().calls.isEmpty());
}

} // namespace
} // namespace entry::test
