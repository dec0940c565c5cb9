#pragma once

// The world of the Xóc đĩa table tests: the shell started, the real scene "XocDia", a stand-in
// "TableList", the client connected to the scripted server, and the table's frames written by
// the demo server's own writers, apart from the client's readers.
#include "tests/support/table_test_world.h"
#include "tools/demo_server/xocdia/xocdia_frames.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace games::xocdia {
class XocDiaControler;
}

namespace games::xocdia::test {

struct Player {
    int slot;
    const char* nick;
    std::int64_t balance = 100000;
    bool banker = false;
};

class XocDiaWorld : public testsupport::TableTestWorld {
public:
    // The server's states of a round.
    static constexpr int kShake = 2;
    static constexpr int kBet = 3;
    static constexpr int kSellGate = 4;
    static constexpr int kBuyGate = 5;

    XocDiaWorld();

    // Connects, logs "me" in at game "xocdia" at a table of `bet`, answers the full state with
    // these fields and "ENTER_PARENT_PLACE" with success (or the refusal), loads "XocDia" and
    // waits until the full state is drawn. Null when a step fails.
    XocDiaControler* open(const QByteArray& tableData, const QString& bet = QStringLiteral("1000"),
                          const QString& refuseLeave = {});

    // The full state: the round's states (the list ending with `roundState`), the seats, the
    // turn's seconds and the board.
    static QByteArray tableData(int mySlot, const std::vector<Player>& players, int roundState, int turnSeconds = 0,
                                const demo::xocdia::Board& board = {});
    static QByteArray slotChange(const Player& player, bool leaves = false);
};

} // namespace games::xocdia::test
