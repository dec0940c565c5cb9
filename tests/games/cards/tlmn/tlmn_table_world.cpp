#include "tests/games/cards/tlmn/tlmn_table_world.h"

#include "engine/scene_manager.h"
#include "games/cards/tlmn/tlmn_controler.h"
#include "games/cards/tlmn/tlmn_scene.h"
#include "tests/support/wire_fields.h"

#include <memory>

namespace games::cards::tlmn::test {

namespace wire = testsupport::wire;

TlmnWorld::TlmnWorld(SceneBuilder build) : TableTestWorld(testsupport::unknownStateBarrier())
{
    if (build)
        engine().scenes().registerScene(QStringLiteral("TLMN"), [build](engine::Node& root) { build(root); });
    else
        engine().scenes().registerScene(QStringLiteral("TLMN"), [](engine::Node& root) { buildTlmnScene(root); });
    startShell();
}

TLMNControler* TlmnWorld::open(const QByteArray& full, const QString& refuseLeave)
{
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
    auto action = [](const char* name, const QString& label) {
        return wire::byte(0) + wire::ascii(name) + wire::str(label) + wire::byte(0) + wire::byte(0);
    };
    return wire::byte(2)
           // "turn": a play is a list of cards
           + wire::byte(kTurnState) + wire::ascii("turn") + wire::byte(2) + wire::byte(2)
           + action("fire", QStringLiteral("Đánh")) + action("pass", QStringLiteral("Bỏ lượt"))
           // a state whose play is one card
           + wire::byte(kSingleState) + wire::ascii("turn1") + wire::byte(1) + wire::byte(0)
           + wire::byte(0);
}

QByteArray TlmnWorld::seatEntry(const Player& p)
{
    return wire::byte(p.slot) + wire::int64(100 + p.slot) + wire::ascii(p.nick) + wire::int16(0)
           + wire::ascii(QByteArray("fake") + QByteArray::number(p.slot + 1)) + wire::byte(0) + wire::int64(p.balance)
           + wire::int64(7) + wire::int64(0) + wire::byte(0) + wire::byte(p.owner ? 1 : 0);
}

QByteArray TlmnWorld::board(const std::vector<BoardLine>& lines)
{
    QByteArray out = wire::byte(int(lines.size()));
    for (const BoardLine& line : lines) {
        out += wire::byte(line.slot) + wire::byte(1) + wire::byte(line.kind);
        if (line.count < 0) {
            out += wire::byte(-1) + wire::int16(int(line.cards.size()));
            for (int id : line.cards)
                out += wire::byte(id);
        } else {
            out += wire::byte(line.count);
        }
    }
    return out;
}

QByteArray TlmnWorld::fullState(int mySlot, bool playing, const std::vector<Player>& players, int turnSlot,
                                int turnSeconds, int turnElapsed, int stateId, const std::vector<BoardLine>& lines)
{
    QByteArray out = stateList() + wire::byte(mySlot) + wire::byte(playing ? 1 : 0) + wire::byte(int(players.size()));
    for (const Player& p : players)
        out += seatEntry(p);
    out += wire::byte(turnSlot) + wire::int16(turnSeconds) + wire::int16(turnElapsed) + wire::byte(stateId);
    out += wire::byte(0); // the slot values
    if (playing)
        out += board(lines);
    return out;
}

QByteArray TlmnWorld::slotChange(const Player& p)
{
    return wire::ascii(p.nick) + wire::byte(p.slot) + wire::int64(p.balance) + wire::int64(0) + wire::byte(0)
           + wire::int16(0) + wire::ascii("fake3") + wire::byte(0) + wire::byte(p.owner ? 1 : 0)
           + wire::int64(100 + p.slot) + wire::int64(7);
}

QByteArray TlmnWorld::startMatch(const std::vector<BoardLine>& lines)
{
    return wire::byte(0) + board(lines);
}

QByteArray TlmnWorld::move(const std::vector<int>& cards, int slot)
{
    QByteArray out = wire::int16(int(cards.size()));
    for (int id : cards)
        out += wire::byte(id);
    return out + wire::byte(slot) + wire::byte(0) + wire::byte(0) + wire::byte(0) + wire::byte(0);
}

QByteArray TlmnWorld::gameOver(const std::vector<std::pair<int, std::int64_t>>& slotMoney)
{
    QByteArray out = wire::byte(int(slotMoney.size()));
    int grade = 1;
    for (const auto& [slot, money] : slotMoney)
        out += wire::byte(slot) + wire::byte(grade++) + wire::int64(money);
    return out;
}

} // namespace games::cards::tlmn::test
