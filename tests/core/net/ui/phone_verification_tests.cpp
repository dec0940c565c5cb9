// The phone-verification offer of an error reply and the text-message link it opens.
#include "core/protocol/command_key.h"
#include "core/protocol/command_table.h"
#include "core/net/error_reply.h"
#include "core/net/operator_settings.h"
#include "core/net/phone_verification.h"
#include "core/services/app_state.h"
#include "engine/widgets/button.h"
#include "tests/support/shell_world.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

namespace net::uitest {

using testsupport::ShellWorld;
namespace {

// The command whose refusal, with a text asking for account verification, brings up the offer.
QString exchangeKey()
{
    return protocol::CommandKeyOfCode(protocol::CommandTable::GetInstance().CodeOf(QStringLiteral("CASH_OUT.EXCHANGE_ITEM")));
}

TEST(PhoneVerificationTest, ConfirmOpensTheTextMessageLinkAndClosesTheDialog)
{
    ShellWorld world;
    OperatorSettings::setVerifyShortNumber(QStringLiteral("1234"));
    OperatorSettings::setVerifyKeyword(QStringLiteral("KEY"));
    // This is 2 to the power 53 plus 1, which a double can't hold: an id that passed through one
    // would end in 992, not 993.
    services::AppState::instance().myUserId = 9007199254740993;
    entry::LoadingControl& shell = world.shell();
    int earlier = 0;
    // Opens the same dialog first with another action, to show that the offer replaces that action
    // and doesn't add to it.
    shell.showConfirmDialog(QStringLiteral("trước"), [&earlier] { ++earlier; });

    HandleErrorReply(exchangeKey(), QStringLiteral("Bạn cần xác thực tài khoản để đổi thưởng"));
    world.step(0.3);
    ASSERT_TRUE(shell.layout().confirmDialog->activeSelf());
    EXPECT_TRUE(world.opener().opened().isEmpty()) << "nothing opens before the player confirms";

    // Stands for the player's confirmation; the link must have reached the recording opener when
    // this returns.
    shell.layout().btnDoConfirm->invoke();
    EXPECT_EQ(earlier, 0) << "the earlier opener's action is gone";
    ASSERT_EQ(world.opener().opened().size(), 1);
    const QUrl link = world.opener().opened().first();
    // toString() gives a readable form with the space decoded; it is not the encoded form of the
    // link.
    EXPECT_EQ(link.toString(), QStringLiteral("sms:1234?body=KEY 9007199254740993"));
    // The backdrop must be gone at once, while the dialog itself is only checked after another 0.3
    // seconds.
    EXPECT_FALSE(shell.layout().blackPanel->activeSelf());
    world.step(0.3);
    EXPECT_FALSE(shell.layout().confirmDialog->activeSelf());
}

TEST(PhoneVerificationTest, LinkShapeHoldsWhateverTheSettingsSay)
{
    ShellWorld world;
    struct Row {
        const char* number;
        const char* keyword;
        qint64 user;
        const char* body;
    };
    // The second keyword holds "&", "=" and "#", which unescaped would split the query or start a
    // fragment; the "?" in the last number would start the query too early. Zero and negative ids
    // are simply written as numbers.
    const Row rows[] = {
        {"1234", "KEY", 0, "KEY 0"},
        {"1234", "A&B=C#D", 42, "A&B=C#D 42"},
        {"12?34", "K", -5, "K -5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keyword);
        OperatorSettings::setVerifyShortNumber(QString::fromLatin1(row.number));
        OperatorSettings::setVerifyKeyword(QString::fromLatin1(row.keyword));
        const QUrl link = PhoneVerificationLink(row.user);
        EXPECT_EQ(link.scheme(), QStringLiteral("sms"));
        // The whole number has to be in the path: "12?34" must not end at "12".
        EXPECT_EQ(link.path(), QString::fromLatin1(row.number));
        const QUrlQuery query(link);
        // One item proves that the "&" stayed inside the body; a raw one would have produced a
        // second item.
        EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 1);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QString::fromLatin1(row.body));
        // A raw "#" in the keyword would have moved "D 42" out of the body into the fragment.
        EXPECT_TRUE(link.fragment().isEmpty());
    }
}

TEST(PhoneVerificationTest, DefaultsArePlaceholders)
{
    // Starts with a new preference file, so the getters below return their defaults and not values
    // set by another test.
    ShellWorld world;
    EXPECT_EQ(OperatorSettings::verifyShortNumber(), QStringLiteral("0000"));
    EXPECT_EQ(OperatorSettings::verifyKeyword(), QStringLiteral("VERIFY"));
    EXPECT_EQ(PhoneVerificationLink(7).toString(), QStringLiteral("sms:0000?body=VERIFY 7"));
    EXPECT_TRUE(Utils::GameDataAddress().endsWith(QStringLiteral("/gamedata/")));
    // The top-level domain "invalid" is reserved and never resolves, so an unconfigured client
    // can't reach a real host by accident.
    EXPECT_TRUE(QUrl(Utils::GameDataAddress()).host().endsWith(QStringLiteral(".invalid")));
    // A stored address replaces the default whole; nothing of the default is joined to it.
    OperatorSettings::setGameDataAddress(QStringLiteral("https://data.example.test/gamedata/"));
    EXPECT_EQ(Utils::GameDataAddress(), QStringLiteral("https://data.example.test/gamedata/"));
}

} // namespace
} // namespace net::uitest
