#pragma once

#include "core/ui/balance_text.h"
#include "engine/component.h"
#include "games/boards/common/create_popup.h"
#include "games/boards/common/invited_popup.h"
#include "games/boards/common/join_popup.h"
#include "games/boards/common/room_tabs.h"
#include "games/boards/common/table_grid.h"
#include "games/boards/common/wait_room_exit.h"
#include "games/boards/common/wait_room_layout.h"
#include "games/table/handler_scope.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace games::boards {

// The controller of the scene "WaitChessScene", shared by the chess games: the rooms of the
// game's zone, the tables of the chosen room kept current from the server's changes, a table's
// players and rules, entering to play or to watch, quick play, creating a table, invitations,
// and the ways out (a table, the lobby, the shell's panels). One lives at a time.
//
// It is built from parts with one job each, which it owns and forwards to:
//   RoomTabs      the room list and the chosen room
//   TableGrid     the chosen room's tables and their live changes
//   JoinPopup     a table's data, its password, entering it
//   CreatePopup   the create panel and "CREATE_RULE"
//   InvitedPopup  the invitations pushed here
//   WaitRoomExit  entering a table, quick play, the hand-over, back to the lobby, the openers
// It keeps the bet list, the lasting handlers and the balances shown.
class ChessControll : public engine::Component {
public:
    static constexpr double kPopupSeconds = 0.35;

    explicit ChessControll(WaitRoomLayout layout);
    ~ChessControll() override;

    static ChessControll* instance();
    const WaitRoomLayout& layout() const { return m_layout; }

    // --- rooms and tables ---
    void chessTuongChoseRadio(int room) { m_rooms.chessTuongChoseRadio(room); }
    int currentRoom() const { return m_rooms.currentRoom(); }
    void chessTuongGetTableByChanel(int channel) { m_tables.chessTuongGetTableByChanel(channel); }
    const QStringList& shownTableIds() const { return m_tables.shownTableIds(); }
    // A tap on a table item, by the item's name.
    void chessGetTableData(const QString& itemName) { m_join.chessGetTableData(itemName); }

    // --- entering ---
    void chessShowPopUpJoinRoom(bool show) { m_join.chessShowPopUpJoinRoom(show); }
    void chessJoinRoom(int mode) { m_join.chessJoinRoom(mode); }
    void chessQuickPlay() { m_exit.chessQuickPlay(); }
    bool entering() const { return m_exit.entering(); }

    // --- creating ---
    void chessShowPopUpCreateTable(bool show) { m_create.chessShowPopUpCreateTable(show); }
    void chessCheckValueBetCreateTable(int option) { m_create.chessCheckValueBetCreateTable(option); }
    void chessCreateTable() { m_create.chessCreateTable(); }

    // --- invitations ---
    void chessShowPopupInvited(bool show) { m_invited.chessShowPopupInvited(show); }
    void acceptInvitation(int mode) { m_invited.accept(mode); }
    void declineInvitation() { m_invited.decline(); }

    // --- ways out ---
    void chessBackLobby() { m_exit.chessBackLobby(); }
    void chessOpenSetting() { m_exit.chessOpenSetting(); }
    void showRecharePanel() { m_exit.showRecharePanel(); }
    void showChatBox() { m_exit.showChatBox(); }

    // --- the bet list ---
    // Asks for the bet amounts (the screen does at its start).
    void getBetAmounts();
    const std::vector<std::int32_t>& betAmounts() const { return m_betAmounts; }
    // The amount of a bet id; none, logged as `what`, for an id outside the received list.
    std::optional<std::int32_t> betAmountAt(int betId, const char* what) const;

    // --- its parts ---
    RoomTabs& rooms() { return m_rooms; }
    TableGrid& tables() { return m_tables; }
    JoinPopup& join() { return m_join; }
    CreatePopup& create() { return m_create; }
    InvitedPopup& invited() { return m_invited; }
    WaitRoomExit& exit() { return m_exit; }
    games::table::HandlerScope& handlers() { return m_handlers; }
    // The balances stop following the app state once the screen hands over or leaves.
    void stopBalances() { m_balances.stop(); }
    bool balancesShown() const { return m_balances.listening(); }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void showHeader();
    void enterZone();

    WaitRoomLayout m_layout;
    bool m_registered = false;
    std::vector<std::int32_t> m_betAmounts;
    ui::BalanceTexts m_balances;
    games::table::HandlerScope m_handlers;
    RoomTabs m_rooms;
    TableGrid m_tables;
    JoinPopup m_join;
    CreatePopup m_create;
    InvitedPopup m_invited;
    WaitRoomExit m_exit;
};

} // namespace games::boards
