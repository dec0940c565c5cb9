#pragma once

// The world of the Phỏm table tests: the shell started, the real scene "Phom", a stand-in
// "TableList", the client connected to the scripted server, and the frames of the table's
// commands written field by field apart from the client's own writer.
#include "tests/support/table_fields.h"
#include "tests/support/table_test_world.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace games::cards::phom {
class PhomController;
}

namespace games::cards::phom::test {

using Player = testsupport::tablefields::Player;

// One line of a slot's block: a card list when `count` is negative, else a count.
struct Line {
    int kind;
    int count;
    std::vector<int> cards = {};
};
struct SlotLines {
    int slot;
    std::vector<Line> lines;
};

struct Result {
    int slot;
    int placing;
    std::int64_t money;
};

class PhomWorld : public testsupport::TableTestWorld {
public:
    // The server's states, each a list of cards in a request.
    static constexpr int kTake = 2;
    static constexpr int kEat = 3;
    static constexpr int kRemove = 4;
    static constexpr int kDrop = 5;
    static constexpr int kWait = 6;

    PhomWorld();

    // Connects, logs "me" in at game "0", answers the full state with these fields and every
    // request of the table with success, loads "Phom" and waits until the full state is drawn.
    PhomController* open(const QByteArray& fullState);

    static QByteArray fullState(int mySlot, bool playing, const std::vector<Player>& players, int turnSlot,
                                int turnSeconds, int turnElapsed, int stateId, const std::vector<SlotLines>& board);
    static QByteArray stateList();
    static QByteArray seatEntry(const Player& player);
    static QByteArray board(const std::vector<SlotLines>& blocks);
    static QByteArray slotChange(const Player& player);
    static QByteArray startMatch(const std::vector<SlotLines>& blocks);
    static QByteArray move(const std::vector<int>& cards, int fromSlot, int fromLine, int toSlot, int toLine,
                           int index = 0);
    static QByteArray gameOver(const std::vector<Result>& results);
    static QByteArray setTurn(int slot, int seconds, int elapsed = 0);
    static QByteArray enterState(int id);
};

} // namespace games::cards::phom::test
