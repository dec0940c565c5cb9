#pragma once

#include "core/net/packet_handler.h"
#include "games/boards/common/table_choice.h"

namespace protocol {
class InPacket;
class OutPacket;
} // namespace protocol

namespace games::boards {

class ChessControll;

// The wait room's ways out: entering a table ("ENTER_PLACE", or the table the server picks
// with "QUICK_PLAY"), the hand-over to the game's table scene, back to the lobby, and the
// shell's chat box, settings and recharge screen. One entry waits for the server at a time.
class WaitRoomExit {
public:
    explicit WaitRoomExit(ChessControll& room) : m_room(room) {}

    // "ENTER_PLACE" for the choice's path and password in `mode` (1 to play, 0 to watch); the
    // hand-over once the server lets the player in. A refusal leaves everything as it was.
    void enter(const TableChoice& choice, int mode);
    void chessQuickPlay();
    // Sends a request that brings the player to a table (its reply hands over); nothing while
    // another one waits.
    void sendEntry(protocol::OutPacket& request, net::PacketHandler onReply);
    // The entry ended without a table: another may start.
    void entryRefused() { m_entering = false; }
    bool entering() const { return m_entering; }

    // The wait room's lasting handlers and balances go, the choice is recorded and the game's
    // table scene loaded.
    void handOver(const TableChoice& choice, int mode);
    void chessBackLobby();

    void chessOpenSetting();
    void showRecharePanel();
    void showChatBox();

private:
    void onQuickPick(protocol::InPacket& reply);
    void loadScene(const QString& scene);

    ChessControll& m_room;
    bool m_entering = false;
    bool m_left = false;
};

} // namespace games::boards
