// The end of a Tiến lên match as the table names it: the banners of special hands, a frozen
// player's mark, and the grades and amounts in the win and loss fonts.
#include "tests/games/cards/tlmn/tlmn_table_world.h"

#include "core/services/sound_manager.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "entry/effects/coin_effects.h"
#include "games/cards/tlmn/tlmn_controler.h"
#include "tests/support/wire_fields.h"

#include <QLineF>

#include <gtest/gtest.h>

namespace games::cards::tlmn::test {
namespace {

namespace wire = testsupport::wire;

// Seats run round the local player: seat = (slot - own slot + 4) % 4. With the own slot 2, slot 3
// sits at seat 1 and slot 0 at seat 2; slot 1, left empty here, would be seat 3. The turn is on
// slot 2 with none of its 20 seconds gone.
QByteArray inMatch()
{
    return TlmnWorld::fullState(2, true, kThree, 2, 20, 0, TlmnWorld::kTurnState,
                                {{2, 1, -1, kHand}, {0, 0, 13}, {3, 0, 13}});
}

// The fields stand in wire order: slot, attribute name, a value, mode. The value is a fixed "x"
// because no check in these tests depends on it.
QByteArray attr(int slot, const char* name, int mode)
{
    return wire::byte(slot) + wire::ascii(name) + wire::ascii("x") + wire::byte(mode);
}

// The sound manager is one instance for the whole process, so a clip played in an earlier case is
// still reported here until another replaces it.
QString lastUiSound()
{
    return services::SoundManager::instance().sourceClip(services::SoundSource::UI);
}

// A row with neither banner nor grade has its text left unread.
struct AttrCase {
    const char* name;
    int mode;
    bool banner;        // shown for 3 s with "start_match"
    const char* text;   // the banner's, or the grade's for "freeze"
    bool grade;         // the mark on slot 0's seat (seat 2)
};

TEST(TlmnResult, EachSpecialHandShowsItsBannerForThreeSeconds)
{
    // Modes 0 and 2 show something and modes 1 and 3 do not, as the quad_pair and freeze rows tell
    // between them. A hand name the table does not know still raises the banner, with no text,
    // while pass_turn, bet and the empty name stay silent even in a mode that shows.
    const AttrCase cases[] = {
        {"3_sequence_pair", 0, true, "3 đôi thông", false},
        {"4_sequence_pair", 2, true, "4 đôi thông", false},
        {"finish_by_3_of_spade_fail", 0, true, "Chặn kết 3 bích", false},
        {"finish_by_3_of_spade_success", 0, true, "Kết 3 bích", false},
        {"quad_pair", 2, true, "Tứ quý", false},
        {"white_win", 0, true, "THẮNG TRẮNG", false},
        {"unknown_hand", 0, true, "", false},
        {"freeze", 0, false, "CÓNG", true},
        {"freeze", 2, false, "CÓNG", true},
        {"quad_pair", 1, false, "", false},
        {"white_win", 3, false, "", false},
        {"freeze", 1, false, "", false},
        {"pass_turn", 0, false, "", false},
        {"bet", 2, false, "", false},
        {"", 0, false, "", false},
    };
    for (const AttrCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(c.mode));
        // A new world for each row, so that one row's mark or banner timer cannot reach the next.
        TlmnWorld world;
        TLMNControler* table = world.open(inMatch());
        ASSERT_NE(table, nullptr);
        // Empties the UI source first; a start_match found below then comes from this attribute
        // and not from the row before.
        services::SoundManager::instance().PlayUISound(QString());
        world.pushFields("SET_PLAYER_ATTR", attr(0, c.name, c.mode));
        const engine::Text* banner = table->widgets().banner;
        // The attribute goes to slot 0, which is seat 2 for a player in slot 2.
        const engine::Text* grade = table->widgets().seats[2].grade.get();
        EXPECT_EQ(banner->node()->activeSelf(), c.banner);
        EXPECT_EQ(lastUiSound(), c.banner ? QStringLiteral("start_match") : QString());
        if (c.banner) {
            EXPECT_EQ(banner->text(), QString::fromUtf8(c.text));
        }
        EXPECT_EQ(grade->node()->activeSelf(), c.grade);
        EXPECT_EQ(grade->text(), c.grade ? QString::fromUtf8(c.text) : QString());
        // The two steps stop at 2.9 s and 3.1 s, on either side of the banner's three seconds.
        world.step(2.9);
        EXPECT_EQ(banner->node()->activeSelf(), c.banner);
        world.step(0.2);
        EXPECT_FALSE(banner->node()->activeSelf());
        EXPECT_EQ(grade->node()->activeSelf(), c.grade) << "a mark stays until the table is cleared";
    }
}

TEST(TlmnResult, ASecondBannerLivesItsOwnThreeSeconds)
{
    TlmnWorld world;
    TLMNControler* table = world.open(inMatch());
    ASSERT_NE(table, nullptr);
    // The first banner would end at 3 s. The second arrives at 2 s, so at 4 s it must still be up,
    // untouched by the first one's timer, and at 5.1 s it must be gone, its own time having run
    // out at 5 s.
    world.pushFields("SET_PLAYER_ATTR", attr(0, "quad_pair", 0));
    world.step(2);
    world.pushFields("SET_PLAYER_ATTR", attr(3, "3_sequence_pair", 0));
    world.step(2);
    EXPECT_TRUE(table->widgets().banner->node()->activeSelf());
    EXPECT_EQ(table->widgets().banner->text(), QStringLiteral("3 đôi thông"));
    world.step(1.1);
    EXPECT_FALSE(table->widgets().banner->node()->activeSelf());
}

// The common form in which a drawn text and one of the table's font entries can be compared.
struct Look {
    int size;
    bool bold;
    QColor colour;
};

Look lookOf(const engine::Text* text)
{
    // The colour is read from the node, which carries the tint; size and weight belong to the text
    // widget.
    return {text->fontSize(), text->bold(), text->node()->color()};
}

bool operator==(const Look& a, const Look& b)
{
    return a.size == b.size && a.bold == b.bold && a.colour == b.colour;
}

// Index 1 is the winner's look. Index 0 serves the others, the player who comes out even included.
Look font(const TLMNControler& table, int index)
{
    const TextLook& look = table.widgets().fonts[std::size_t(index)];
    return {look.fontSize, look.bold, look.colour};
}

TEST(TlmnResult, GradesAndAmountsComeInTheWinAndLossFonts)
{
    TlmnWorld world;
    TLMNControler* table = world.open(inMatch());
    ASSERT_NE(table, nullptr);
    // If the two looks were equal, the font checks below could not tell a winner from a loser.
    EXPECT_FALSE(font(*table, 0) == font(*table, 1)) << "two looks";
    // Slot 3 is frozen before the match ends, and its mark must outlast GAMEOVER: seat 1 reads
    // CÓNG together with its loss.
    world.pushFields("SET_PLAYER_ATTR", attr(3, "freeze", 0));
    // slot 2 (seat 0) wins, slot 0 (seat 2) neither wins nor loses, slot 3 (seat 1) loses.
    world.pushFields("GAMEOVER", TlmnWorld::gameOver({{2, 7000}, {0, 0}, {3, -7000}}));
    // Amounts carry a sign and thousands separators, so 7000 becomes +7,000. Zero is written +0
    // yet takes the loss font.
    const struct {
        int seat;
        const char* grade;
        const char* money;
        int font;
    } rows[] = {{0, "NHẤT", "+7,000", 1}, {2, "HÒA", "+0", 0}, {1, "CÓNG", "-7,000", 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.seat);
        const table::SeatView& view = table->widgets().seats[std::size_t(r.seat)];
        EXPECT_EQ(view.grade->text(), QString::fromUtf8(r.grade));
        EXPECT_EQ(view.money->text(), QString::fromUtf8(r.money));
        EXPECT_TRUE(lookOf(view.grade.get()) == font(*table, r.font));
        EXPECT_TRUE(lookOf(view.money.get()) == font(*table, r.font));
    }
    EXPECT_EQ(services::SoundManager::instance().sourceClip(services::SoundSource::Effect), QStringLiteral("phom_win"));
    // By now the delayed clear after the match has run and the grades are hidden, the frozen mark
    // among them.
    world.step(5.2);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_FALSE(table->widgets().seats[std::size_t(seat)].grade->node()->activeSelf()) << seat;
}

TEST(TlmnResult, ARegisteredPlayerSeesNoCoinsAndIsOnTheWayOutFromTheMatchsEnd)
{
    const struct {
        const char* name;
        bool registered;
        bool coins;
        bool leaves;
    } cases[] = {{"registered", true, false, true}, {"staying", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TlmnWorld world;
        TLMNControler* table = world.open(inMatch());
        ASSERT_NE(table, nullptr);
        // With a match on, showNoti does not leave at once but registers the leave, which regQuit
        // reports.
        if (c.registered)
            table->showNoti();
        ASSERT_EQ(table->regQuit(), c.registered);
        // Two winners: the losers' coins all go to the first.
        world.pushFields("GAMEOVER", TlmnWorld::gameOver({{2, 5000}, {0, 1000}, {3, -6000}}));
        // Counted before the test steps time any further: a registered leave goes out with
        // GAMEOVER itself and does not wait for coins or the clear.
        EXPECT_EQ(world.sentFields("ENTER_PARENT_PLACE").size(), c.leaves ? 1u : 0u) << "at the match's end";
        world.step(0.3);
        const entry::CoinEffects* coins = entry::CoinEffects::instance();
        ASSERT_NE(coins, nullptr);
        EXPECT_EQ(coins->flyingCoins().size() > 0, c.coins);
        if (c.leaves) {
            EXPECT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
        } else {
            world.step(1.9);
            // Settling before the count gives a leave request sent late the chance to show up.
            world.settle();
            EXPECT_TRUE(world.sentFields("ENTER_PARENT_PLACE").empty());
            EXPECT_FALSE(table->isPlaying()) << "the match ended with the coin flight";
        }
    }
}

TEST(TlmnResult, TheCoinsFlyFromEachLoserToTheWinnerOverTheHandAndUnderTheButtonsAndPanels)
{
    TlmnWorld world;
    TLMNControler* table = world.open(inMatch());
    ASSERT_NE(table, nullptr);
    // Slot 2 ("me", seat 0) wins; slots 0 and 3 (seats 2 and 1) lose.
    world.pushFields("GAMEOVER", TlmnWorld::gameOver({{2, 5000}, {0, -2000}, {3, -3000}}));
    // Long enough for coins to be in the air, short enough that they have not all landed.
    world.step(0.2);
    const entry::CoinEffects* effects = entry::CoinEffects::instance();
    ASSERT_NE(effects, nullptr);
    const QStringList names = effects->flyingCoins().names();
    ASSERT_FALSE(names.isEmpty());
    engine::Node* layer = table->widgets().coins;
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->activeInHierarchy());
    // Coin points are indexed by seat. The distance from seat 1 to this point, plus 80, is the one
    // bound used below for the coins of both losers.
    const QPointF winner = table->widgets().coinPoints[0];
    for (const QString& name : names) {
        const engine::Node* coin = effects->flyingCoins().find(name);
        // The names were collected beforehand, so a coin may be gone or on its way out by the time
        // it is looked up.
        if (!coin || coin->isDestroying())
            continue;
        EXPECT_EQ(coin->parent(), layer) << name.toStdString();
        // Each flies from a loser's seat towards the winner's, not from or to anywhere else.
        EXPECT_LT(QLineF(coin->position(), winner).length(),
                  QLineF(table->widgets().coinPoints[1], winner).length() + 80) << name.toStdString();
    }
    // Drawn over the hand and its cover, under the play buttons, the bar and the help panel.
    const engine::Node* screen = table->widgets().screen;
    // Sibling indexes compare only between children of one parent, so the parent is checked before
    // the index is handed back. A higher index is drawn later and thus on top.
    const auto place = [&](const engine::Node* node) {
        EXPECT_EQ(node->parent(), screen) << node->name().toStdString();
        return node->siblingIndex();
    };
    EXPECT_GT(place(layer), place(table->widgets().handCover));
    EXPECT_GT(place(layer), place(table->widgets().hand));
    EXPECT_LT(place(layer), place(table->widgets().playButtons[0]));
    EXPECT_LT(place(layer), place(table->widgets().leaveButton));
    EXPECT_LT(place(layer), place(table->widgets().help));
    // The layer is gone with the last coins.
    world.step(1);
    // The layer is switched off, not destroyed, so the pointer is still good here.
    EXPECT_FALSE(layer->activeSelf());
}

} // namespace
} // namespace games::cards::tlmn::test
