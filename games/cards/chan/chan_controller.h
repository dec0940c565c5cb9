#pragma once

#include "games/cards/chan/chan_lines.h"
#include "games/cards/chan/chan_scene.h"
#include "games/table/leave_notice.h"
#include "games/table/table_controller.h"

#include <QString>

namespace games::cards::chan {

struct ChanMove;

// The Chắn table's controller on the shared table frame. The table follows the server and
// sends no game command: the cards the server lays on each seat's three lines (at once from the
// full state, flown in by "MOVE"), the eat of a discard, whose turn it is and the start
// count-down; "SPREAD" and "GAMEOVER" end a match, whose results the seats show.
class ChanController : public table::TableController {
public:
    static constexpr const char* kGameKey = "chan";
    static constexpr const char* kName = "ChanController";
    // The screen marker the table list reads when the player comes back.
    static constexpr const char* kMarker = "Xito";
    static constexpr int kSeats = ChanWidgets::kSeats;
    // "MOVE" counts lines from 1: line 3 is the discards, line 2 the pairs.
    static constexpr int kMoveDiscards = 3;
    static constexpr int kMovePairs = 2;

    explicit ChanController(const ChanWidgets& widgets);
    ~ChanController() override;

    static ChanController* instance();

    void showHelpPanel(bool show);
    void openSetting();
    // Kept for scripts that call it: does nothing.
    void test(int value) { (void)value; }

    const ChanWidgets& widgets() const { return m_w; }
    const ChanLines& lines() const { return m_lines; }
    // The match's "SPREAD" and "GAMEOVER" have come; its cards stay until the next count-down.
    bool matchOver() const { return m_over; }
    const QString& spreadTitle() const { return m_spreadTitle; }
    // The matches whose "GAMEOVER" this table has drawn.
    int matchesEnded() const { return m_matchesEnded; }

protected:
    void registerGameHandlers(table::HandlerScope& scope) override;
    void requestTableData() override;
    void seatChanged(const table::SeatRecord& change, table::SeatBoard::Change what) override;
    void seatsRotated() override;
    void countdownSet(int seconds) override;
    void leaveRegistered(bool on) override;

private:
    void onTableData(protocol::InPacket& reply);
    void onMove(protocol::InPacket& frame);
    void onShowPlayerCard(protocol::InPacket& frame);
    void onSpread(protocol::InPacket& frame);
    void onGameOver(protocol::InPacket& frame);

    void applyMove(const ChanMove& move);
    void clearBoard();
    void showResult(int seat, std::int64_t money);

    ChanWidgets m_w;
    ChanLines m_lines;
    bool m_over = false;
    int m_matchesEnded = 0;
    QString m_spreadTitle;
    table::LeaveNotice m_leaveNotice{this};
};

} // namespace games::cards::chan
