/*
 * Drives a table scene through the shell and builds the byte frames that the scripted server
 * answers with. The constructor registers one scene under the name "TLMN", and openTable() later
 * visits that name, so a test reaches either controller by the same path. The frame builders are
 * static and keep no state; fullState() and startMatch() share board(), so a layout has the same
 * bytes in both.
 */
#include "tests/games/cards/tlmn/tlmn_table_world.h"

#include "engine/scene_manager.h"
#include "games/cards/tlmn/board_manager.h"
#include "games/cards/tlmn/tlmn_controler.h"
#include "games/cards/tlmn/tlmn_scene.h"
#include "tests/support/table_fields.h"
#include "tests/support/wire_fields.h"

#include <memory>

namespace games::cards::tlmn::test {

namespace wire = testsupport::wire;
using testsupport::tablefields::stateAction;

TlmnWorld::TlmnWorld(SceneBuilder build) : TableTestWorld(testsupport::unknownStateBarrier())
{
    // `build` is captured by value because the stored lambda can run after the constructor has
    // returned.
    if (build)
        engine().scenes().registerScene(QStringLiteral("TLMN"), [build](engine::Node& root) { build(root); });
    else
        engine().scenes().registerScene(QStringLiteral("TLMN"), [](engine::Node& root) { buildTlmnScene(root); });
    startShell();
}

void TlmnWorld::buildBoard(engine::Node& root)
{
    buildBoardScene(root);
}

TLMNControler* TlmnWorld::open(const QByteArray& full, const QString& refuseLeave)
{
    // The instance is read only after the visit succeeds, so a failed step gives null.
    return openTable(full, refuseLeave) ? TLMNControler::instance() : nullptr;
}

bool TlmnWorld::openTable(const QByteArray& full, const QString& refuseLeave)
{
    testsupport::TableVisit visit;
    visit.scene = QStringLiteral("TLMN");
    visit.gameKey = QStringLiteral("1");
    visit.fullState = full;
    visit.refuseLeave = refuseLeave;
    return openAt(visit);
}

QByteArray TlmnWorld::stateList()
{
    return wire::byte(2)
           // "turn": a play is a list of cards
           + wire::byte(kTurnState) + wire::ascii("turn") + wire::byte(2) + wire::byte(2)
           + stateAction("fire", QStringLiteral("Đánh"))
           + stateAction("pass", QStringLiteral("Bỏ lượt"))
           // a state whose play is one card
           + wire::byte(kSingleState) + wire::ascii("turn1") + wire::byte(1) + wire::byte(0) + wire::byte(0);
}

QByteArray TlmnWorld::seatEntry(const Player& p)
{
    return testsupport::tablefields::seatEntry(p);
}

QByteArray TlmnWorld::board(const std::vector<BoardLine>& lines)
{
    // The count leads the lines, so an empty layout is a lone zero count.
    QByteArray out = wire::byte(int(lines.size()));
    for (const BoardLine& line : lines) {
        out += wire::byte(line.slot) + wire::byte(1)
               + testsupport::tablefields::cardLine(line.kind, line.count, line.cards);
    }
    return out;
}

QByteArray TlmnWorld::fullState(int mySlot, bool playing, const std::vector<Player>& players, int turnSlot,
                                int turnSeconds, int turnElapsed, int stateId, const std::vector<BoardLine>& lines)
{
    // The frame declares just the two states of stateList(), so a `stateId` other than kTurnState
    // or kSingleState names a state it doesn't carry.
    return testsupport::tablefields::fullState(stateList(), mySlot, playing, players, turnSlot, turnSeconds,
                                               turnElapsed, stateId, board(lines));
}

QByteArray TlmnWorld::slotChange(const Player& p)
{
    return testsupport::tablefields::slotChange(p);
}

QByteArray TlmnWorld::startMatch(const std::vector<BoardLine>& lines)
{
    return wire::byte(0) + board(lines);
}

QByteArray TlmnWorld::move(const std::vector<int>& cards, int slot)
{
    // The count here is an int16, unlike the single byte in board(). Cards {2, 15} from slot 3
    // give the count 2, then bytes 2, 15, 3 and four zeros.
    QByteArray out = wire::int16(int(cards.size()));
    for (int id : cards)
        out += wire::byte(id);
    return out + wire::byte(slot) + wire::byte(0) + wire::byte(0) + wire::byte(0) + wire::byte(0);
}

QByteArray TlmnWorld::gameOver(const std::vector<std::pair<int, std::int64_t>>& slotMoney)
{
    QByteArray out = wire::byte(int(slotMoney.size()));
    // Grades follow the order of the list, not the money: {{2, 500}, {0, -500}} gives slot 2 grade
    // 1 and slot 0 grade 2.
    int grade = 1;
    for (const auto& [slot, money] : slotMoney)
        out += wire::byte(slot) + wire::byte(grade++) + wire::int64(money);
    return out;
}

} // namespace games::cards::tlmn::test
