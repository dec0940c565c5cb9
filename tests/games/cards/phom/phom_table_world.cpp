#include "tests/games/cards/phom/phom_table_world.h"

#include "engine/scene_manager.h"
#include "games/cards/phom/phom_controller.h"
#include "games/cards/phom/phom_scene.h"
#include "tests/support/wire_fields.h"
#include "tools/scripted_server/frames.h"

#include <limits>

namespace games::cards::phom::test {

namespace wire = testsupport::wire;

namespace {
// A player attribute the table ignores is logged: once its line is there, every frame pushed
// before it has been handled.
QByteArray iconOf(int mark)
{
    return "barrier" + QByteArray::number(mark);
}

testsupport::SettleBarrier& ignoredAttributeBarrier()
{
    static testsupport::SettleBarrier barrier(
        1, std::numeric_limits<int>::max(),
        [](int mark) {
            return testsupport::frameWithCode(testsupport::ShellTestWorld::codeOf("SET_PLAYER_ATTR"),
                                              wire::byte(0) + wire::ascii(iconOf(mark)) + wire::ascii("")
                                                  + wire::byte(0));
        },
        [](int mark) { return QStringLiteral("player attribute \"%1\"").arg(QString::fromLatin1(iconOf(mark))); });
    return barrier;
}
} // namespace

PhomWorld::PhomWorld() : TableTestWorld(ignoredAttributeBarrier())
{
    engine().scenes().registerScene(QStringLiteral("Phom"), [](engine::Node& root) { buildPhomScene(root); });
    startShell();
}

PhomController* PhomWorld::open(const QByteArray& full)
{
    testsupport::TableVisit visit;
    visit.scene = QStringLiteral("Phom");
    visit.gameKey = QStringLiteral("0");
    visit.fullState = full;
    visit.accepted = {"TAKE", "EAT", "REMOVE", "DROP_AVAILABLE_BAND", "DROP_BAND", "SEND_CARD"};
    return openAt(visit) ? PhomController::instance() : nullptr;
}

QByteArray PhomWorld::stateList()
{
    auto action = [](const char* name, const QString& label) {
        return wire::byte(0) + wire::ascii(name) + wire::str(label) + wire::byte(0) + wire::byte(0);
    };
    auto state = [](int id, const char* name, const QByteArray& actions, int count) {
        return wire::byte(id) + wire::ascii(name) + wire::byte(2) + wire::byte(count) + actions;
    };
    return wire::byte(5) + state(kTake, "take", action("take", QStringLiteral("Bốc")), 1)
           + state(kEat, "eat", action("eat", QStringLiteral("Ăn")) + action("take", QStringLiteral("Bốc")), 2)
           + state(kRemove, "remove", action("remove", QStringLiteral("Đánh")), 1)
           + state(kDrop, "drop",
                   action("drop", QStringLiteral("Hạ")) + action("drop2", QStringLiteral("Hạ chọn"))
                       + action("send", QStringLiteral("Gửi")),
                   3)
           + state(kWait, "wait", {}, 0) + wire::byte(0);
}

QByteArray PhomWorld::seatEntry(const Player& p)
{
    return wire::byte(p.slot) + wire::int64(100 + p.slot) + wire::ascii(p.nick) + wire::int16(0)
           + wire::ascii(QByteArray("fake") + QByteArray::number(p.slot + 1)) + wire::byte(0) + wire::int64(p.balance)
           + wire::int64(7) + wire::int64(0) + wire::byte(0) + wire::byte(p.owner ? 1 : 0);
}

QByteArray PhomWorld::board(const std::vector<SlotLines>& blocks)
{
    QByteArray out = wire::byte(int(blocks.size()));
    for (const SlotLines& slot : blocks) {
        out += wire::byte(slot.slot) + wire::byte(int(slot.lines.size()));
        for (const Line& line : slot.lines) {
            out += wire::byte(line.kind);
            if (line.count < 0) {
                out += wire::byte(-1) + wire::int16(int(line.cards.size()));
                for (int id : line.cards)
                    out += wire::byte(id);
            } else {
                out += wire::byte(line.count);
            }
        }
    }
    return out;
}

QByteArray PhomWorld::fullState(int mySlot, bool playing, const std::vector<Player>& players, int turnSlot,
                                int turnSeconds, int turnElapsed, int stateId, const std::vector<SlotLines>& lines)
{
    QByteArray out = stateList() + wire::byte(mySlot) + wire::byte(playing ? 1 : 0) + wire::byte(int(players.size()));
    for (const Player& p : players)
        out += seatEntry(p);
    out += wire::byte(turnSlot) + wire::int16(turnSeconds) + wire::int16(turnElapsed) + wire::byte(stateId);
    out += wire::byte(0);
    if (playing)
        out += board(lines);
    return out;
}

QByteArray PhomWorld::slotChange(const Player& p)
{
    return wire::ascii(p.nick) + wire::byte(p.slot) + wire::int64(p.balance) + wire::int64(0) + wire::byte(0)
           + wire::int16(0) + wire::ascii("fake3") + wire::byte(0) + wire::byte(p.owner ? 1 : 0)
           + wire::int64(100 + p.slot) + wire::int64(7);
}

QByteArray PhomWorld::startMatch(const std::vector<SlotLines>& lines)
{
    return wire::byte(0) + board(lines);
}

QByteArray PhomWorld::move(const std::vector<int>& cards, int fromSlot, int fromLine, int toSlot, int toLine, int index)
{
    QByteArray out = wire::int16(int(cards.size()));
    for (int id : cards)
        out += wire::byte(id);
    return out + wire::byte(fromSlot) + wire::byte(fromLine) + wire::byte(toSlot) + wire::byte(toLine)
           + wire::byte(index);
}

QByteArray PhomWorld::gameOver(const std::vector<Result>& results)
{
    QByteArray out = wire::byte(int(results.size()));
    for (const Result& r : results)
        out += wire::byte(r.slot) + wire::byte(r.placing) + wire::int64(r.money);
    return out + wire::str(QString());
}

QByteArray PhomWorld::setTurn(int slot, int seconds, int elapsed)
{
    return wire::byte(slot) + wire::int16(seconds) + wire::int16(elapsed);
}

QByteArray PhomWorld::enterState(int id)
{
    return wire::byte(id);
}

} // namespace games::cards::phom::test
