#include "core/services/app_state.h"
#include "core/services/money_manager.h"
#include "core/services/step_count.h"

#include "engine/engine.h"
#include "engine/widgets/text.h"

#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace services;

namespace {

// An exact binary fraction, so 2 s is exactly 16 frames.
constexpr double kFrame = 0.125;
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

TEST(StepCountTest, StepsAreExactIn64Bits)
{
    struct Case {
        qint64 from, to;
        qint64 half; // after 8 of 16 steps
    };
    const Case cases[] = {
        {0, 1000, 500},
        {1000, 0, 500},
        {0, 4294967296, 2147483648},                   // 2^32: past any 32-bit conversion
        {0, 9007199254740993, 4503599627370496},       // 2^53 + 1: past exact doubles
        {9007199254740992, 9007199254740994, 9007199254740993},
        {0, kMax, 4611686018427387903},                // the difference times the step overflows 64 bits
        {kMin, kMax, -1},                              // the difference itself does
        {-7, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        StepCount count(c.from, c.to, 2.0, kFrame);
        ASSERT_EQ(count.steps(), 16);
        qint64 value = c.from;
        for (int i = 0; i < 8; ++i)
            value = count.next();
        EXPECT_EQ(value, c.half);
        while (!count.finished())
            value = count.next();
        EXPECT_EQ(value, c.to);
    }
}

// No usable frame length or duration: over at once, on the target.
TEST(StepCountTest, NoStepsWithoutAUsableFrame)
{
    const double nan = std::nan("");
    const struct {
        double duration, frame;
    } cases[] = {{2.0, 0.0}, {2.0, -1.0}, {2.0, nan}, {0.1, kFrame}, {0.0, kFrame}, {-1.0, kFrame}, {nan, kFrame}};
    for (const auto& c : cases) {
        StepCount count(1, 99, c.duration, c.frame);
        EXPECT_TRUE(count.finished()) << c.duration << " over " << c.frame;
        EXPECT_EQ(count.next(), 99);
    }
    EXPECT_EQ(StepCount(0, 1, 2.0, 1e-12).steps(), StepCount::kMaxSteps);
}

class MoneyManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state().resetAppState();
        money = eng.root().createChild("money")->addComponent<MoneyManager>();
        eng.step(kFrame); // a frame has a length from here on
    }
    void TearDown() override { state().resetAppState(); }

    static AppState& state() { return AppState::instance(); }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            eng.step(kFrame);
    }
    void showBalance(qint64 chips)
    {
        state().chipBalance = chips;
        money->OnLoginUpdateCurrCoin();
    }
    engine::Text* makeText()
    {
        return eng.root().createChild("pot")->addComponent<engine::Text>("0");
    }

    engine::Engine eng;
    MoneyManager* money = nullptr;
};

// The shown balance at 0, 1, 2 and 2.5 s after a change.
TEST_F(MoneyManagerTest, ShownBalanceRunsToTheNewOneOverTwoSeconds)
{
    struct Case {
        qint64 from, to;
        QString at0, at1, at2;
    };
    const Case cases[] = {
        {0, 1000, "00", "500", "1,000"},
        {5000, 5, "5,000", "2,503", "05"},
        {0, 4294967296, "00", "2,147,483,648", "4,294,967,296"},
        {0, 9007199254740993, "00", "4,503,599,627,370,496", "9,007,199,254,740,993"},
        {2147483647, 2147483649, "2,147,483,647", "2,147,483,648", "2,147,483,649"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at2.toStdString());
        showBalance(c.from);
        state().raiseBalanceChanged("chip", c.to);
        EXPECT_EQ(money->FakeCoin(), c.at0);
        EXPECT_EQ(money->targetCoin(), c.to);
        frames(8);
        EXPECT_EQ(money->FakeCoin(), c.at1);
        frames(8);
        EXPECT_EQ(money->FakeCoin(), c.at2);
        EXPECT_EQ(money->shownCoin(), c.to);
        frames(4);
        EXPECT_EQ(money->shownCoin(), c.to);
        EXPECT_FALSE(money->isCounting());
    }
}

TEST_F(MoneyManagerTest, SecondChangeCountsOnFromTheValueReached)
{
    state().raiseBalanceChanged("chip", 1000);
    frames(4);
    ASSERT_EQ(money->shownCoin(), 250);
    state().raiseBalanceChanged("chip", 2000);
    EXPECT_EQ(money->shownCoin(), 250);
    frames(8);
    EXPECT_EQ(money->shownCoin(), 250 + 1750 / 2);
    frames(8);
    EXPECT_EQ(money->shownCoin(), 2000);
}

// What starts no count: another balance, the same value, a frame too long or of no length.
TEST_F(MoneyManagerTest, ChangesThatDoNotCount)
{
    showBalance(300);
    state().raiseBalanceChanged("man", 900);
    state().raiseBalanceChanged("chip", 300);
    EXPECT_FALSE(money->isCounting());
    EXPECT_EQ(money->shownCoin(), 300);

    for (double frame : {0.0, 2.5}) {
        eng.step(frame);
        state().raiseBalanceChanged("chip", state().chipBalance + 100);
        EXPECT_FALSE(money->isCounting()) << frame;
        EXPECT_EQ(money->shownCoin(), state().chipBalance) << frame;
    }
}

// Listening follows enabling: one binding while enabled, none while disabled.
TEST_F(MoneyManagerTest, ListensOnlyWhileEnabledAndOnce)
{
    EXPECT_EQ(state().balanceChanged.count(), 1);
    money->setEnabled(false);
    EXPECT_EQ(state().balanceChanged.count(), 0);
    state().raiseBalanceChanged("chip", 800);
    EXPECT_EQ(money->shownCoin(), 0);
    money->setEnabled(true);
    money->setEnabled(false);
    money->setEnabled(true);
    EXPECT_EQ(state().balanceChanged.count(), 1);
    EXPECT_EQ(money->shownCoin(), 800); // picks up what it missed while off
    state().raiseBalanceChanged("chip", 1600);
    frames(8);
    EXPECT_EQ(money->shownCoin(), 1200);
}

TEST_F(MoneyManagerTest, SecondServiceRemovesItself)
{
    MoneyManager* second = eng.root().createChild("money 2")->addComponent<MoneyManager>();
    eng.step(kFrame);
    EXPECT_EQ(MoneyManager::instance(), money);
    EXPECT_EQ(eng.root().findChild(u"money 2")->getComponent<MoneyManager>(), nullptr);
    EXPECT_EQ(state().balanceChanged.count(), 1);
    (void)second;
    money->node()->destroy();
    eng.step(kFrame);
    EXPECT_EQ(MoneyManager::instance(), nullptr);
    EXPECT_EQ(state().balanceChanged.count(), 0);
}

TEST_F(MoneyManagerTest, PotCountWritesEachFrameAndEndsOnTheTarget)
{
    engine::Text* text = makeText();
    money->OnPotChange(text, 1000, 3000, 1.0); // 8 frames
    EXPECT_EQ(text->text(), "0");             // untouched until the first frame
    frames(4);
    EXPECT_EQ(text->text(), "2,000");
    frames(4);
    EXPECT_EQ(text->text(), "3,000");
    EXPECT_FALSE(money->isPotCounting(text));
}

// A new count on a text replaces the running one, which must not write again.
TEST_F(MoneyManagerTest, NewPotCountReplacesTheRunningOne)
{
    engine::Text* text = makeText();
    engine::Text* other = makeText();
    money->OnPotChange(text, 0, 1000, 2.0);
    money->OnPotChange(other, 0, 1600, 2.0);
    frames(2);
    money->OnPotChange(text, 5000, 6000, 1.0);
    frames(8);
    EXPECT_EQ(text->text(), "6,000");
    frames(4);
    EXPECT_EQ(text->text(), "6,000");
    EXPECT_EQ(other->text(), "1,400"); // the other text's count went on untouched
}

// A count shorter than a frame, or on a frame of no length, writes the target at once.
TEST_F(MoneyManagerTest, PotCountWithoutStepsWritesTheTargetAtOnce)
{
    const struct {
        double frame, seconds;
    } cases[] = {{0.0, 1.0}, {kFrame, 0.1}, {kFrame, 0.0}, {kFrame, -3.0}, {kFrame, std::nan("")}, {5.0, 2.0}};
    for (const auto& c : cases) {
        engine::Text* text = makeText();
        money->OnPotChange(text, 0, 5000, 1.0);
        eng.step(c.frame);
        money->OnPotChange(text, 10, 4294967296, c.seconds);
        EXPECT_EQ(text->text(), "4,294,967,296") << c.frame << " " << c.seconds;
        frames(10);
        EXPECT_EQ(text->text(), "4,294,967,296") << c.frame << " " << c.seconds;
    }
    money->OnPotChange(nullptr, 0, 1, 1.0); // logged, nothing else
}

TEST_F(MoneyManagerTest, PotCountStopsWhenItsTextGoes)
{
    engine::Text* text = makeText();
    money->OnPotChange(text, 0, 1000, 2.0);
    frames(2);
    text->node()->destroy();
    frames(4); // under the sanitizers a write to the gone text would fail here
    EXPECT_FALSE(money->isPotCounting(text));
}

} // namespace
