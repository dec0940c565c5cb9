#pragma once

// The world of the poker tables' tests: the shell started, the real scenes "XiTo" and
// "Poker", a stand-in "TableList", the client connected to the scripted server, and the
// frames of the tables' commands from the demo server's writers (not the client's own).
#include "games/cards/xito_poker/xito_poker_twins.h"
#include "tests/support/table_test_world.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/xito_poker/xito_poker_frames.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <vector>

namespace games::cards::xito_poker {
class XiToPokerController;
}
namespace games::table {
struct SeatView;
}

namespace games::cards::xito_poker::test {

using demo::frames::SeatEntry;

inline constexpr const char* kMe = "me";
// The server states of both tables (the demo server's numbering).
inline constexpr int kCheckTurn = 2;
inline constexpr int kCallTurn = 3;
inline constexpr int kLimitedTurn = 4;
inline constexpr int kLastTurn = 5;
inline constexpr int kWaitTurn = 6;

// A seated player of slot `slot`.
SeatEntry player(int slot, const char* nick, qint64 balance = 100000, bool owner = false);
// Seated players by slot and nick.
std::vector<SeatEntry> players(std::initializer_list<std::pair<int, const char*>> seats);

const table::SeatView& seatView(const XiToPokerController& table, int seat);
// The seat's label as shown; empty while hidden.
QString labelOf(const XiToPokerController& table, int seat);
// The places of the action buttons shown.
std::vector<int> visibleButtons(const XiToPokerController& table);

class PokerWorld : public testsupport::TableTestWorld {
public:
    explicit PokerWorld(Twin twin);

    Twin twin() const { return m_twin; }
    demo::xitopoker::Variant variant() const;

    // Connects, logs "me" in at the twin's game with the table's bet `bet`, coming from the
    // screen `cameFrom`, answers the full state with these fields and "ENTER_PARENT_PLACE" with
    // success, loads the twin's scene and waits until the full state is drawn. Null when a step
    // fails.
    XiToPokerController* open(const QByteArray& fullState, const QString& bet = QStringLiteral("1000"),
                              const QString& cameFrom = QStringLiteral("TableList"));

    // The fields of a full-state reply, with the server's five states.
    QByteArray fullState(int mySlot, bool playing, const std::vector<SeatEntry>& players, int turnSlot, int stateId,
                         const demo::xitopoker::BoardBlock& board = {}) const;

    // Pushes a whole frame (code first) and waits until the client has handled it.
    void push(const QByteArray& frame) { pushFrame(frame); }

private:
    Twin m_twin;
};

} // namespace games::cards::xito_poker::test
