#pragma once

// The shared table frames' fields written byte by byte, apart from both the client's readers
// and the demo server's writers, for the table tests that check the wire itself.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace testsupport::tablefields {

// One seated player: its user id is 100 + slot, its avatar "fake<slot + 1>".
struct Player {
    int slot;
    const char* nick;
    std::int64_t balance = 10000;
    bool owner = false;
};

// A button of a state in the state list.
QByteArray stateAction(const char* name, const QString& label);
// A player of the full state.
QByteArray seatEntry(const Player& player);
// The fields of "SLOT_CHANGED" for the player.
QByteArray slotChange(const Player& player);
// One line of a slot's board block after its kind: a card list when `count` is negative
// (`cards`), else a count of cards face down.
QByteArray cardLine(int kind, int count, const std::vector<int>& cards);
// The fields of a full-state reply: the state list, the seats and the turn, then `board`
// when playing.
QByteArray fullState(const QByteArray& stateList, int mySlot, bool playing, const std::vector<Player>& players,
                     int turnSlot, int turnSeconds, int turnElapsed, int stateId, const QByteArray& board);

} // namespace testsupport::tablefields
