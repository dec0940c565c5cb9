/*
 * Supplies the table benchmark with its list of games, the moves that keep a match going, and the
 * test for a match in progress. A caller runs an entry's enter hook before loading the table,
 * waits on tablePlaying(), then calls the play hook repeatedly while measuring.
 */
#include "bench/client_tables.h"

#include "engine/widgets/button.h"
#include "games/cards/tlmn/tlmn_choice.h"
#include "games/cards/tlmn/tlmn_controler.h"
#include "games/cards/tlmn/tlmn_rules.h"
#include "games/table/table_controller.h"

namespace clientbench {

namespace {

// The player's move at a Tiến lên table when its turn comes: the lowest answer to the last
// play, its lowest card when it leads, else a pass.
void playTlmnTurn()
{
    namespace tlmn = games::cards::tlmn;
    tlmn::TLMNControler* table = tlmn::TLMNControler::instance();
    // Called after event loop passes, so it must return cheaply unless the first play button shows
    // and the hand is idle.
    if (!table || !table->widgets().playButtons[0]->activeSelf() || !table->hand().idle())
        return;
    const std::vector<int> play = tlmn::rules::simplePlay(table->hand().cards(), table->middle().lastPlay());
    if (play.empty()) {
        table->stateBtnsAction(QStringLiteral("pass"));
        return;
    }
    // Clears any earlier selection first, so that only the chosen cards are raised when the play
    // is fired.
    table->hand().lowerAll();
    // Looks up each card's index by id just before tapping it, and skips an id that has no card
    // control.
    for (int id : play)
        if (games::cards::HandCardCtrl* card = table->hand().ctrlAt(table->hand().indexOf(id)))
            table->hand().tap(*card);
    table->stateBtnsAction(QStringLiteral("fire"));
}

// Tiến lên's one scene shows either controller, as the setting says; for this run the bench's.
std::function<void()> tlmnLook(games::cards::tlmn::TlmnController controller)
{
    return [controller] { games::cards::tlmn::overrideController(controller); };
}

} // namespace

// Both Tiến lên entries share a key and a scene; the controller override in their enter hook tells
// them apart. Figure names are matched by substring, so a filter of "cpu_table_tlmn" selects both,
// while "tlmn_board" selects one. An empty play hook means the bench makes no moves there.
std::vector<TableGame> tableGames()
{
    using games::cards::tlmn::TlmnController;
    return {
        {"cpu_table_tlmn", QStringLiteral("1"), QStringLiteral("TIẾN LÊN MIỀN NAM"), QStringLiteral("TLMN"), playTlmnTurn,
         tlmnLook(TlmnController::Classic)},
        {"cpu_table_tlmn_board", QStringLiteral("1"), QStringLiteral("TIẾN LÊN MIỀN NAM"), QStringLiteral("TLMN"), {},
         tlmnLook(TlmnController::Board)},
        {"cpu_table_phom", QStringLiteral("0"), QStringLiteral("PHỎM"), QStringLiteral("Phom"), {}, {}},
        {"cpu_table_maubinh", QStringLiteral("maubinh"), QStringLiteral("MẬU BINH"), QStringLiteral("MauBinh"), {}, {}},
        {"cpu_table_xidach", QStringLiteral("blackjack"), QStringLiteral("XÌ DZÁCH"), QStringLiteral("XiDach"), {}, {}},
        {"cpu_table_xito", QStringLiteral("xito"), QStringLiteral("XÌ TỐ"), QStringLiteral("XiTo"), {}, {}},
        {"cpu_table_poker", QStringLiteral("poker"), QStringLiteral("POKER"), QStringLiteral("Poker"), {}, {}},
        {"cpu_table_chan", QStringLiteral("chan"), QStringLiteral("CHẮN"), QStringLiteral("Chan"), {}, {}},
        {"cpu_table_xocdia", QStringLiteral("xocdia"), QStringLiteral("XÓC ĐĨA"), QStringLiteral("XocDia"), {}, {}},
    };
}

bool tablePlaying(const QString& shownScene, const QString& scene)
{
    // The live table can be null between scenes, so it is tested before use; the name check keeps
    // another game's running match from counting.
    const games::table::TableController* table = games::table::TableController::live();
    return shownScene == scene && table && table->isPlaying();
}

} // namespace clientbench
