// The seconds count-down of a window: "00:NN" once a second down to "00:00", then hidden; a
// new start cancels the running one; the scope's clear stops it.
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "minigames/common/seconds_countdown.h"
#include "minigames/common/window_scope.h"

#include <gtest/gtest.h>

namespace minigames::test {
namespace {

// An empty component whose one use is to give the window scope something on the node to belong to.
class Holder : public engine::Component {};

// Drives a real engine by hand with one text node, so time passes only through step().
class Countdown : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Node* root = m_engine.root().createChild(QStringLiteral("Root"));
        engine::Layout l(root);
        engine::Layout t = l.add(QStringLiteral("Time"));
        t.plainText(QString());
        m_text = t.node()->getComponent<engine::Text>();
        m_holder = root->addComponent<Holder>();
        // The scope is built before the count-down, which takes it by reference.
        m_scope = std::make_unique<WindowScope>(m_holder);
        m_countdown = std::make_unique<SecondsCountdown>(*m_scope, 0, m_text);
    }
    void TearDown() override
    {
        // Reverse order of building: the count-down goes before the scope it refers to, and both
        // go while the engine still holds the text and the holder.
        m_countdown.reset();
        m_scope.reset();
    }
    // Advances in frames of 0.05 s, so step(1.0) is 20 frames. The 1e-9 slack keeps the rounding
    // error of the repeated addition from adding a 21st.
    void step(double seconds)
    {
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            m_engine.step(0.05);
    }

    engine::Engine m_engine;
    engine::Text* m_text = nullptr;
    Holder* m_holder = nullptr;
    std::unique_ptr<WindowScope> m_scope;
    std::unique_ptr<SecondsCountdown> m_countdown;
};

TEST(CountdownText, TwoDigitsAtLeastAndThousandsGrouped)
{
    struct Case {
        int seconds;
        const char* shown;
    };
    // The seconds are not split into minutes: 120 stays "00:120", and 1500 gets a thousands comma.
    for (const Case& c : {Case{0, "00:00"}, Case{7, "00:07"}, Case{59, "00:59"}, Case{120, "00:120"},
                          Case{1500, "00:1,500"}}) {
        EXPECT_EQ(SecondsCountdown::format(c.seconds), QString::fromLatin1(c.shown)) << c.seconds;
    }
}

TEST_F(Countdown, CountsDownOnceASecondThenHides)
{
    std::vector<int> heard;
    // The listener hears the starting value at once, then each second, which gives 2, 1, 0 below.
    m_countdown->start(2, [&](int left) { heard.push_back(left); });
    EXPECT_EQ(m_text->shownText(), QStringLiteral("00:02"));
    EXPECT_TRUE(m_text->node()->activeSelf());
    step(1.0);
    EXPECT_EQ(m_text->shownText(), QStringLiteral("00:01"));
    step(1.0);
    EXPECT_EQ(m_text->shownText(), QStringLiteral("00:00"));
    // Zero is shown for a full second of its own, so a start at 2 runs for about 3 s before the
    // text is hidden.
    EXPECT_TRUE(m_countdown->running());
    step(1.05);
    EXPECT_FALSE(m_countdown->running());
    EXPECT_FALSE(m_text->node()->activeSelf()) << "hidden once at 0";
    EXPECT_EQ(heard, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(m_countdown->secondsLeft(), 0);
}

TEST_F(Countdown, ANewPhaseCancelsTheRunningOne)
{
    m_countdown->start(30);
    step(2.0);
    EXPECT_EQ(m_text->shownText(), QStringLiteral("00:28"));
    m_countdown->start(5);
    EXPECT_EQ(m_text->shownText(), QStringLiteral("00:05"));
    step(1.0);
    EXPECT_EQ(m_text->shownText(), QStringLiteral("00:04")) << "one count-down ticking, not two";
    // The text alone could hide a leftover routine, so the engine's count is checked too: the
    // first start's routine is gone.
    EXPECT_EQ(m_engine.routines().count(), 1);
}

TEST_F(Countdown, TheScopeStopsIt)
{
    m_countdown->start(30);
    ASSERT_TRUE(m_countdown->running());
    m_scope->clear();
    EXPECT_FALSE(m_countdown->running());
    // Time goes on after the clear to show that no tick is still waiting. Unlike running out,
    // being stopped leaves the last text as it was.
    step(2.0);
    EXPECT_EQ(m_text->shownText(), QStringLiteral("00:30")) << "stopped where it was";
}

} // namespace
} // namespace minigames::test
