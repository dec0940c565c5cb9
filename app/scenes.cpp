#include "app/scenes.h"

#include "app/behaviours_demo.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "entry/shell.h"
#include "entry/shell_style.h"
#include "games/boards/chess/chess_game.h"
#include "games/boards/common/board_scenes.h"
#include "games/boards/xiangqi/xiangqi_game.h"
#include "games/cards/chan/chan_game.h"
#include "games/cards/maubinh/maubinh_game.h"
#include "games/cards/phom/phom_game.h"
#include "games/cards/xito_poker/poker_game.h"
#include "games/cards/tlmn/tlmn_game.h"
#include "games/cards/xidach/xidach_game.h"
#include "games/cards/xito_poker/xito_game.h"
#include "games/table/placeholder_table_scene.h"
#include "games/xocdia/xocdia_game.h"
#include "lobby/lobby_scene.h"
#include "lobby/placeholder_game_scene.h"
#include "lobby/tablelist/table_list_scene.h"
#include "minigames/eggbreak/eggbreak_game.h"
#include "minigames/feast/feast_game.h"
#include "minigames/luckywheel/luckywheel_game.h"
#include "minigames/minipoker/minipoker_game.h"
#include "minigames/taixiu/taixiu_game.h"
#include "minigames/updown/updown_game.h"
#include "minigames/windows/mini_game_windows.h"
#include "payment/settings/payment_windows.h"
#include "slots/bird/bird_game.h"
#include "slots/chest/chest_game.h"
#include "slots/fish/fish_game.h"
#include "slots/oneline/oneline_game.h"
#include "slots/slot3x3/slot3x3_game.h"
#include "slots/slotmachine/slot_machine_game.h"
#include "slots/zombie/zombie_game.h"

namespace app {

namespace {

// The first scene: what the client is, behind the shell it creates.
void buildMain(engine::Node& root, const QString& server)
{
    engine::Layout screen(&root, "Main");
    screen.stretch().rect(QColor(18, 40, 32)).inside([&](engine::Layout& s) {
        s.add("Title").pos(0, 120).size(1200, 120).text("<b>Cổng game bài</b>", 72, QColor(240, 200, 80));
        s.add("Subtitle").pos(0, 20).size(1200, 60).text("Đang khởi động...", 32);
        s.add("Server").pos(0, -80).size(1400, 50).plainText("Máy chủ: " + server, 24, QColor(180, 220, 200));
    });
    entry::LoadingControl::create(root);
}

} // namespace

void registerGames()
{
    // One line a game, in the order of the lobby's tiles.
    games::cards::tlmn::registerGame();
    games::cards::phom::registerGame();
    games::cards::maubinh::registerGame();
    games::xocdia::registerGame();
    games::cards::xidach::registerGame();
    games::cards::xito::registerGame();
    games::cards::poker::registerGame();
    games::cards::chan::registerGame();
    games::boards::xiangqi::registerGame(); // Cờ tướng and Cờ úp
    games::boards::chess::registerGame();
    slotgames::slotmachine::registerGame();
    // The pop-up mini games and the slot games: a window of the shell or a scene of their own;
    // the content games' tiles in the order chest, fish, bird.
    minigames::luckywheel::registerGame();
    minigames::updown::registerGame();
    minigames::eggbreak::registerGame();
    minigames::taixiu::registerGame();
    minigames::minipoker::registerGame();
    minigames::feast::registerGame();
    slotgames::zombie::registerGame();
    slotgames::slot3x3::registerGame();
    slotgames::oneline::registerGame();
    slotgames::chest::registerGame();
    slotgames::fish::registerGame();
    slotgames::bird::registerGame();
}

void registerScenes(engine::Engine& engine, const QString& serverAddress)
{
    registerGames();
    engine.scenes().registerScene("Main", [serverAddress](engine::Node& root) { buildMain(root, serverAddress); });
    engine.scenes().registerScene("Lobby", [](engine::Node& root) { lobby::buildLobbyScene(root); });
    engine.scenes().registerScene("TableList", [](engine::Node& root) { lobby::tablelist::buildTableListScene(root); });
    // Each table game's table scene, as its catalog row builds it.
    games::registerTableScenes(engine.scenes());
    // The chess games' wait room and tables.
    games::boards::registerBoardScenes(engine.scenes());
    // The games the lobby enters by a scene not built yet (the slot machines, the content games)
    // open as a placeholder with a way back.
    lobby::PlaceholderGame::registerScenes(engine.scenes());
    // A try-out screen of the reusable behaviours: --scene BehavioursDemo.
    engine.scenes().registerScene("BehavioursDemo", [](engine::Node& root) { buildBehavioursDemo(root); });

    // Windows that live above the shell's floor but open from it (settings, mini games).
    minigames::registerShellWindows();
    payment::registerShellWindows();
}

} // namespace app
