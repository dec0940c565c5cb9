#pragma once

// The Xóc đĩa table's betting commands, written by the demo server and read back by tests: the
// requests the client sends ("BET", "SELL_GATE", "BUY_GATE", "SIDE_BET") and what the server
// answers with ("DIVIDE_CHIP", "SIDE_BET"). Readers take what follows the code and refuse a
// short or over-long body.

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

namespace demo::xocdia {

// "BET": a multiple of the table bet on a gate.
struct BetRequest {
    int multiple = 0;
    int gate = 0;
    bool operator==(const BetRequest&) const = default;
};
QByteArray betRequestFrame(const BetRequest& bet);
std::optional<BetRequest> readBetRequest(const QByteArray& body);

// "SELL_GATE" and "BUY_GATE": one gate byte.
QByteArray gateRequestFrame(const char* command, int gate);
std::optional<int> readGateRequest(const QByteArray& body);

// "SIDE_BET" both ways: type 1 an offer, 2 an answer, the other player's slot, a multiple of the
// table bet and the side named (0 "CHẴN", 1 "LẺ").
struct SideBetFields {
    int type = 1;
    int slot = 0;
    int multiple = 1;
    int side = 0;
    bool operator==(const SideBetFields&) const = default;
};
QByteArray sideBetFrame(const SideBetFields& bet);
std::optional<SideBetFields> readSideBet(const QByteArray& body);

// "DIVIDE_CHIP": the red coins, the winning main gate, the winning side gate (0: none), then
// each slot's gain or loss.
struct DivideChip {
    int counted = 0;
    int mainGate = 0;
    int sideGate = 0;
    std::vector<std::pair<int, qint32>> lines;
    bool operator==(const DivideChip&) const = default;
};
QByteArray divideChipFrame(const DivideChip& divide);
std::optional<DivideChip> readDivideChip(const QByteArray& body);

} // namespace demo::xocdia
