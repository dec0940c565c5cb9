#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace protocol {
class InPacket;
class OutPacket;
} // namespace protocol

namespace lobby::tablelist {

class TableList;

// The way into the game's zone and the bet levels the server lists there. Which place
// requests go first depends on where the player comes from (currentScreen); the levels fill
// the bet buttons, and the join and the create panel read them from here.
class BetLevels {
public:
    explicit BetLevels(TableList& list) : m_list(list) {}

    // The opening sequence: into the game's place and zone as needed, then "LIST_BET_AMT".
    void getBetAmtList();
    // "ENTER_CHILD_PLACE" with `name`; its reply is only logged.
    void enterchild(const QString& name);

    const std::vector<std::int32_t>& betAmounts() const { return m_betAmounts; }
    // The amount of a level, or nothing when the level is outside the received list.
    bool betAmountAt(int level, std::int32_t& amount) const;

private:
    using Step = void (BetLevels::*)(protocol::InPacket&);

    void enterFirstChild(protocol::InPacket& reply);
    void requestBetList(protocol::InPacket& reply);
    void onBetList(protocol::InPacket& reply);
    void sendBetList(); // empties betAmounts, then "LIST_BET_AMT"
    void sendEnterChild(const QString& name, Step handler);
    // Sends a request with a one-shot reply handler owned by the table list.
    void send(protocol::OutPacket& request, Step handler);
    // While the levels are asked for, a bet button has nothing to join: it takes no press.
    void setButtonsPressable(bool pressable) const;

    TableList& m_list;
    std::vector<std::int32_t> m_betAmounts;
};

} // namespace lobby::tablelist
