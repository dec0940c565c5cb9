#pragma once

#include "games/cards/common/card_registry.h"
#include "games/cards/common/card_swap.h"
#include "games/cards/common/hand_card_ctrl.h"
#include "games/cards/common/prepared_cards.h"
#include "games/cards/maubinh/maubinh_frames.h"
#include "games/cards/maubinh/maubinh_rules.h"
#include "games/cards/maubinh/maubinh_scene.h"
#include "games/table/leave_notice.h"
#include "games/table/match_sequence.h"
#include "games/table/table_frames.h"
#include "games/table/seat_clocks.h"
#include "games/table/table_controller.h"

#include <QString>
#include <array>
#include <map>
#include <set>
#include <vector>

class QRandomGenerator;

namespace games::cards::maubinh {

// The Mậu binh table's controller on the shared table frame: the deal of three bands to every
// seat, the own arrangement (a card dragged onto another swaps the two, the bands named and the
// foul rule checked after each swap), "SUBMIT", one arranging clock on every seat, the hands
// shown and the comparison played band by band, the result and the reset. The server judges
// everything; this only draws it and refuses to send a fouled arrangement.
class MauBinhController : public table::TableController, public HandCardHost {
public:
    static constexpr const char* kGameKey = "maubinh";
    static constexpr const char* kName = "MauBinhController";
    static constexpr const char* kScene = "MauBinh";
    static constexpr const char* kBaiDepCommand = "MAUBINH.BAIDEP";
    static constexpr double kResetSeconds = 5;
    // The own arrangement goes out this long before the server's end of the clock.
    static constexpr double kSubmitLead = 5;
    // A snapshot with less than this left of the clock deals nothing.
    static constexpr double kSnapshotMinimum = 5;
    static constexpr double kOpenScale = 1.8;
    static constexpr double kClosedScale = 1.5;

    explicit MauBinhController(const MaubinhWidgets& widgets);
    ~MauBinhController() override;

    static MauBinhController* instance();

    // The arrangement buttons: 0 close and send, 1 reopen, 2 close, 3 send.
    void arrangeButton(int index);
    void sortDone(bool open);
    // Sends the arrangement unless it is fouled (the message instead) or not dealt.
    void subMidCard();
    void showHelp(bool show);
    // Page 0 or 1 of the help; any other page nothing.
    void changeHelpTog(int page);
    void openSettingPanel();

    // Which of `count` table pictures to draw: any but the last; -1 with none.
    static int backgroundIndex(int count, QRandomGenerator& random);

    const MaubinhWidgets& widgets() const { return m_w; }
    const rules::Bands& bands() const { return m_bands; }
    const rules::Arrangement& arrangement() const { return m_arrangement; }
    // Three bands of 5, 5 and 3 cards were dealt to the player this match.
    bool threeBandsDealt() const;
    bool arrangementClosed() const { return m_arrangementClosed; }
    bool autoSubmitted() const { return m_autoSubmitted; }
    bool dealFinished() const { return m_dealFinished; }
    bool instantWinShown() const { return m_instantWinShown; }
    bool comparisonDone() const { return m_comparisonDone; }
    bool comparing() const { return m_compare.running(); }
    bool resetPending() const { return m_reset.running(); }
    const table::SeatClocks& arrangingClock() const { return m_clock; }
    // Seconds left on the arranging clock; 0 when it does not run.
    double clockLeft() const;
    // The card nodes of seat `seat`'s band `band`, in deal order.
    std::vector<engine::Node*> bandCards(int seat, int band) const;
    const std::map<int, std::vector<int>>& shownCards() const { return m_shown; }

    // HandCardHost
    bool isDragging() const override { return m_dragging; }
    void setDragging(bool on) override { m_dragging = on; }
    bool acceptsTouch() const override;
    void addCardPrepare(int order, const PreparedCard& card) override;
    void removeCardPrepare(const engine::Node* card) override;
    void swapPrepareCard() override;
    void tap(HandCardCtrl&) override {}

protected:
    void start() override;
    void update(double dt) override;
    void registerGameHandlers(table::HandlerScope& scope) override;
    void requestTableData() override;
    bool playerInMatch() const override;
    void seatChanged(const table::SeatRecord& change, table::SeatBoard::Change what) override;
    void seatsRotated() override;
    void turnSet(const table::SetTurn& turn) override;
    void countdownSet(int seconds) override;
    void leaveRegistered(bool on) override;
    void leaving() override;

private:
    void onTableData(protocol::InPacket& reply);
    void onStartMatch(protocol::InPacket& frame);
    void onShowPlayerCard(protocol::InPacket& frame);
    void onDrop(protocol::InPacket& frame);
    void onGameOver(protocol::InPacket& frame);
    void onSetPlayerAttr(protocol::InPacket& frame);

    // `clockLeft`: the seconds left of the arranging clock when a snapshot shows one, else -1.
    // True when the hands were dealt (the own among them or not).
    bool loadBoard(const BandBoard& board, bool fresh, double clockLeft);
    void dealHands(bool fresh);
    void dealOwn(bool fresh);
    void dealSeat(int seat, bool fresh);
    void ownDealt();
    void checkArrangement();
    void startClock(int length, int gone);
    void clockAhead();
    void showButtons(std::initializer_list<int> shown);
    void hideButtons(std::initializer_list<int> hidden);
    void clearCards();
    void hideResults();
    void reset();
    void playerAttUpdate(int seat, bool done);
    int bandOfRow(const engine::Node* row) const;
    std::vector<engine::Node*> buttonNodes(std::initializer_list<int> which) const;

    // The comparison, band by band, from `viewer`'s side.
    void startComparison();
    void compareStep(int band, const CompareEntry& viewerEntry, int viewerSeat, bool firstOfBand);
    void flipSeatBand(int seat, int band, int slot);
    void showChi(int seat, int chi);
    void showResults(const table::GameOver& results);
    void applyLook(engine::Text* text, ChiLook look) const;

    MaubinhWidgets m_w;
    CardRegistry m_cards;
    PreparedCards m_prepared;
    CardSwap m_swap;
    table::SeatClocks m_clock;
    table::MatchSequence m_deal;
    table::MatchSequence m_compare;
    table::MatchSequence m_result;
    table::MatchSequence m_reset;
    rules::Bands m_bands;
    rules::Arrangement m_arrangement;
    bool m_dealt = false;
    std::map<int, std::vector<engine::Weak<engine::Node>>> m_cardViews; // seat * 10 + band + 1
    std::map<int, std::vector<int>> m_shown;                           // by slot
    std::set<int> m_inMatch;                                           // slots dealt in
    Comparison m_drop;
    int m_clockLength = 0;
    bool m_aheadFired = false;
    bool m_dragging = false;
    bool m_arrangementClosed = false;
    bool m_autoSubmitted = false;
    bool m_dealFinished = false;
    bool m_instantWinShown = false;
    bool m_comparisonDone = false;
    table::LeaveNotice m_leaveNotice{this};
};

} // namespace games::cards::maubinh
