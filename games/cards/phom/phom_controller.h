#pragma once

#include "games/cards/common/card_line.h"
#include "games/cards/common/card_registry.h"
#include "games/cards/common/hand_row.h"
#include "games/cards/phom/phom_frames.h"
#include "games/cards/phom/phom_moves.h"
#include "games/cards/phom/phom_scene.h"
#include "games/table/leave_notice.h"
#include "games/table/table_controller.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace games::cards {
struct BoardLines;
}

namespace games::cards::phom {

// The Phỏm table's controller on the shared table frame: the full state with every seat's
// card lines, the deal, each "MOVE" routed to the line it changes (draw, eat, discard, lay
// down, send, a discard shifted), the six state buttons and their requests, the automatic
// draw when the draw time runs out, and the result with its placings. The server judges
// everything; this only draws it.
class PhomController : public table::TableController {
public:
    static constexpr const char* kGameKey = "0";
    static constexpr const char* kName = "PhomController";
    static constexpr const char* kScene = "Phom";
    static constexpr double kAnnounceSeconds = 2;
    static constexpr double kCoinDelay = 2.5;
    static constexpr double kPlayingEnds = 1;
    static constexpr double kClearSeconds = 5;
    static constexpr int kDealtBacks = 9;
    static constexpr double kBackFlySeconds = 0.25;
    // The own draw starts once less than this is left of a "take" turn.
    static constexpr double kAutoDrawLeft = 1;
    // Cards on another seat's lines and the own discards; the own melds.
    static constexpr double kTableScale = 0.7043;
    static constexpr double kOwnMeldScale = 0.8348;
    static constexpr double kPointsRise = 100;

    explicit PhomController(const PhomWidgets& widgets);
    ~PhomController() override;

    static PhomController* instance();

    // The state buttons' actions: "take", "eat", "remove", "drop", "drop2", "send"; any other
    // text nothing.
    void stateBtnActions(const QString& action);
    void openHelp(bool show);
    void openSetting();

    const PhomWidgets& widgets() const { return m_w; }
    const HandRow& hand() const { return *m_hand; }
    HandRow& hand() { return *m_hand; }
    // A seat's card lines; null for a seat outside the table.
    const CardLine* melds(int seat) const;
    const CardLine* discards(int seat) const;
    const CardLine* shown(int seat) const;
    bool isAutoDiscard() const { return m_autoDiscard; }
    bool fullBand() const { return m_fullBand; }
    bool resultShown() const { return m_resultShown; }
    int autoDraws() const { return m_autoDraws; }
    // States entered and the player's requests the server refused, so far.
    int statesEntered() const { return m_statesEntered; }
    int actionsRefused() const { return m_actionsRefused; }
    // The own eaten cards still shown on the own meld line.
    const std::vector<int>& eatenShown() const { return m_eaten; }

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
    struct Turn {
        int seat = -1;
        double seconds = 0;
        double elapsed = 0;
        bool drawn = false; // the automatic draw went out for this turn
    };

    void onTableData(protocol::InPacket& reply);
    void onEnterState(protocol::InPacket& frame);
    void onStartMatch(protocol::InPacket& frame);
    void onMove(protocol::InPacket& frame);
    void onShowPlayerCard(protocol::InPacket& frame);
    void onGameOver(protocol::InPacket& frame);
    void onSetCards(protocol::InPacket& frame);
    void onSetPlayerAttr(protocol::InPacket& frame);

    void loadBoard(const BoardLines& board, bool atOnce);
    void startTurn(int seat, int seconds, int elapsed);
    void stopTurn();
    // Own moves of the hand run at once after the player's own request, else once the hand is
    // idle, in the order they came.
    void ownMove(std::function<void()> move);
    void ownDraw(const Move& move);
    void ownLayDown(const std::vector<int>& ids);
    void ownDiscard(const std::vector<int>& ids);
    void ownEat(const Move& move);
    void ownSend(const std::vector<int>& ids, int seat);
    void otherMove(MoveKind kind, const Move& move);
    void shiftDiscard(int fromSeat, int toSeat);
    // The eaten discard, off its pile: the source seat's card of that id, else the last
    // discard, else the newest discard of the nearest seat that has one.
    std::optional<CardLine::Taken> takeEaten(int fromSeat, int id, int eaterSeat);
    void announce(int seat, const QString& text);
    // A card back from the stock to the seat's face-down hand, gone on arrival.
    void flyBack(int seat);
    void dealToSeat(int seat);
    void showSeatOrigin(int seat, bool on);
    void showResults();
    void clearTable();
    void resetLines();
    QPointF stockWorld() const;
    QPointF originWorld(int seat) const;
    void showButtons(const QString& stateName);
    bool seatOk(int seat) const { return seat >= 0 && seat < PhomWidgets::kSeats; }
    bool ownSeat(int seat) const { return board().map().isOwnSeat(seat); }
    std::optional<int> seatOfSlot(int slot) const { return board().seatOf(slot); }

    PhomWidgets m_w;
    CardRegistry m_cards;
    std::unique_ptr<HandRow> m_hand;
    std::array<std::unique_ptr<CardLine>, PhomWidgets::kSeats> m_melds;
    std::array<std::unique_ptr<CardLine>, PhomWidgets::kSeats> m_discards;
    std::array<std::unique_ptr<CardLine>, PhomWidgets::kSeats> m_shown;
    std::array<QString, PhomWidgets::kSeats> m_results;
    // Where each seat's result text rests; a result lifts it, the clear puts it back.
    std::array<QPointF, PhomWidgets::kSeats> m_resultHomes{};
    std::vector<int> m_eaten;
    // The newest discard on the table: its seat and card.
    int m_lastDiscardSeat = -1;
    int m_lastDiscard = -1;
    Turn m_turn;
    QString m_stateName;
    bool m_autoDiscard = true;
    bool m_fullBand = false;
    bool m_resultShown = false;
    int m_autoDraws = 0;
    int m_statesEntered = 0;
    int m_actionsRefused = 0;
    table::LeaveNotice m_leaveNotice{this};
};

} // namespace games::cards::phom
