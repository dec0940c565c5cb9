#pragma once

// The world of the Chắn table tests: the shell started, the real scene "Chan", a stand-in
// "TableList", the client connected to the scripted server, and the table's frames written by
// the demo server's own writers, apart from the client's readers.
#include "tests/support/table_test_world.h"
#include "tools/demo_server/chan/chan_frames.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace games::cards::chan {
class ChanController;
}

namespace games::cards::chan::test {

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

// A slot's lines on the board, line 0 first; an empty line is sent as a count of 0.
struct SlotLines {
    int slot;
    std::vector<std::vector<int>> lines;
};

class ChanWorld : public testsupport::TableTestWorld {
public:
    static constexpr int kPlayState = 2;

    ChanWorld();

    // Connects, logs "me" in at game "chan" at a table of `bet`, answers the full state with
    // these fields and "ENTER_PARENT_PLACE" with success (or the refusal), loads "Chan" and
    // waits until the full state is drawn. Null when a step fails.
    ChanController* open(const QByteArray& tableData, const QString& bet = QStringLiteral("500"),
                         const QString& refuseLeave = {});

    static QByteArray tableData(int mySlot, bool playing, const std::vector<Player>& players, Turn turn = {},
                                const std::vector<SlotLines>& board = {});
    static QByteArray slotChange(const Player& player, bool leaves = false);
    static demo::frames::Board boardOf(const std::vector<SlotLines>& board);
};

} // namespace games::cards::chan::test
