#pragma once

#include "games/cards/common/card_registry.h"
#include "games/cards/xito_poker/xito_poker_frames.h"
#include "games/cards/xito_poker/xito_poker_scene.h"
#include "games/cards/xito_poker/xito_poker_twins.h"
#include "games/table/bet_panel.h"
#include "games/table/chip_stacks.h"
#include "games/table/leave_notice.h"
#include "games/table/table_controller.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace games::cards::xito_poker {

// The controller of both poker tables on the shared table frame: the full state, the bets of
// each round (the buttons of the player's turn, the raise panel, the chips), the cards dealt,
// folded and shown, the pot divided and the result. The server decides everything; this only
// draws it. What differs between Xì tố and Poker comes from its TwinFacts.
class XiToPokerController : public table::TableController {
public:
    static constexpr double kPayOutDelay = 1;
    static constexpr double kFlagsDelay = 1;
    static constexpr double kClearSeconds = 5;

    XiToPokerController(Twin twin, const XiToPokerWidgets& widgets);
    ~XiToPokerController() override;

    // The live poker table, of either twin; null when none.
    static XiToPokerController* live();

    const TwinFacts& facts() const { return m_facts; }
    const XiToPokerWidgets& widgets() const { return m_w; }
    // The seats' bets, then the pot at potStack().
    const table::ChipStacks& chips() const { return *m_chips; }
    int potStack() const { return m_facts.seats; }
    const table::BetPanel& raisePanel() const { return m_raise; }

    // The action buttons: "fold", "call", "check", "raise" (the raise panel's amount), "open";
    // any other name sends nothing. One action waits for its reply at a time.
    void stateBtnAct(const QString& action);
    // Opens the raise panel within the player's limits, or closes it.
    void showToPanel(bool show);
    void sliderChanged();
    // One slider step: up for "cong", down otherwise.
    void sliderChaned2(const QString& direction);
    void showHelpPanel(bool show);
    void openSetting();
    // A debugging hook a screen control may call.
    void test(int seat);

    // What the table holds now, as drawn.
    std::int64_t maxBet() const { return m_maxBet; }
    std::int64_t availableAmount() const { return m_available; }
    std::int64_t boardFirstInt() const { return m_boardFirst; }
    std::int64_t lastRaise() const { return m_lastRaise; }
    std::int64_t stakeOf(int seat) const;
    bool myCardsDealt() const { return m_myCardsDealt; }
    bool matchEnded() const { return m_matchEnded; }
    // The ids a seat's row shows (-1 for a back), in row order; the board's for Poker.
    std::vector<int> seatCards(int seat) const;
    std::vector<int> communityCards() const;
    const std::vector<int>& myCardIds() const { return m_myCardIds; }
    // Cards of the seat lying in the muck.
    int foldedCards(int seat) const;

protected:
    void start() override;
    void update(double dt) override;
    void turnSet(const table::SetTurn& turn) override;
    void registerGameHandlers(table::HandlerScope& scope) override;
    void requestTableData() override;
    bool playerInMatch() const override;
    void seatChanged(const table::SeatRecord& change, table::SeatBoard::Change what) override;
    void seatsRotated() override;
    void stateEntered(const table::TableState& state) override;
    void stateUnknown(int id) override;
    void leaveRegistered(bool on) override;
    void leaving() override;

private:
    struct SeatCards {
        std::vector<engine::Weak<engine::Node>> views;
        std::vector<int> ids;
        int folded = 0;
    };

    void onTableData(protocol::InPacket& reply);
    void onStartMatch(protocol::InPacket& frame);
    void onRaise(protocol::InPacket& frame);
    void onCheck(protocol::InPacket& frame);
    void onFold(protocol::InPacket& frame);
    void onDeal(protocol::InPacket& frame);
    void onMove(protocol::InPacket& frame);
    void onShowPlayerCard(protocol::InPacket& frame);
    void onDivideChip(protocol::InPacket& frame);
    void onGameOver(protocol::InPacket& frame);

    void loadBoard(const BoardBlock& board, bool animate);
    void dealTo(int seat, const std::vector<int>& ids, bool animate);
    void dealCommunity(const std::vector<int>& ids, bool animate);
    void layCommunity(double seconds);
    void foldSeat(int seat);
    void showSeat(int seat, const std::vector<int>& ids, const std::vector<int>& best, bool tint);
    void clearSeatCards(int seat);
    void showLabel(int seat, const QString& text, const table::TextLook& look, bool show = true);
    void showTurnButtons(const QString& stateName);
    void hideButtons();
    void gatherBets();
    // Every seat's label hidden; a fold's kept when asked.
    void hideSeatLabels(bool keepFolds);
    void nameOwnHand();
    void clearTable();
    void playResultSound(bool win);
    std::vector<engine::Node*> actionButtons() const;
    QPointF seatWorldPoint(int seat) const;
    bool actionWaiting();

    const TwinFacts& m_facts;
    XiToPokerWidgets m_w;
    CardRegistry m_cards;
    std::unique_ptr<table::ChipStacks> m_chips;
    table::BetPanel m_raise;
    std::vector<SeatCards> m_seatCards;
    SeatCards m_community;
    std::vector<std::int64_t> m_stakes;
    std::vector<int> m_myCardIds;
    std::int64_t m_maxBet = 0;
    std::int64_t m_boardFirst = 0;
    std::int64_t m_available = 0;
    std::int64_t m_lastRaise = 0;
    bool m_myCardsDealt = false;
    bool m_matchEnded = false;
    // The own slot as last seen: a freed seat is told after the board has let it go.
    int m_mySlotSeen = -1;
    int m_turnSeconds = 0;
    table::LeaveNotice m_leaveNotice{this};
};

// Xì tố's table: five seats, five-card stud.
class XiToController final : public XiToPokerController {
public:
    explicit XiToController(const XiToPokerWidgets& widgets) : XiToPokerController(Twin::XiTo, widgets) {}
    static XiToController* instance() { return dynamic_cast<XiToController*>(live()); }
};

// Poker's table: nine seats, hold'em.
class PokerController final : public XiToPokerController {
public:
    explicit PokerController(const XiToPokerWidgets& widgets) : XiToPokerController(Twin::Poker, widgets) {}
    static PokerController* instance() { return dynamic_cast<PokerController*>(live()); }
};

} // namespace games::cards::xito_poker
