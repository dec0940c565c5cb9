#pragma once

#include "games/table/balance_motion.h"
#include "games/table/leave_notice.h"
#include "games/table/table_controller.h"
#include "games/xocdia/bet_book.h"
#include "games/xocdia/bowl_shake.h"
#include "games/xocdia/gate_chips.h"
#include "games/xocdia/side_bets.h"
#include "games/xocdia/xocdia_countdown.h"
#include "games/xocdia/xocdia_frames.h"
#include "games/xocdia/xocdia_payout.h"
#include "games/xocdia/xocdia_rules.h"
#include "games/xocdia/xocdia_scene.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace protocol {
class OutPacket;
}

namespace games::xocdia {

// The Xóc đĩa table on the shared table frame: seven seats with the banker kept at the top
// middle (unless the banker is the player, who keeps the own seat), the states of a round
// with their texts, the seconds of each turn, the banker shaking the bowl, the bets lying on
// the six gates and the history of results. The server runs every round.
class XocDiaControler : public table::TableController {
public:
    static constexpr const char* kGameKey = "xocdia";
    static constexpr const char* kName = "XocDiaControler";
    static constexpr const char* kMarker = "XocDia";
    static constexpr int kSeats = XocDiaWidgets::kSeats;
    static constexpr int kBankerSeat = 3;
    static constexpr double kChipHomeSeconds = 1.0;

    explicit XocDiaControler(const XocDiaWidgets& widgets);
    ~XocDiaControler() override;

    static XocDiaControler* instance();

    // The table's bet once known (a plain amount above 0).
    static std::optional<std::int64_t> tableBet();

    void openSetting();
    void showHelpPanel(bool show);

    // The player's betting: a chip value chosen, a tap on a gate, the bet buttons ("rebet",
    // "betx2", "unbet") and the buy button ("buyGate"); the banker's sale of gate 0 or 1.
    void changeBet(int index);
    void doBet(int gate);
    void doAction(const QString& action);
    void doSellGate(int gate);
    // Side bets: the panel, its amount, an offer to the player at a seat (`choice`: the seat,
    // plus 10 for "LẺ"), and the answer to an offer received.
    void showSideBets(bool show);
    void stepSideBet(bool up);
    void sendSideBet(int choice);
    void acceptSideBet(bool accept);
    const SideBets& sideBets() const { return m_sideBets; }

    const XocDiaWidgets& widgets() const { return m_w; }
    const QString& stateName() const { return m_stateName; }
    bool shaking() const { return m_shake.shaking(); }
    int turnTimeout() const { return m_turnTimeout; }
    bool countdownRunning() const { return m_countdown.running(); }
    bool bankerIsMe() const { return board().ownsTable(); }
    bool gatesOpen() const { return m_gatesOpen; }
    std::int64_t gateTotal(int gate) const;
    std::int64_t gateOwn(int gate) const;
    int gateChipCount(int gate) const;
    const rules::History& history() const { return m_history; }
    const rules::BetBook& bets() const { return m_book; }
    int selectedChip() const { return m_selectedChip; }
    int soldGate() const { return m_soldGate; }
    int gateBuyer() const { return m_gateBuyer; }
    std::int64_t barBalance() const { return m_barBalance; }
    const XocDiaPayout& payout() const { return m_payout; }
    const table::BalanceMotion& balanceMotion() const { return m_balances; }

    void balanceChanged(std::int32_t slotId, std::int64_t chipBalance, std::int64_t secondBalance) override;

protected:
    void start() override;
    void update(double dt) override;
    void registerGameHandlers(table::HandlerScope& scope) override;
    void requestTableData() override;
    bool playerInMatch() const override;
    void seatChanged(const table::SeatRecord& change, table::SeatBoard::Change what) override;
    void turnSet(const table::SetTurn& turn) override;
    void countdownSet(int seconds) override;
    void stateEntered(const table::TableState& state) override;
    void leaveRegistered(bool on) override;
    void leaving() override;
    // Xóc đĩa shows seconds, not a ring.
    engine::Image* ringOf(int) const override { return nullptr; }

private:
    void onTableData(protocol::InPacket& reply);
    void onStartMatch(protocol::InPacket& frame);
    void onGameOver(protocol::InPacket& frame);
    void onSetPlayerAttr(protocol::InPacket& frame);
    void onDivideChip(protocol::InPacket& frame);
    void onSideBet(protocol::InPacket& frame);
    // "Nhận LẺ\n3000 Gold": a side bet's label.
    QString sideBetText(const char* head, int side, int multiple) const;

    // What the server says of a slot's bets, its sale and its purchase.
    void betNoticed(int slot, const QString& content);
    void unbetNoticed(int slot, const QString& content);
    void gateSold(const QString& content);
    void gateBought(int slot);
    // A request whose reply (accepted or not) the table may want to hear.
    void request(const QString& command, const std::function<void(protocol::OutPacket&)>& write,
                 std::function<void(bool)> answered = {});
    void sendBet(const rules::BetSend& bet);
    void showGate(int gate);
    void setBar(std::int64_t balance);

    // What a state offers: its text, the gates, the chip values.
    void showState(const table::TableState* state);
    void showStatus(const QString& text);
    // No gate, chip or bet button is offered.
    void closeBets();
    void loadBoard(const Board& board);
    void clearGates();
    void showHistory(const std::vector<int>& results);
    void labelChips();
    void shakeOver();

    XocDiaWidgets m_w;
    SecondsCountdown m_countdown;
    BowlShake m_shake;
    table::BalanceMotion m_balances{this};
    table::LeaveNotice m_leaveNotice{this};
    QString m_stateName;
    int m_turnTimeout = 0;
    // A turn set while the bowl shakes starts when it is home.
    bool m_turnWaiting = false;
    double m_turnWaited = 0;
    bool m_gatesOpen = false;
    // The state the full state named, shown again when a match starts.
    int m_roundState = -1;
    bool m_loading = false;
    std::array<std::int64_t, rules::kGates> m_totals{};
    rules::BetBook m_book;
    GateChips m_chips{m_w};
    XocDiaPayout m_payout{match(), m_w, m_chips};
    SideBets m_sideBets{m_w};
    int m_selectedChip = 0;
    int m_soldGate = -1;
    int m_gateBuyer = -1;
    bool m_gateBought = false;
    std::int64_t m_barBalance = 0;
    rules::History m_history;
    std::optional<std::int64_t> m_labelledBet;
};

} // namespace games::xocdia
