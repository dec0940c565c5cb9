#pragma once

// The world of the Tiến lên table tests: the shell started, the real scene "TLMN", a stand-in
// "TableList", the client connected to the scripted server, and the frames of the table's
// commands written field by field apart from the client's own writer.
#include "tests/support/table_fields.h"
#include "tests/support/table_test_world.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace engine {
class Node;
}
namespace games::cards::tlmn {
class TLMNControler;
}

namespace games::cards::tlmn::test {

// One player of a snapshot.
using Player = testsupport::tablefields::Player;

// One slot's line of a board layout: a card list for `kind` 1 (`cards`), else a count.
struct BoardLine {
    int slot;
    int kind;
    int count;
    std::vector<int> cards = {};
};

class TlmnWorld : public testsupport::TableTestWorld {
public:
    static constexpr int kTurnState = 2; // the server's state "turn", mode 2
    static constexpr int kSingleState = 3; // "turn1", a state of mode 1

    // The scene "TLMN" as `build` makes it; the Tiến lên scene of TLMNControler by default.
    using SceneBuilder = void (*)(engine::Node& root);
    explicit TlmnWorld(SceneBuilder build = nullptr);
    // The scene of the board controller, BoardManager, for `build`.
    static void buildBoard(engine::Node& root);

    // Connects, logs "me" in at game "1", answers the full state with these fields and
    // "ENTER_PARENT_PLACE" with success (or the refusal text when not empty), loads "TLMN"
    // and waits until the full state is drawn. Null when a step fails.
    TLMNControler* open(const QByteArray& fullState, const QString& refuseLeave = {});
    // The same for whichever controller the scene carries: false when a step fails.
    bool openTable(const QByteArray& fullState, const QString& refuseLeave = {});

    // The fields of a full-state reply.
    static QByteArray fullState(int mySlot, bool playing, const std::vector<Player>& players, int turnSlot,
                                int turnSeconds, int turnElapsed, int stateId, const std::vector<BoardLine>& board);
    static QByteArray stateList();
    static QByteArray seatEntry(const Player& player);
    static QByteArray board(const std::vector<BoardLine>& lines);
    static QByteArray slotChange(const Player& player);
    static QByteArray startMatch(const std::vector<BoardLine>& lines);
    static QByteArray move(const std::vector<int>& cards, int slot);
    static QByteArray gameOver(const std::vector<std::pair<int, std::int64_t>>& slotMoney);
};

// The players and the own hand most tests sit down with: three players, or four, "me" at slot 2.
inline const std::vector<int> kHand{2, 15, 28, 41, 3, 16, 29, 42, 4, 17, 30, 43, 5};
inline const std::vector<Player> kThree{{0, "an", 120000, true}, {2, TlmnWorld::kMe, 50000}, {3, "binh", 9000}};
inline const std::vector<Player> kFour{
    {0, "an", 120000, true}, {1, "binh", 2500000}, {2, TlmnWorld::kMe, 50000}, {3, "chi", 9000}};

} // namespace games::cards::tlmn::test
