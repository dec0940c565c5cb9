// The flying coins and the number counter, on the stepped clock.
#include "engine/tween.h"
#include "engine/widgets/text.h"
#include "entry/effects/coin_effects.h"
#include "entry/effects/flying_coins.h"
#include "platform/random_source.h"
#include "tests/entry/extras/extras_world.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace entry::test {
namespace {

// Rides on the coin template, so that every copy counts its own start and end.
struct CoinTally {
    // Compared with exact coin counts and nothing is subtracted, so the tests rest on the
    // template's own probe not waking.
    int made = 0;
    int ended = 0;
};
// Shared by the probes and the test bodies, because the copies are made out of the tests' reach.
// It outlives a single test, so it has to be zeroed before the next count begins.
CoinTally g_tally;

class CoinProbe : public engine::Cloneable<CoinProbe> {
protected:
    void awake() override { ++g_tally.made; }
    void onDestroy() override { ++g_tally.ended; }
};

class CoinTest : public ::testing::Test {
protected:
    // The probe has to be on the template before the first flight, since copies made earlier would
    // not carry it. The template's parent is kept as the layer where liveCopies() looks for copies
    // flown without a container.
    void SetUp() override
    {
        g_tally = {};
        coins = CoinEffects::instance();
        ASSERT_NE(coins, nullptr);
        ASSERT_NE(coins->coin(), nullptr);
        coins->coin()->addComponent<CoinProbe>();
        layer = coins->coin()->parent();
        container = world.engine().root().createChild(QStringLiteral("TablePanel"));
        container->setActive(false);
    }

    // Copies beside the template and inside the container that are not on their way out.
    int liveCopies() const
    {
        // The template lives in the same layer as its copies and must be left out. Nodes marked as
        // being destroyed are skipped too, because they can still be listed among the children.
        int n = 0;
        for (const engine::Node* parent : {static_cast<const engine::Node*>(layer), static_cast<const engine::Node*>(container)})
            for (const auto& child : parent->children())
                if (child.get() != coins->coin() && !child->isDestroying())
                    ++n;
        return n;
    }

    // Built as a member, so the shell and its CoinEffects already exist when SetUp asks for the
    // instance.
    ExtrasWorld world;
    CoinEffects* coins = nullptr;
    engine::Node* layer = nullptr;
    engine::Node* container = nullptr;
};

// Draws the lowest number every time, so every random name after the first is taken.
struct StuckRandom : platform::RandomSource {
    // Repeating the same draw gives the same number again, so a search that merely retried would
    // not get past the first taken name.
    int integer(int min, int) override
    {
        ++draws;
        return min;
    }
    double real(double min, double) override { return min; }
    int draws = 0;
};

// Coins by the thousand under one name (a burst of lines from the server) each find a free
// name in a few draws, not a thousand, and every name stays unique.
TEST(FlyingCoinNames, ANameIsFoundInAFewDrawsWhenTheRandomOnesAreTaken)
{
    FlyingCoins coins;
    StuckRandom random;
    // The first coin gets its plain index, 0. The second finds line0 taken and gets the lowest
    // number of the random range, which this source turns into 500.
    EXPECT_EQ(coins.add(QStringLiteral("line"), 0, nullptr, random), QStringLiteral("line0"));
    EXPECT_EQ(coins.add(QStringLiteral("line"), 0, nullptr, random), QStringLiteral("line500"));
    // Leaves the draws of the first two coins out of the limit checked at the end.
    random.draws = 0;
    constexpr int kMore = 200;
    for (int i = 0; i < kMore; ++i)
        coins.add(QStringLiteral("line"), 0, nullptr, random);
    // Names are unique keys here: 200 further coins and the first two must give 202 entries, and a
    // reused name would leave fewer.
    EXPECT_EQ(coins.size(), kMore + 2);
    // Allows 32 draws a coin on average, 200 * 32 = 6400 in total. A search that walked through
    // the taken names by drawing would grow with the number of coins.
    EXPECT_LE(random.draws, kMore * 32);
}

TEST_F(CoinTest, EveryFlightEndsAndTheCleanUpEmptiesTheRegistry)
{
    struct Case {
        const char* kind;
        int count;
        bool inContainer;
        int coins;
    };
    // The last column is the number of coins really flown. For fireWorks it is twice the count: 4
    // gives 4 + 1 = 5 at once and 3 more later, 8 together.
    const Case cases[] = {
        {"volcano", 6, false, 6},
        {"fireWorks", 4, false, 8},
        {"line", 10, false, 10},
        {"line", 5, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.inContainer ? " in a container" : ""));
        // SetUp zeroes the tally once per test, while these cases share one world, so it is zeroed
        // again for each.
        g_tally = {};
        coins->flyCoins(QString::fromLatin1(c.kind), c.count, QPointF(800, 500), QPointF(200, 300), 0, 0,
                        c.inContainer ? container : nullptr);
        // Long enough for the whole count to have started, yet before the clean-up, so the
        // registry must still hold every name.
        world.step(2.0);
        EXPECT_EQ(g_tally.made, c.coins);
        EXPECT_EQ(coins->flyingCoins().size(), c.coins) << "names are kept until the clean-up";
        // Brings the case to 6.5 s, past the clean-up. The short step after it lets the last
        // destructions take effect before the ends are counted.
        world.step(4.5);
        EXPECT_TRUE(coins->flyingCoins().empty());
        world.step(0.1);
        EXPECT_EQ(g_tally.ended, c.coins) << "each coin ends once";
        EXPECT_EQ(liveCopies(), 0);
        if (c.inContainer) {
            EXPECT_FALSE(container->activeSelf()) << "the container is put away after the last coin";
        }
    }
}

TEST_F(CoinTest, FireWorksStartsCountPlusOneAtOnceAndTheRestHalfASecondLater)
{
    coins->flyCoins(QStringLiteral("fireWorks"), 3, QPointF(800, 480), QPointF(), 0, 0, nullptr);
    world.step(1.0 / 60);
    // With a count of 3, four coins start on the first frame. At about 0.47 s there are still
    // four, and at about 0.57 s the remaining two have joined them, making 2 * 3 = 6.
    EXPECT_EQ(g_tally.made, 4);
    world.step(0.45);
    EXPECT_EQ(g_tally.made, 4);
    world.step(0.1);
    EXPECT_EQ(g_tally.made, 6);
    // Names count from zero, so the sixth coin is fire5: the later batch carries the numbering on.
    EXPECT_TRUE(coins->flyingCoins().contains(QStringLiteral("fire5")));
}

TEST_F(CoinTest, TwoLinesAtOnceKeepTheirNamesApartAndEachTweenCarriesItsName)
{
    coins->flyCoins(QStringLiteral("line"), 3, QPointF(100, 100), QPointF(900, 600), 0, 0, nullptr);
    coins->flyCoins(QStringLiteral("line"), 3, QPointF(100, 100), QPointF(900, 600), 0, 0, nullptr);
    // One frame starts just the first coin of each line. Both ask for line0, so the second has to
    // take a number from 500 to 999.
    world.step(1.0 / 60);
    // A list of its own, so killing tweens in the loop does not disturb what is being walked.
    const QStringList names = coins->flyingCoins().names();
    ASSERT_EQ(names.size(), 2);
    EXPECT_TRUE(names.contains(QStringLiteral("line0")));
    const QRegularExpression shifted(QStringLiteral("^line([0-9]+)$"));
    int shiftedCount = 0;
    for (const QString& name : names) {
        const auto m = shifted.match(name);
        ASSERT_TRUE(m.hasMatch()) << name.toStdString();
        const int n = m.captured(1).toInt();
        if (n != 0) {
            EXPECT_GE(n, 500);
            EXPECT_LE(n, 999);
            ++shiftedCount;
        }
        // Exactly one tween must answer to the name. Zero would mean the flight runs under another
        // id, two that both lines share one.
        EXPECT_EQ(engine::tween::killById(name), 1) << "the flight's tween has the registered name";
    }
    EXPECT_EQ(shiftedCount, 1);
}

TEST_F(CoinTest, OtherKindsDoNothingNotEvenTheCleanUp)
{
    // Taken before the calls and compared before any step: a clean-up scheduled by an unknown kind
    // would already show as an extra routine. Kinds are matched by exact case, so "Line" and
    // "fireworks" are unknown.
    const int routines = world.engine().routines().count();
    for (const char* kind : {"Line", "volcanoes", "", "fireworks"})
        coins->flyCoins(QString::fromLatin1(kind), 5, QPointF(100, 100), QPointF(200, 200), 0, 0, nullptr);
    EXPECT_EQ(world.engine().routines().count(), routines);
    world.step(1.0);
    EXPECT_EQ(g_tally.made, 0);
}

TEST_F(CoinTest, CountsOutOfRangeAreCut)
{
    const int routines = world.engine().routines().count();
    coins->flyCoins(QStringLiteral("fireWorks"), -4, QPointF(100, 100), QPointF(), 0, 0, nullptr);
    world.step(1.0 / 60);
    // A negative count must give no coin at all. Since fireWorks starts count plus one, merely
    // raising -4 to 0 would still have launched one.
    EXPECT_EQ(g_tally.made, 0);
    EXPECT_GT(world.engine().routines().count(), routines) << "the clean-up still runs";
    // Runs past the clean-up, after which the routine count must be back where it began.
    world.step(5.1);
    EXPECT_EQ(world.engine().routines().count(), routines);

    coins->flyCoins(QStringLiteral("fireWorks"), 1000000, QPointF(100, 100), QPointF(), 0, 0, nullptr);
    // Covers both batches, the second of which comes half a second after the first, so the full 2
    // * kMaxCoins must have been made.
    world.step(0.6);
    EXPECT_EQ(g_tally.made, 2 * CoinEffects::kMaxCoins);
    coins->delCoins();
    world.step(0.1);
    EXPECT_EQ(g_tally.ended, g_tally.made);
}

TEST_F(CoinTest, ClearingMidFlightEndsEachCoinOnceAndMovesThemIntoTheContainer)
{
    coins->flyCoins(QStringLiteral("volcano"), 4, QPointF(800, 500), QPointF(), 0, 0, nullptr);
    // Two have landed and are shrinking, the others are still in the air.
    world.step(0.5 + 0.05 + 1.02);
    ASSERT_EQ(g_tally.made, 4);
    container->setActive(true);
    // Called well before the timed clean-up, so flights and shrinking are cut short while their
    // tweens and routines are still under way.
    coins->delCoins(container);
    EXPECT_TRUE(coins->flyingCoins().empty());
    world.step(1.0 / 60);
    EXPECT_EQ(g_tally.ended, 4);
    // Long enough for the interrupted flights to have landed, had they gone on. A leftover end
    // callback would push the tally above 4.
    world.step(2.0);
    EXPECT_EQ(g_tally.ended, 4) << "no flight that was under way ends a coin a second time";
    EXPECT_EQ(liveCopies(), 0);
}

TEST_F(CoinTest, ClearingSweepsStrayCopiesOnlyWhenCoinsAreRegistered)
{
    // Made by hand and not by flyCoins, so it is in no registry. It resembles a coin by its place
    // in the layer and its name.
    engine::Node* stray = layer->createChild(coins->coin()->name() + QStringLiteral("(Clone)"));
    coins->delCoins();
    world.step(1.0 / 60);
    EXPECT_FALSE(stray->isDestroying()) << "an empty registry clears nothing";

    coins->flyCoins(QStringLiteral("line"), 1, QPointF(0, 0), QPointF(500, 500), 0, 0, nullptr);
    world.step(1.0 / 60);
    // Taken while the node is alive. After the sweep the plain pointer may dangle, so the handle
    // is what gets asked.
    engine::Weak<engine::Node> strayHandle(stray);
    coins->delCoins();
    world.step(1.0 / 60);
    EXPECT_TRUE(strayHandle.expired());
    EXPECT_EQ(liveCopies(), 0);
    EXPECT_FALSE(coins->coin()->isDestroying()) << "the template stays";
}

TEST_F(CoinTest, LineWaitsItsDelayAndLandsNearTheEndPoint)
{
    coins->flyCoins(QStringLiteral("line"), 1, QPointF(100, 100), QPointF(900, 600), 0, 0.5, nullptr);
    // With a delay of 0.5 s there is no coin at 0.45 s, and the one coin exists at 0.55 s.
    world.step(0.45);
    EXPECT_EQ(g_tally.made, 0);
    world.step(0.1);
    ASSERT_EQ(g_tally.made, 1);
    engine::Node* coin = coins->flyingCoins().find(QStringLiteral("line0"));
    ASSERT_NE(coin, nullptr);
    world.step(0.5);
    // The landing point may be off the target by up to 51 on each axis, so x may lie between 849
    // and 951.
    EXPECT_NEAR(coin->position().x(), 900, 51);
    EXPECT_NEAR(coin->position().y(), 600, 51);
}

class CountTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        coins = CoinEffects::instance();
        ASSERT_NE(coins, nullptr);
        label = world.engine().root().createChild(QStringLiteral("Money"))->addComponent<engine::Text>();
    }
    ExtrasWorld world;
    CoinEffects* coins = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(CountTest, CountsUpGroupedAndSettlesBackToItsSize)
{
    struct Case {
        qint64 from, to;
        const char* shown;
    };
    // Thousands are grouped, a single digit is padded to two ("07"), but zero stays a bare "0". A
    // negative result is shown as "0" as well.
    const Case cases[] = {{0, 1500, "1,500"}, {0, 7, "07"}, {2500, 0, "0"}, {-10, -3, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        coins->TweenNum(label, c.from, c.to, 1.0, 1.3, 0);
        world.step(0.25);
        // A quarter of a second in, the label is swollen. By 0.52 s it must show the final number,
        // and by 0.62 s its scale must be exactly 1 again, so the next case starts from a settled
        // label.
        EXPECT_GT(label->node()->scale().x(), 1.0);
        world.step(0.27);
        EXPECT_EQ(label->text(), QString::fromLatin1(c.shown));
        world.step(0.1);
        EXPECT_FALSE(coins->isCounting());
        EXPECT_DOUBLE_EQ(label->node()->scale().x(), 1.0);
    }
}

TEST_F(CountTest, StopKeepsTheLastCounterOnly)
{
    engine::Text* other = world.engine().root().createChild(QStringLiteral("Other"))->addComponent<engine::Text>();
    coins->TweenNum(other, 0, 1000, 1.0, 1, 0);
    // Started second, so this is the counter StopTweenNum acts on, even though its delay keeps it
    // waiting for the first 0.2 s.
    coins->TweenNum(label, 0, 1000, 1.0, 1, 0.2);
    world.step(0.3);
    coins->StopTweenNum();
    EXPECT_FALSE(coins->isCounting());
    // Goes on to 0.8 s. A counter needs about 0.52 s, so the delayed one would have finished near
    // 0.72 s had it not been stopped, which gives the last check its meaning.
    world.step(0.5);
    EXPECT_EQ(other->text(), QStringLiteral("1,000")) << "the earlier counter runs on";
    EXPECT_NE(label->text(), QStringLiteral("1,000")) << "the stopped one stays where it was";
}

} // namespace
} // namespace entry::test
