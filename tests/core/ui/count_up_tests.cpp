// The number count-up: values at stepped times and the exact end, in 64-bit amounts.
#include "core/ui/count_up.h"
#include "engine/engine.h"
#include "engine/widgets/text.h"

#include <gtest/gtest.h>

#include <limits>

namespace Utils {
namespace {

// One text on its own engine and the routine that counts in it. The members are initialised in
// order, each from the one before: the node needs the engine and the text needs the node. The "x"
// stays until the count first writes.
struct Counter {
    engine::Engine engine;
    engine::Node* node = engine.root().createChild(QStringLiteral("Win"));
    engine::Text* text = node->addComponent<engine::Text>(QStringLiteral("x"));
    engine::RoutineId id = 0;

    void start(qint64 from, qint64 to, double duration, double scale = 1.2, double delay = 0)
    {
        // The id is kept because running() asks the engine about this routine by it.
        id = engine.routines().start(node, CountUpRoutine(text, from, to, duration, scale, delay));
    }
    // The text after each of `frames` frames of 0.1 s.
    QStringList texts(int frames)
    {
        QStringList out;
        for (int i = 0; i < frames; ++i) {
            engine.step(0.1);
            out << text->text();
        }
        return out;
    }
    bool running() { return engine.routines().isRunning(id); }
};

TEST(CountUpTest, WaitsTheDelayThenReachesTheEndAfterHalfTheDuration)
{
    Counter c;
    c.start(1000, 3000, 2.0, 1.5, 0.5);
    EXPECT_EQ(c.text->text(), QStringLiteral("x"));
    // Half of the 2 s is 1 s, or ten frames, so each frame adds a tenth of the distance: 2000 / 10
    // = 200.
    const QStringList expected = {
        "x", "x", "x", "x", "1,000",                   // 0.1 .. 0.5 s: the delay
        "1,200", "1,400", "1,600", "1,800", "2,000",   // 0.6 .. 1.0 s
        "2,200", "2,400", "2,600", "2,800", "3,000",   // 1.1 .. 1.5 s: the end after half of 2 s
        "3,000",
    };
    EXPECT_EQ(c.texts(16), expected);
    EXPECT_FALSE(c.running()) << "ends 0.05 s after the last figure";
    // The scale tween runs its whole duration, from the end of the delay.
    EXPECT_GT(c.node->scale().x(), 1.0);
    EXPECT_LT(c.node->scale().x(), 1.5);
    c.texts(10);
    EXPECT_DOUBLE_EQ(c.node->scale().x(), 1.5);
}

TEST(CountUpTest, ShowsZeroForAmountsUpToZeroAndTwoDigitsAbove)
{
    struct Row {
        qint64 value;
        const char* text;
    };
    for (const Row& row : {Row{-5, "0"}, Row{0, "0"}, Row{7, "07"}, Row{1234567, "1,234,567"}})
        EXPECT_EQ(CountUpText(row.value), QString::fromLatin1(row.text)) << row.value;
    Counter c;
    c.start(-40, 5, 1.0);
    // Half of 1 s is five frames, each adding 9: -31, -22, -13, -4, 5. The first four are below
    // zero and show as "0"; only the last gets its two digits.
    EXPECT_EQ(c.texts(5), (QStringList{"0", "0", "0", "0", "05"}));
}

// A count shorter than 1 s would stop short of its end; it jumps to the end instead.
TEST(CountUpTest, AShortCountStillEndsOnTheRealFigure)
{
    Counter c;
    c.start(0, 1000, 0.5);
    // Half of 0.5 s is 0.25 s, so the first frame is at 0.1 / 0.25 = 0.4 and shows 400. The second
    // would show 800, but the count is over by then and shows its end.
    EXPECT_EQ(c.texts(3), (QStringList{"400", "1,000", "1,000"}));
    EXPECT_FALSE(c.running());

    Counter instant;
    instant.start(0, 2500, 0.0, 2.0);
    // With no duration and no delay, the final text and scale are there as soon as the routine is
    // started, before any frame.
    EXPECT_EQ(instant.text->text(), QStringLiteral("2,500"));
    EXPECT_DOUBLE_EQ(instant.node->scale().x(), 2.0);
}

TEST(CountUpTest, AmountsBeyondThirtyTwoBitsAndFloatsEndExactly)
{
    struct Row {
        qint64 from;
        qint64 to;
        const char* end;
    };
    // The ends are chosen where narrower arithmetic breaks. A 32-bit int cannot hold the first, a
    // double cannot hold 2^53 + 1 or 2^53 + 3, and the largest qint64 rounds up to 2^63 as a
    // double, which no longer fits.
    const Row rows[] = {
        {0, (qint64(1) << 31) + 5, "2,147,483,653"},
        {0, (qint64(1) << 53) + 1, "9,007,199,254,740,993"},
        {(qint64(1) << 53) - 3, (qint64(1) << 53) + 3, "9,007,199,254,740,995"},
        {0, std::numeric_limits<qint64>::max(), "9,223,372,036,854,775,807"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.end);
        Counter c;
        c.start(row.from, row.to, 1.7);
        qint64 previous = row.from;
        // The count needs 0.85 s; the 3 s limit only keeps a routine that never ends from hanging
        // the test.
        for (double seconds = 0; c.running() && seconds < 3; seconds += 0.1) {
            c.engine.step(0.1);
            // The grouping commas are removed to read the number back, so that each figure can be
            // checked never to fall and never to pass the end.
            const qint64 shown = QString(c.text->text()).remove(u',').toLongLong();
            EXPECT_GE(shown, previous);
            EXPECT_LE(shown, row.to);
            previous = shown;
        }
        EXPECT_FALSE(c.running());
        EXPECT_EQ(c.text->text(), QString::fromLatin1(row.end));
    }
}

TEST(CountUpTest, ValuesNeverOverflowAndLandOnTheEnd)
{
    constexpr qint64 lo = std::numeric_limits<qint64>::min();
    constexpr qint64 hi = std::numeric_limits<qint64>::max();
    struct Row {
        qint64 from;
        qint64 to;
        double t;
        qint64 value;
    };
    // From lo to hi the distance is 2^64 - 1, more than a qint64 holds, so it cannot be found by
    // plain subtraction; halfway is -0.5, expected as 0. Progress past 1 stays on the end, and
    // counting down works the same way, 10 to 0 at 0.3 giving 7. The 0.7999999999999999 row rules
    // out cutting off the fraction, which would give 799.
    const Row rows[] = {
        {lo, hi, 0.0, lo},         {lo, hi, 0.5, 0},          {lo, hi, 1.0, hi},   {hi, lo, 1.0, lo},
        {lo, hi, 1.5, hi},         {0, 1000, 0.25, 250},
        {10, 0, 0.3, 7},           {5, 5, 0.4, 5},            {0, 1000, 0.7999999999999999, 800},
        {0, (qint64(1) << 53) + 1, 1.0, (qint64(1) << 53) + 1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CountUpValue(row.from, row.to, row.t), row.value) << row.from << " -> " << row.to << " at " << row.t;
}

TEST(CountUpTest, EndsQuietlyWhenItsTextGoesAway)
{
    Counter c;
    engine::Node* other = c.engine.root().createChild(QStringLiteral("Owner"));
    // Started on another node, the routine does not go away with its text, so it has to notice by
    // itself that the text is gone.
    c.id = c.engine.routines().start(other, CountUpRoutine(c.text, 0, 100, 2.0, 1.0, 0));
    c.texts(2);
    c.node->destroy();
    c.engine.step(0.1);
    c.engine.step(0.1);
    EXPECT_FALSE(c.running());
}

} // namespace
} // namespace Utils
