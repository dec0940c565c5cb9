#pragma once

#include "games/table/balance_motion.h"
#include "games/table/leave_notice.h"
#include "games/table/table_controller.h"
#include "games/xocdia/bowl_shake.h"
#include "games/xocdia/xocdia_countdown.h"
#include "games/xocdia/xocdia_frames.h"
#include "games/xocdia/xocdia_rules.h"
#include "games/xocdia/xocdia_scene.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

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
    // A gate draws at most this many chips; its total still counts every bet.
    static constexpr int kMaxGateChips = 60;
    static constexpr double kChipFlightSeconds = 0.4;

    explicit XocDiaControler(const XocDiaWidgets& widgets);
    ~XocDiaControler() override;

    static XocDiaControler* instance();

    // The table's bet once known (a plain amount above 0).
    static std::optional<std::int64_t> tableBet();

    void openSetting();
    void showHelpPanel(bool show);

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
    struct Chip {
        engine::Weak<engine::Node> node;
        int seat = -1; // the owner's seat; -1 for a slot nobody holds
    };

    void onTableData(protocol::InPacket& reply);
    void onStartMatch(protocol::InPacket& frame);
    void onGameOver(protocol::InPacket& frame);

    // What a state offers: its text, the gates, the chip values.
    void showState(const table::TableState* state);
    void showStatus(const QString& text);
    void loadBoard(const Board& board);
    void clearGates();
    void addChip(int gate, std::int64_t amount, int slot);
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
    std::array<std::int64_t, rules::kGates> m_own{};
    std::array<std::vector<Chip>, rules::kGates> m_chips;
    rules::History m_history;
    std::optional<std::int64_t> m_labelledBet;
};

} // namespace games::xocdia
