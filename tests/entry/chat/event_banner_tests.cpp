// The jackpot banner, fed by "NOTIFY_ALL" pushed over the real socket: in for 8 s of the
// stepped clock after the latest notice, then out; names drawn as plain text.
#include "core/net/game_socket.h"
#include "core/protocol/out_packet.h"
#include "core/net/server_connection.h"
#include "core/services/sound_manager.h"
#include "engine/node.h"
#include "engine/widgets/markup.h"
#include "engine/widgets/text.h"
#include "entry/chat/notice_banner.h"
#include "tests/entry/chat/chat_info_world.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

namespace entry::test {
namespace {

// Throws when there is no banner, so the test fails with a message and not on a null reference.
NoticeBanner& banner()
{
    NoticeBanner* b = NoticeBanner::instance();
    if (!b)
        throw std::logic_error("no banner");
    return *b;
}

class ChatBannerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests themselves can
        // take the connection for granted.
        ASSERT_TRUE(world.connected());
        // The lobby's lasting handler, as it registers it after login.
        lobby = world.engine().root().createChild(QStringLiteral("Lobby"));
        net::ServerConnection::Current()->AddPersistentHandler(
            protocol::OutPacket::HeaderOnly(QStringLiteral("NOTIFY_ALL")),
            [](protocol::InPacket& message) { banner().onNotifyAll(message); }, QStringLiteral("NOTIFY_ALL"), lobby);
    }

    void push(const QString& player, const QString& game, const QString& bet, const QString& prize)
    {
        // The fields go out in another order than the parameters come in: the game is the second
        // argument but the last string of the frame, after the bet and the prize.
        world.server().push(testsupport::frameWithCode(noticeCode("NOTIFY_ALL"), noticeFields([&](protocol::OutPacket& p) {
                                                           p.WriteByte(1);
                                                           p.WriteString(player);
                                                           p.WriteString(bet);
                                                           p.WriteString(prize);
                                                           p.WriteString(game);
                                                       })));
    }

    // Waits for the banner to take the notice's text; the engine time it did so.
    double arrived(const QString& player)
    {
        const engine::Text* text = banner().layout().text;
        // Both conditions are needed. When a second notice arrives the banner is already active,
        // so only the text tells the two apart, and text alone would not prove that the banner is
        // up. On a timeout the failure is recorded and the current time still returned, so the
        // caller's checks go on.
        const bool seen = world.stepUntil(
            [&] { return banner().layout().banner->activeSelf() && text->shownText().contains(player); });
        EXPECT_TRUE(seen);
        return world.now();
    }

    engine::Node* bannerNode() { return banner().layout().banner; }

    NoticeWorld world;
    engine::Node* lobby = nullptr;
};

TEST_F(ChatBannerTest, ShowsEightSecondsThenSlidesOut)
{
    push(QStringLiteral("tuan"), QStringLiteral("Siêu anh hùng"), QStringLiteral("1000"), QStringLiteral("2500000"));
    const double start = arrived(QStringLiteral("tuan"));
    EXPECT_EQ(banner().layout().text->text(),
              QStringLiteral("Chúc mừng người chơi <color=yellow>tuan</color> nổ hũ game <color=yellow>Siêu anh "
                             "hùng</color> \nmức cược <color=yellow>1000</color> nhận được "
                             "<color=yellow>2500000</color> GOLD."));
    EXPECT_EQ(services::SoundManager::instance().sourceClip(services::SoundSource::UI),
              services::SoundManager::instance().GetSpeechAudioClipFromName(QStringLiteral("congratulations")));

    struct Check {
        double at;
        bool shown;
        double y; // the banner's anchored position: at rest under the top bars, then above the screen
    };
    constexpr double in = NoticeLayout::kShownY;
    // The samples avoid the slides: 0.6 s is after the banner has come in, 7.9 s is just short of
    // the eight seconds, and 8.7 s leaves 0.7 s for it to go out. The times must rise, because the
    // clock is only stepped forward to each one.
    const Check checks[] = {{0.6, true, in}, {4, true, in}, {7.9, true, in}, {8.7, false, NoticeLayout::kHiddenY}};
    for (const Check& c : checks) {
        SCOPED_TRACE(c.at);
        // Each time is measured from the arrival and not from the previous check, so rounding to
        // whole frames does not add up over the rows.
        world.stepTo(start + c.at);
        EXPECT_EQ(bannerNode()->activeSelf(), c.shown);
        EXPECT_NEAR(bannerNode()->position().y(), c.y, 1e-6);
    }
}

TEST_F(ChatBannerTest, SecondNoticeReplacesTheTextAndRestartsTheCount)
{
    push(QStringLiteral("first"), QStringLiteral("A"), QStringLiteral("100"), QStringLiteral("1"));
    const double start = arrived(QStringLiteral("first"));
    world.stepTo(start + 3);
    push(QStringLiteral("second"), QStringLiteral("B"), QStringLiteral("500"), QStringLiteral("2"));
    const double again = arrived(QStringLiteral("second"));
    EXPECT_FALSE(banner().layout().text->shownText().contains(QStringLiteral("first")));

    // By now the first notice alone would have gone. The second came about 3 s later, so it is
    // only some 5.7 s into its own eight and must still be at rest. It leaves at about 11.7 s on
    // the first notice's count.
    world.stepTo(start + 8.7);
    EXPECT_TRUE(bannerNode()->activeSelf());
    EXPECT_NEAR(bannerNode()->position().y(), NoticeLayout::kShownY, 1e-6);
    world.stepTo(again + 7.9);
    EXPECT_TRUE(bannerNode()->activeSelf());
    world.stepTo(again + 8.7);
    EXPECT_FALSE(bannerNode()->activeSelf());
}

TEST_F(ChatBannerTest, ServerNamesAreShownAsPlainText)
{
    // The name holds both a tag and an entity, since either would change the shown text if it were
    // read as markup. The game and the bet bring a size and a bold tag for the checks on the runs
    // below.
    const QString player = QStringLiteral("<color=red>Hacker</color>&amp;");
    const QString game = QStringLiteral("<size=90>Bầu cua</size>");
    push(player, game, QStringLiteral("<b>1</b>"), QStringLiteral("9"));
    arrived(QStringLiteral("Hacker"));
    EXPECT_EQ(banner().layout().text->shownText(),
              QStringLiteral("Chúc mừng người chơi ") + player + QStringLiteral(" nổ hũ game ") + game
                  + QStringLiteral(" \nmức cược <b>1</b> nhận được 9 GOLD."));
    // The names keep our colour, and nothing of theirs.
    for (const engine::TextRun& run : engine::parseMarkup(banner().layout().text->text())) {
        if (run.text.contains(QStringLiteral("Hacker"))) {
            EXPECT_EQ(run.color, QColor(Qt::yellow));
        }
        // Size 0 means that no size was set on the run. Had the game's tag been obeyed, its run
        // would carry 90, and the bet's run would be bold.
        EXPECT_EQ(run.size, 0);
        EXPECT_FALSE(run.bold);
    }
}

TEST_F(ChatBannerTest, QuietWhileTheNoNoticePanelShows)
{
    engine::Node* quiet = world.shell().loadingGojList[NoticeBanner::kQuietPanel];
    ASSERT_NE(quiet, nullptr);
    quiet->setActive(true);
    // The wait below takes a clip on the UI source as the sign that the notice was handled, so no
    // clip from earlier may be there to end it too soon. A banner that stays away gives nothing to
    // wait for itself.
    services::SoundManager::instance().PlayUISound(QString());
    push(QStringLiteral("quiet"), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"));
    // The sound still plays; the banner stays away.
    ASSERT_TRUE(world.stepUntil([] {
        return !services::SoundManager::instance().sourceClip(services::SoundSource::UI).isEmpty();
    }));
    EXPECT_FALSE(bannerNode()->activeSelf());
    EXPECT_FALSE(banner().layout().text->text().contains(QStringLiteral("quiet")));
}

} // namespace
} // namespace entry::test
