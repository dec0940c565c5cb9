#pragma once

#include "games/cards/common/card_registry.h"
#include "games/cards/common/point_texts.h"
#include "games/cards/xidach/xidach_frames.h"
#include "games/cards/xidach/xidach_rules.h"
#include "games/cards/xidach/xidach_scene.h"
#include "games/table/bet_panel.h"
#include "games/table/chip_stacks.h"
#include "games/table/leave_notice.h"
#include "games/table/seat_clocks.h"
#include "games/table/table_controller.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace games::cards::xidach {

// The Xì dách table's controller on the shared table frame: the owner deals, every other seated
// player bets against the owner in steps of the table's bet, takes cards and stays; the table
// draws the hands, points, bets and the settlement's chip moves. The server judges everything.
class XiDachController : public table::TableController {
public:
    static constexpr const char* kGameKey = "blackjack";
    static constexpr const char* kName = "XiDachController";
    // The screen marker the table list reads when the player comes back.
    static constexpr const char* kMarker = "Xito";
    static constexpr int kSeats = XiDachWidgets::kSeats;
    static constexpr double kMatchEndSeconds = 1.5;
    static constexpr double kClearSeconds = 5;
    static constexpr double kPayDelay = 0.75;
    // Card rows: the own hand kMyStep apart at full size, another seat's kSeatStep apart and
    // smaller; seats 0, 1 and 2 grow leftwards from kSeatStart.
    static constexpr double kMyStep = 90;
    static constexpr double kSeatStep = 40;
    static constexpr double kSeatStart = 4 * kSeatStep;
    static constexpr double kSeatScale = 0.55;
    // A row never holds more than a hand may, whatever the server sends: its room on the
    // table is for that many.
    static constexpr int kMaxRowCards = rules::kMaxCards;

    explicit XiDachController(const XiDachWidgets& widgets);
    ~XiDachController() override;

    static XiDachController* instance();

    // The buttons: "hit", "stay", "bet"; any other text does nothing.
    void stateBtnAct(const QString& action);
    void showToPanel(bool show);
    void sliderChanged();
    // "cong" one step up, anything else one down.
    void sliderChaned2(const QString& direction);
    void showHelpPanel(bool show);
    void openSetting();
    // The money text of a seat rises into place (kept for scripts that call it).
    void test(int seat);

    // The table's bet, known once it is a plain amount above 0.
    static std::optional<std::int64_t> tableBet();
    // The most steps the player may bet now; 0 when no bet may go out.
    int maxBetSteps() const;
    // Which of `count` room pictures a room index draws: the first four rooms, the next four, the rest.
    static int backgroundIndex(int roomIndex, int count);
    // Where card k of a seat's row sits (the row's own units).
    static QPointF seatCardTarget(int seat, int k);
    static QPointF myCardTarget(int k);

    const XiDachWidgets& widgets() const { return m_w; }
    const table::SeatClocks& clocks() const { return m_clocks; }
    const table::ChipStacks& stacks() const { return m_stacks; }
    const PointTexts& points() const { return m_points; }
    const table::BetPanel& betPanel() const { return m_betPanel; }
    const std::vector<int>& myCards() const { return m_myIds; }
    int seatCardCount(int seat) const;
    int myCardCount() const;
    bool myHandDone() const { return m_myDone; }
    bool hasBet() const { return m_hasBet; }
    int lastBetSteps() const { return m_lastBetSteps; }
    bool cardsFlying() const { return m_flights > 0; }

protected:
    void start() override;
    void update(double dt) override;
    void registerGameHandlers(table::HandlerScope& scope) override;
    void requestTableData() override;
    bool playerInMatch() const override;
    void seatChanged(const table::SeatRecord& change, table::SeatBoard::Change what) override;
    void seatsRotated() override;
    void turnSet(const table::SetTurn& turn) override;
    void stateEntered(const table::TableState& state) override;
    void leaveRegistered(bool on) override;
    void leaving() override;

private:
    enum class Mode { Deal, Show };

    void onTableData(protocol::InPacket& reply);
    void onStartMatch(protocol::InPacket& frame);
    void onTakeCard(protocol::InPacket& frame);
    void onMove(protocol::InPacket& frame);
    void onShowPlayerCard(protocol::InPacket& frame);
    void onSetPlayerAttr(protocol::InPacket& frame);
    void onDivideChip(protocol::InPacket& frame);
    void onGameOver(protocol::InPacket& frame);

    void loadBoard(const Board& board, bool animate);
    // Cards for a slot: the own hand for the own slot, else the slot's seat; nothing for a slot
    // where nobody sits.
    void placeForSlot(int slot, const std::vector<int>& ids, Mode mode, bool animate);
    void placeSeatCards(int seat, const std::vector<int>& ids, Mode mode, bool animate);
    void placeMyCards(const std::vector<int>& ids, Mode mode, bool animate);
    engine::Node* makeCard(engine::Node* row, int id, double scale, QPointF target, bool beneath, bool animate,
                           int order, bool dealt);
    void flightStarted();
    void flightLanded();
    void clearCards();
    void clearTable();
    void showPoint(int seat, const QString& key, const QString& number);
    void showDone(int seat);
    void showResult(int seat, const table::GameOverEntry& entry);
    void updatePlayButtons();
    void showBetOffer();
    bool mayBet() const;
    bool ownerDeals() const;
    void setButton(int index, bool on);
    std::vector<engine::Node*> playButtons() const;
    QPointF seatPoint(int seat) const;

    XiDachWidgets m_w;
    CardRegistry m_cards;
    std::array<std::vector<engine::Weak<engine::Node>>, kSeats> m_seatCards;
    std::vector<engine::Weak<engine::Node>> m_myCards;
    std::vector<int> m_myIds;
    bool m_myDone = false;
    bool m_hasBet = false;
    int m_lastBetSteps = 1;
    QString m_state;
    table::SeatClocks m_clocks;
    table::ChipStacks m_stacks;
    PointTexts m_points;
    table::BetPanel m_betPanel;
    int m_flights = 0;
    table::LeaveNotice m_leaveNotice{this};
};

} // namespace games::cards::xidach
