// The windows of the catalog's games: each built in the shell at its row's slot, opened by the
// window openers as its row says; a game added to the catalog gets its window with no other
// change.
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "entry/game_catalog.h"
#include "entry/openers/window_openers.h"
#include "entry/shell.h"
#include "minigames/windows/mini_game_windows.h"
#include "tests/support/shell_test_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace minigames::test {
namespace {

using entry::GameCatalog;
using entry::GameRow;
using entry::WindowFacts;
using entry::WindowOpeners;

// The catalog as the client fills it, put back after each test that adds to it.
class CatalogWindows : public ::testing::Test {
protected:
    // The rows are copied before a test body can add its own, so TearDown can put back this same
    // list. The shell is not started here; that waits for the first call to world(), which leaves
    // a test time to add rows beforehand.
    void SetUp() override
    {
        m_saved = GameCatalog::instance().rows();
        registerShellWindows();
    }
    void TearDown() override
    {
        // The world goes before the catalog is emptied, so no shell is still up while its rows are
        // taken away.
        m_world.reset();
        GameCatalog::instance().clear();
        // Rows go back in their saved order. Moving them out of m_saved is fine because gtest
        // builds a new fixture object for each test.
        for (GameRow& row : m_saved)
            GameCatalog::instance().add(std::move(row));
    }

    // Starts the shell on the first call and hands back the same world after that. A row meant to
    // get a window must be in the catalog before this first call, also when it comes through
    // slot().
    testsupport::ShellTestWorld& world()
    {
        if (!m_world) {
            m_world = std::make_unique<testsupport::ShellTestWorld>();
            m_world->startShell(3);
        }
        return *m_world;
    }
    // Goes through world(), so the first call also starts the shell. Tests assert that the result
    // is not null before using it.
    engine::Node* slot(int n) { return world().shell().loadingGojList[n]; }
    // Matches part of a label, so a title inside a longer text counts, and an empty text would
    // match the first label found. The slot test calls this on a window that is still inactive, so
    // the search has to reach texts in hidden nodes.
    bool shows(engine::Node* window, const QString& text)
    {
        for (const engine::Text* t : window->getComponentsInChildren<engine::Text>(true))
            if (t->shownText().contains(text))
                return true;
        return false;
    }

private:
    std::vector<GameRow> m_saved;
    // Null until world() is first called.
    std::unique_ptr<testsupport::ShellTestWorld> m_world;
};

// The window games and their slots as the client has always had them.
TEST_F(CatalogWindows, EachGameHasItsWindowAtItsSlotInTheMiniGameLayer)
{
    struct Case {
        const char* gameKey;
        int slot;
        const char* name;
    };
    const Case cases[] = {
        {"luckywheel", 20, "LuckyWheelWindow"}, {"caothap", 22, "UpDownWindow"},
        {"eggbreak", 25, "EggBreakWindow"},     {"taixiu", 27, "TaiXiuWindow"},
        {"minipoker", 33, "MiniPokerWindow"},   {"3consau", 36, "ZombieSlotWindow"},
        {"baucua", 37, "FeastWindow"},          {"antman", 38, "MiniGame3X3Window"},
        {"heovang", 39, "SlotOneLineWindow"},
    };
    // Counting the catalog's window rows guards the other direction: the loop below proves that
    // the nine listed games exist, while this fails when the catalog holds a window game the table
    // lacks.
    int windowGames = 0;
    for (const GameRow& row : GameCatalog::instance().rows())
        windowGames += row.window ? 1 : 0;
    EXPECT_EQ(windowGames, int(std::size(cases)));
    engine::Node* layer = world().shell().miniGameLayer();
    ASSERT_NE(layer, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameKey);
        const GameRow* row = entry::windowGame(QString::fromLatin1(c.gameKey));
        // Fatal, because the next lines read through row and its window facts.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->window->slot, c.slot);
        // Looked up by the table's number and not by the row's, so a row and a shell that moved
        // together to another slot would still fail.
        engine::Node* window = slot(c.slot);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->name(), QString::fromLatin1(c.name));
        EXPECT_EQ(window->parent(), layer);
        EXPECT_FALSE(window->activeSelf()) << "hidden until opened";
        EXPECT_TRUE(shows(window, row->window->title));
        EXPECT_EQ(window->position(), row->window->place);
    }
}

// All window rows are opened in turn in one shell, so the expected end state is worked out from
// each row's own facts and no game is named here.
TEST_F(CatalogWindows, TheOpenersOpenEachGameAsItsRowSays)
{
    engine::Node* layer = world().shell().miniGameLayer();
    WindowOpeners* openers = WindowOpeners::instance();
    ASSERT_NE(openers, nullptr);
    for (const GameRow& row : GameCatalog::instance().rows()) {
        if (!row.window)
            continue;
        SCOPED_TRACE(row.gameKey.toStdString());
        engine::Node* window = slot(row.window->slot);
        ASSERT_NE(window, nullptr);
        // Has to be read before the opening, which may move the window among its siblings.
        const int placeBefore = window->siblingIndex();
        EXPECT_TRUE(openers->open(row.gameKey));
        // The scale is compared after this step, so an opening animation has to have reached its
        // end within 0.4 of stepped time.
        world().step(0.4);
        EXPECT_TRUE(window->activeSelf());
        // A Pop window must rest at its popScale, for example 0.6, while the other kinds of
        // opening must end at full scale.
        const bool pops = row.window->opening == WindowFacts::Opening::Pop;
        EXPECT_NEAR(window->scale().x(), pops ? row.window->popScale : 1, 1e-6);
        // Activate leaves the sibling order alone. The other kinds put the window last in the
        // layer: with 9 children that is index 8.
        if (row.window->opening == WindowFacts::Opening::Activate) {
            EXPECT_EQ(window->siblingIndex(), placeBefore);
        } else {
            EXPECT_EQ(window->siblingIndex(), layer->childCount() - 1) << "to the front";
        }
        // Hidden again so that windows already checked do not stay open while the next one is
        // tried.
        window->setActive(false);
    }
}

TEST_F(CatalogWindows, GamesWithoutAWindowOpenNothing)
{
    // This call starts the shell, so the count is taken with the catalog's own windows already in
    // the layer.
    const int before = world().shell().miniGameLayer()->childCount();
    WindowOpeners* openers = WindowOpeners::instance();
    ASSERT_NE(openers, nullptr);
    for (const char* key : {"1", "sieuanhhung", "season", "", "nothing"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(openers->open(QString::fromLatin1(key)));
    }
    // Gives an opening that begins late the time to show itself before the layer is checked.
    world().step(0.4);
    for (const auto& child : world().shell().miniGameLayer()->children()) {
        EXPECT_FALSE(child->activeSelf()) << child->name().toStdString();
    }
    EXPECT_EQ(world().shell().miniGameLayer()->childCount(), before);
}

// A new game is a row: its window is built at its slot and opens, with nothing else to
// change; a row claiming a slot that is taken is left out and the owner keeps it.
TEST_F(CatalogWindows, ARowIsAllANewWindowGameNeeds)
{
    GameRow fresh;
    fresh.gameKey = QStringLiteral("testwheel");
    fresh.title = QStringLiteral("Vòng quay thử");
    WindowFacts window;
    window.slot = 90;
    window.name = QStringLiteral("TestWheelWindow");
    window.title = fresh.title;
    window.place = QPointF(-40, 30);
    window.opening = WindowFacts::Opening::Pop;
    window.popScale = 0.6;
    fresh.window = window;
    // Both rows are added before the first slot() call below, because that call starts the shell
    // and the windows come from the rows present then.
    ASSERT_TRUE(GameCatalog::instance().add(fresh));

    GameRow clash;
    clash.gameKey = QStringLiteral("testclash");
    WindowFacts taken;
    // Slot 27 belongs to the taixiu row, which was in the catalog first. The add below is still
    // expected to succeed, so the clash is settled when windows are built and not when rows are
    // added.
    taken.slot = 27;
    taken.name = QStringLiteral("ClashWindow");
    clash.window = taken;
    ASSERT_TRUE(GameCatalog::instance().add(clash));

    engine::Node* built = slot(90);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name(), QStringLiteral("TestWheelWindow"));
    EXPECT_EQ(built->parent(), world().shell().miniGameLayer());
    EXPECT_TRUE(shows(built, QStringLiteral("Vòng quay thử")));
    EXPECT_TRUE(WindowOpeners::instance()->open(QStringLiteral("testwheel")));
    world().step(0.4);
    EXPECT_TRUE(built->activeSelf());
    EXPECT_NEAR(built->scale().x(), 0.6, 1e-6);

    EXPECT_EQ(slot(27)->name(), QStringLiteral("TaiXiuWindow")) << "the first owner keeps its slot";
    // Beyond slot 27 keeping its owner, the losing row must not leave a stray window in the layer.
    EXPECT_EQ(world().shell().miniGameLayer()->findChild(u"ClashWindow"), nullptr);
}

} // namespace
} // namespace minigames::test
