#include "core/services/app_state.h"
#include "core/ui/loop_text.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/widgets/text.h"
#include "platform/doubles/seeded_random.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace engine;

namespace {

// A mask 600 wide (x -300..300) with four items 200 wide, pivot on their left edge, 50
// apart. Moving left at 1000 a second, 0.01 s frames: 10 a frame.
class TickerTest : public ::testing::Test {
protected:
    Engine engine;
    Node* mask = nullptr;
    ui::LoopText* ticker = nullptr;
    std::vector<Node*> built;

    void SetUp() override
    {
        platform::services().setRandom(std::make_unique<platform::SeededRandom>(7));
        services::AppState::instance().isLoggedIn = false;
        Layout m(&engine.root(), "Mask");
        m.size(600, 50).clip();
        mask = m;
        Layout t = m.add("Ticker");
        t.stretch();
        for (int i = 0; i < 4; ++i) {
            Layout item = t.add(QStringLiteral("Item%1").arg(i));
            item.pivot(0, 0.5).pos(-300 + 250 * i, 0).size(200, 40).text(QStringLiteral("old %1").arg(i), 20);
            built.push_back(item);
        }
        ticker = t.component<ui::LoopText>();
        ticker->setMaskPanel(mask);
        ticker->setDirection({-1, 0});
        ticker->setSpeed({1000, 0});
        ticker->setOffset({20, 0});
    }
    void TearDown() override
    {
        services::AppState::instance().isLoggedIn = false;
        platform::services().restoreDefaults();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            engine.step(0.01);
    }
    static QString shown(const Node* n) { return n->getComponent<Text>()->shownText(); }
    double right(const Node* n) const { return n->localPosition().x() + n->size().width(); }
};

TEST_F(TickerTest, AnItemStillShowingIsKeptAndOneThatLeftGoesToTheEnd)
{
    frames(1); // start-up; the first item moves to -310 and is out
    EXPECT_EQ(ticker->tickerItems().back(), built[0]);
    // Placed after the last one: its width + its place + the offset + the fixed gap.
    EXPECT_NEAR(built[0]->localPosition().x(), right(built[3]) + 20 + 100, 1e-6);
    // The second item is left of the middle now, but still inside the window.
    frames(20);
    EXPECT_LT(built[1]->localPosition().x(), 0);
    EXPECT_EQ(ticker->tickerItems().front(), built[1]);
}

TEST_F(TickerTest, BeforeLoginItemsKeepTheirText)
{
    ticker->OnLoginSuccess({"new"});
    frames(1);
    EXPECT_EQ(ticker->tickerItems().back(), built[0]);
    EXPECT_EQ(shown(built[0]), "old 0");
}

TEST_F(TickerTest, EveryLineComesUpIncludingTheLast)
{
    services::AppState::instance().isLoggedIn = true;
    const QStringList lines{"một", "hai", "ba"};
    ticker->OnLoginSuccess(lines);
    QSet<QString> seen;
    for (int f = 0; f < 3000; ++f) {
        frames(1);
        for (Node* n : built)
            seen.insert(shown(n));
    }
    for (const QString& line : lines)
        EXPECT_TRUE(seen.contains(line)) << line.toStdString();
}

TEST_F(TickerTest, AnEmptyListLeavesTheTextsAlone)
{
    services::AppState::instance().isLoggedIn = true;
    ticker->OnLoginSuccess({});
    frames(60);
    EXPECT_EQ(shown(built[0]), "old 0");
    EXPECT_EQ(shown(built[1]), "old 1");
}

TEST_F(TickerTest, ServerLinesShowAsTheyAreAndLongOnesGetTheirWidth)
{
    services::AppState::instance().isLoggedIn = true;
    const QString tagged = "<b>đậm?</b> &amp; <color=red>đỏ?</color> " + QString(200, u'x');
    ticker->OnLoginSuccess({tagged});
    frames(1);
    EXPECT_EQ(shown(built[0]), tagged);
    EXPECT_GT(built[0]->size().width(), 1000);
    // Run until the next item follows the long one: it starts past its right edge.
    for (int f = 0; f < 100 && ticker->tickerItems().back() != built[1]; ++f)
        frames(1);
    ASSERT_EQ(ticker->tickerItems().back(), built[1]);
    EXPECT_NEAR(built[1]->localPosition().x(), right(built[0]) + 120, 1e-6);
}

} // namespace
