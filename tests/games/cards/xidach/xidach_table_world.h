#pragma once

// The world of the Xì dách table tests: the shell started, the real scene "XiDach", a stand-in
// "TableList", the client connected to the scripted server, and the table's frames written by
// the demo server's own writers, apart from the client's readers.
#include "tests/support/table_test_world.h"
#include "tools/demo_server/xidach/xidach_frames.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace games::cards::xidach {
class XiDachController;
}

namespace games::cards::xidach::test {

struct Player {
    int slot;
    const char* nick;
    std::int64_t balance = 100000;
    bool owner = false;
};

struct Turn {
    int slot = -1;
    int seconds = 0;
    int gone = 0;
};

class XiDachWorld : public testsupport::TableTestWorld {
public:
    static constexpr int kBetState = 2;
    static constexpr int kPrepareState = 3;

    XiDachWorld();

    // Connects, logs "me" in at game "blackjack" at a table of `bet`, answers the full state
    // with these fields and "ENTER_PARENT_PLACE" with success (or the refusal), loads "XiDach"
    // and waits until the full state is drawn. Null when a step fails.
    XiDachController* open(const QByteArray& tableData, const QString& bet = QStringLiteral("100"),
                           const QString& refuseLeave = {});

    static QByteArray tableData(int mySlot, bool playing, const std::vector<Player>& players, Turn turn, int stateId,
                                const demo::xidach::Board& board = {});
    static QByteArray slotChange(const Player& player, bool leaves = false);
};

} // namespace games::cards::xidach::test
