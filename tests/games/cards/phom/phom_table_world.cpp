/*
 * Opens a Phỏm table for a test and builds the payloads its server sends, field by field. The
 * constructor registers the scene and starts the shell, and open() then loads that scene with a
 * full state the caller has built. fullState() joins the state list and the board block to the
 * shared table fields, while startMatch() reuses the same board block. The builders are static and
 * keep no state, so a payload can be made before a world exists.
 */
#include "tests/games/cards/phom/phom_table_world.h"

#include "engine/scene_manager.h"
#include "games/cards/phom/phom_controller.h"
#include "games/cards/phom/phom_scene.h"
#include "tests/support/table_fields.h"
#include "tests/support/wire_fields.h"
#include "tools/scripted_server/frames.h"

#include <limits>

namespace games::cards::phom::test {

namespace wire = testsupport::wire;
using testsupport::tablefields::stateAction;

namespace {
// A player attribute the table ignores is logged: once its line is there, every frame pushed
// before it has been handled.
QByteArray iconOf(int mark)
{
    // The frame and the awaited log text both take their name from here, so they must agree: mark
    // 7 gives "barrier7" in each.
    return "barrier" + QByteArray::number(mark);
}

testsupport::SettleBarrier& ignoredAttributeBarrier()
{
    // Static, so the reference handed to the base class outlives each world; worlds in one process
    // share this barrier.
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
    // The name must match visit.scene in open().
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
    // Null when the visit fails, so a test must check the result before using it.
    return openAt(visit) ? PhomController::instance() : nullptr;
}

QByteArray PhomWorld::stateList()
{
    // `count` is written as given, not derived from `actions`: "eat" joins two actions and so
    // passes 2.
    auto state = [](int id, const char* name, const QByteArray& actions, int count) {
        return wire::byte(id) + wire::ascii(name) + wire::byte(2) + wire::byte(count) + actions;
    };
    // The leading 5 is the number of states that follow; adding or removing one means changing it
    // too.
    return wire::byte(5) + state(kTake, "take", stateAction("take", QStringLiteral("Bốc")), 1)
           + state(kEat, "eat", stateAction("eat", QStringLiteral("Ăn")) + stateAction("take", QStringLiteral("Bốc")),
                   2)
           + state(kRemove, "remove", stateAction("remove", QStringLiteral("Đánh")), 1)
           + state(kDrop, "drop",
                   stateAction("drop", QStringLiteral("Hạ")) + stateAction("drop2", QStringLiteral("Hạ chọn"))
                       + stateAction("send", QStringLiteral("Gửi")),
                   3)
           + state(kWait, "wait", {}, 0) + wire::byte(0);
}

QByteArray PhomWorld::seatEntry(const Player& p)
{
    return testsupport::tablefields::seatEntry(p);
}

QByteArray PhomWorld::board(const std::vector<SlotLines>& blocks)
{
    // Each count precedes its items: one slot 2 with one line gives 1, 2, 1, then that line. No
    // blocks give a single 0.
    QByteArray out = wire::byte(int(blocks.size()));
    for (const SlotLines& slot : blocks) {
        out += wire::byte(slot.slot) + wire::byte(int(slot.lines.size()));
        for (const Line& line : slot.lines)
            out += testsupport::tablefields::cardLine(line.kind, line.count, line.cards);
    }
    return out;
}

QByteArray PhomWorld::fullState(int mySlot, bool playing, const std::vector<Player>& players, int turnSlot,
                                int turnSeconds, int turnElapsed, int stateId, const std::vector<SlotLines>& lines)
{
    return testsupport::tablefields::fullState(stateList(), mySlot, playing, players, turnSlot, turnSeconds,
                                               turnElapsed, stateId, board(lines));
}

QByteArray PhomWorld::slotChange(const Player& p)
{
    return testsupport::tablefields::slotChange(p);
}

QByteArray PhomWorld::startMatch(const std::vector<SlotLines>& lines)
{
    return wire::byte(0) + board(lines);
}

QByteArray PhomWorld::move(const std::vector<int>& cards, int fromSlot, int fromLine, int toSlot, int toLine, int index)
{
    // The card count takes two bytes, but each id and position takes one: move({5}, 2, 0, 2, 1)
    // writes 1 as int16, then 5, 2, 0, 2, 1, 0.
    QByteArray out = wire::int16(int(cards.size()));
    for (int id : cards)
        out += wire::byte(id);
    return out + wire::byte(fromSlot) + wire::byte(fromLine) + wire::byte(toSlot) + wire::byte(toLine)
           + wire::byte(index);
}

QByteArray PhomWorld::gameOver(const std::vector<Result>& results)
{
    QByteArray out = wire::byte(int(results.size()));
    // Money is 64 bits wide, unlike the one-byte slot and placing.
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
    // The id should be one that stateList() declares, such as kEat, which is sent as 3.
    return wire::byte(id);
}

} // namespace games::cards::phom::test
