#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <variant>

namespace protocol {
class InPacket;
}

// Tài xỉu's round as the server announces it, each message read whole into a value first: a
// short or malformed one gives no value, so nothing on screen changes half way.
namespace minigames::taixiu {

inline constexpr int kTai = 0;
inline constexpr int kXiu = 1;

// The round as it stands when the player enters.
struct EnterState {
    QString phase; // "prepare", "bet", "sellGate", "showResult" or another text
    int seconds = 0;
    qint32 bettors[2] = {0, 0};
    qint64 pots[2] = {0, 0};
    qint64 ownBets[2] = {0, 0};
    QList<int> recentGates; // oldest first
    qint32 session = 0;
};

struct PotUpdate {
    qint32 bettors[2] = {0, 0};
    qint64 pots[2] = {0, 0};
};
struct Prepare {
    int seconds = 0;
};
struct RoundStart {
    int seconds = 0;
    qint32 session = 0;
};
struct SellGate {
    int seconds = 0;
};
struct Refund {
    qint64 remaining = 0; // the player's bet left on the gate after the balancing
    int gate = kTai;
};
struct DivideChip {
    qint32 amount = 0; // above 0: won
};
struct ShowResult {
    std::array<int, 3> dice{};
    int gate = kTai;
    qint32 waitSeconds = 0;
    int total() const { return dice[0] + dice[1] + dice[2]; }
};
struct GameOver {
    QList<int> recentGates; // oldest first
};

using RoundMessage = std::variant<PotUpdate, Prepare, RoundStart, SellGate, Refund, DivideChip, ShowResult, GameOver>;

// The lasting round commands, in the order they are registered.
inline constexpr const char* kRoundCommands[] = {
    "TAIXIU.UPDATE_POT", "TAIXIU.PREPARE",     "TAIXIU.START",       "TAIXIU.SELL_GATE",
    "TAIXIU.REFUND",     "TAIXIU.DIVIDE_CHIP", "TAIXIU.SHOW_RESULT", "TAIXIU.GAMEOVER",
};

// The entry reply, read after its status byte.
std::optional<EnterState> readEnterReply(protocol::InPacket& in);
// A lasting message of `command` (one of kRoundCommands), read from its leading byte on.
std::optional<RoundMessage> readRoundMessage(const QString& command, protocol::InPacket& in);

} // namespace minigames::taixiu
