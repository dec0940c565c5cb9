// Password recovery: the panel, the text message it sends, and the page it opens only when asked.
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/preferences.h"
#include "entry/forms/account_settings.h"
#include "tests/entry/forms/forms_world.h"

#include <gtest/gtest.h>

namespace entry::test {
namespace {

// Follows an account name from the recovery field to the address handed to the opener. The body is
// the keyword, a space and the name, percent-encoded as one value.
TEST(FormsPassLostTest, TextMessageBodyIsPercentEncoded)
{
    struct Case {
        const char* name;
        QString account;
        QByteArray sent;
    };
    // Left raw, "#" would start a fragment and "&" would end the body, so "a&b=c#d?e" must become
    // a%26b%3Dc%23d%3Fe. Letters outside ASCII are encoded byte by byte: "ư" is two bytes in UTF-8
    // and gives %C6%B0. An empty account still sends the keyword and its space.
    const QList<Case> cases = {
        {"plain", QStringLiteral("player1"), "sms:8079?body=MK%20player1"},
        {"query characters stay in the body", QStringLiteral("a&b=c#d?e"), "sms:8079?body=MK%20a%26b%3Dc%23d%3Fe"},
        {"Vietnamese letters as UTF-8", QStringLiteral("người chơi"),
         "sms:8079?body=MK%20ng%C6%B0%E1%BB%9Di%20ch%C6%A1i"},
        {"plus and percent", QStringLiteral("1+1%"), "sms:8079?body=MK%201%2B1%25"},
        {"empty account", QString(), "sms:8079?body=MK%20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormsWorld world;
        AccountSettings::setRecoveryShortNumber(QStringLiteral("8079"));
        AccountSettings::setRecoveryKeyword(QStringLiteral("MK"));
        world.forms().openPassLostPanel();
        world.step(0.3);
        world.shell().ldIpfList[5]->setText(c.account);
        world.layout().passLostSms->invoke();
        world.step(0.3);

        // An assertion that ends the test, because first() on an empty list is not allowed.
        ASSERT_EQ(world.opener().opened().size(), 1);
        const QUrl sent = world.opener().opened().first();
        // The encoded bytes are compared, since a decoded form of the address could hide a missing
        // escape.
        EXPECT_EQ(sent.toEncoded(), c.sent);
        EXPECT_EQ(sent.scheme(), QStringLiteral("sms"));
        EXPECT_EQ(sent.path(), QStringLiteral("8079"));
        EXPECT_FALSE(world.layout().passLostPanel->activeSelf());
        // Closing the recovery panel on the way opens no page.
        EXPECT_FALSE(world.layout().webFrameLostPass->activeSelf());
        EXPECT_EQ(world.views().webView(), nullptr);
        EXPECT_TRUE(openDialogs(world.shell()).isEmpty());
    }
}

TEST(FormsPassLostTest, ShowPassLostPanelWithFalseOpensNoPage)
{
    FormsWorld world;
    // With an address set there is a page that could open, so its absence below means something.
    world.lobby().forgetPassURL = QStringLiteral("https://account.portal.invalid/lost");
    world.forms().openPassLostPanel();
    world.step(0.3);
    world.forms().showPassLostPanel(false);
    world.step(0.3);
    EXPECT_FALSE(world.layout().passLostPanel->activeSelf());
    EXPECT_FALSE(world.layout().webFrameLostPass->activeSelf());
    EXPECT_EQ(world.views().webView(), nullptr);
    EXPECT_TRUE(world.opener().opened().isEmpty());
}

TEST(FormsPassLostTest, ForgottenButtonOpensThePanelWithTheTypedName)
{
    FormsWorld world;
    world.forms().showLogPanel(true);
    // The stored credentials have been filled in by now, so the name typed next is the one the
    // button carries over.
    world.settle();
    world.layout().loginName->setText(QStringLiteral("player9"));
    world.layout().loginForgot->invoke();
    world.step(0.3);
    EXPECT_TRUE(world.layout().passLostPanel->activeSelf());
    EXPECT_EQ(world.layout().passLostName->text(), QStringLiteral("player9"));
}

TEST(FormsPassLostTest, SettingsHaveHarmlessDefaults)
{
    FormsWorld world;
    // The world's constructor has set its own web hosts; wiping the preferences brings the
    // defaults back.
    engine::Preferences::deleteAll();
    EXPECT_EQ(AccountSettings::webHosts(), QStringList{QStringLiteral("account.portal.invalid")});
    EXPECT_EQ(AccountSettings::recoveryShortNumber(), QStringLiteral("0000"));
    // Hosts are trimmed and put in lower case and empty entries are dropped, so three entries come
    // back as two.
    AccountSettings::setWebHosts({QStringLiteral(" Pay.Example.Invalid "), QString(), QStringLiteral("b.invalid")});
    EXPECT_EQ(AccountSettings::webHosts(), (QStringList{QStringLiteral("pay.example.invalid"), QStringLiteral("b.invalid")}));
}

} // namespace
} // namespace entry::test
