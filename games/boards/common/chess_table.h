#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "games/boards/common/chess_board.h"
#include "games/boards/common/chess_clocks.h"
#include "games/boards/common/chess_player_popup.h"
#include "games/boards/common/chess_seats.h"
#include "games/boards/common/chess_table_layout.h"
#include "games/boards/common/invite_list.h"
#include "games/boards/common/review_plan.h"
#include "games/boards/common/table_navigation.h"
#include "games/table/handler_scope.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace protocol {
class InPacket;
}

namespace games::boards {

class ChessResult;

// The chess table's frame, shared by both chess tables: it loads the table ("LIST_BET_AMT",
// then "GET_TABLE_DATA"; "GET_TABLE_DATA_EX"), follows the server's table messages through its
// lasting handlers until the player leaves, keeps the two seats and the clocks, and hands the
// board block and the moves to the game's board. One lives at a time.
class ChessTable : public engine::Component {
public:
    explicit ChessTable(ChessTableLayout layout);
    ~ChessTable() override;

    static ChessTable* instance();
    void setBoard(ChessBoard* board);
    ChessBoard* board() const { return m_board.get(); }

    const ChessTableLayout& layout() const { return m_layout; }
    TableNavigation& way() { return m_way; }
    InviteList& invites() { return m_invites; }
    games::table::HandlerScope& handlers() { return m_handlers; }
    ChessSeats& seats() { return m_seats; }
    ChessPlayerPopup& playerPopup() { return m_playerPopup; }
    const ChessClocks& clocks() const { return m_clocks; }
    const std::vector<std::int32_t>& betAmounts() const { return m_betAmounts; }
    bool matchRunning() const { return m_way.seat().matchRunning; }

    // "GET_TABLE_DATA": the table's rules and bet, once the bet list has come.
    void chessGetTableData();
    // The owner's start button, the draw offer and the surrender.
    void chessStarMatch();
    void chessAskDraw();
    void chessSurrender();
    void chessClosePopupShowValue();
    void showChatBox();

    // Started in replay mode: the review runs instead of the table.
    std::function<void()> onReplay;
    // Leaves the table for the review of a finished match of `gameKey`: the table screen lets
    // go of its place and its handlers at once, and the review's table screen opens through
    // "ReviewMatchScene".
    void chessOpenChessReview(std::int64_t matchId, const QString& gameKey);

protected:
    void awake() override;
    void start() override;
    void update(double dt) override;
    void onDestroy() override;

private:
    void registerHandler();
    void unregisterHandler();
    void chessGetAtmBet();
    void chessGetTableDataEx();
    void onListBetAmt(protocol::InPacket& reply);
    void onTableData(protocol::InPacket& reply);
    void onTableDataEx(protocol::InPacket& reply);
    void onEnterPlace();
    void onSlotInTableChanged(protocol::InPacket& frame);
    void onOwnerChanged(protocol::InPacket& frame);
    void onKickPlayer(protocol::InPacket& frame);
    void onSetTurn(protocol::InPacket& frame);
    void onStartMatch(protocol::InPacket& frame);
    void onMove(protocol::InPacket& frame);
    void onHighlight(protocol::InPacket& frame);
    void onGameOver(protocol::InPacket& frame);
    void leaving();
    void showPoints(const MatchPoints& points);
    void sendMove(int from, int to);
    void followSeats();
    void hideSeatButtonsInMatch();

    ChessTableLayout m_layout;
    bool m_registered = false;
    games::table::HandlerScope m_handlers;
    TableNavigation m_way;
    InviteList m_invites;
    ChessSeats m_seats;
    ChessPlayerPopup m_playerPopup;
    ChessClocks m_clocks;
    std::unique_ptr<ChessResult> m_result;
    engine::Weak<ChessBoard> m_board;
    std::vector<std::int32_t> m_betAmounts;
};

// The scene of a chess table: the frame, and the game's board built into its board area by
// `buildBoard`.
using BoardBuilder = std::function<ChessBoard*(engine::Node& boardArea, const ChessTableLayout& layout)>;
// With `review` the screen also carries the match review, run in replay mode.
ChessTable* buildChessTable(engine::Node& root, const QString& sceneName, const BoardBuilder& buildBoard,
                            const ReviewRules& review = {});

} // namespace games::boards
