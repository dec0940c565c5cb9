// The stand-in scenes of games the lobby leads to but that are not built yet: each names its
// game and leads back to the lobby.
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "lobby/placeholder_game_scene.h"
#include "tests/support/shell_test_world.h"

#include <gtest/gtest.h>

namespace lobby::test {
namespace {

struct GameCase {
    const char* scene;
    const char* gameTitle; // as the lobby leaves it in the app state
    const char* shown;
};

class PlaceholderGameScene : public ::testing::TestWithParam<GameCase> {};

TEST_P(PlaceholderGameScene, NamesTheGameAndLeadsBackToTheLobby)
{
    const GameCase& c = GetParam();
    testsupport::ShellTestWorld world;
    PlaceholderGame::registerScenes(world.engine().scenes());
    world.startShell();
    // Set even when empty, and before the load, so that the scene meets exactly the title of this
    // case.
    services::AppState::instance().currentGameTitle = QString::fromUtf8(c.gameTitle);
    world.loadScene(QString::fromLatin1(c.scene), 2);
    ASSERT_EQ(world.shownScene(), QString::fromLatin1(c.scene));
    engine::Node* screen = world.engine().root().findChild(QString::fromLatin1(c.scene));
    ASSERT_NE(screen, nullptr);
    engine::Node* title = screen->findChild(u"Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getComponent<engine::Text>()->text(), QString::fromUtf8(c.shown));

    auto* back = screen->findChild(u"BackButton")->getComponent<engine::Button>();
    ASSERT_NE(back, nullptr);
    back->invoke();
    // The change of scene need not happen within invoke, so the world is stepped until the lobby
    // shows.
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"Lobby"; }));
    // currentScreen keeps the name of the scene just left: in the Fish case it is still Fish with
    // the lobby on show.
    EXPECT_EQ(services::AppState::instance().currentScreen, QString::fromLatin1(c.scene));
}

// The first two scenes show the title held in the app state. The other three get an empty title
// and must still show a name, so Chest has to come up with its own, without help from the state.
INSTANTIATE_TEST_SUITE_P(Scenes, PlaceholderGameScene,
                         ::testing::Values(GameCase{"WaitChessScene", "Cờ Vua", "Cờ Vua"},
                                           GameCase{"SlotMachineScene", "Slot Machine", "Slot Machine"},
                                           GameCase{"Chest", "", "Rương báu"}, GameCase{"Fish", "", "Bắn cá"},
                                           GameCase{"Bird", "", "Săn chim"}));

TEST(PlaceholderGameScenes, ARealSceneRegisteredFirstKeepsItsPlace)
{
    testsupport::ShellTestWorld world;
    world.registerStandIn(QStringLiteral("Chest"));
    PlaceholderGame::registerScenes(world.engine().scenes());
    world.startShell();
    world.loadScene(QStringLiteral("Chest"), 2);
    engine::Node* screen = world.engine().root().findChild(u"Chest");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->findChild(u"BackButton"), nullptr);
}

} // namespace
} // namespace lobby::test
