#pragma once

#include "games/boards/common/table_choice.h"
#include "games/boards/common/wait_room_frames.h"

#include <optional>

namespace protocol {
class InPacket;
}

namespace games::boards {

class ChessControll;

// The invitations pushed to the wait room: the lasting "INVITE" handler, the invited table's
// data and the popup that offers it. The invited table stays the popup's own until the player
// accepts; with the preference "invite" set to a nonzero number no invitation is shown at all.
class InvitedPopup {
public:
    static constexpr double kShowDelay = 0.3;

    explicit InvitedPopup(ChessControll& room) : m_room(room) {}

    void chessHandlerWaitRoom();
    void onInvite(protocol::InPacket& push);
    // Slides the popup in, never while invitations are off, or out (always: a popup shown before
    // they were switched off still closes).
    void chessShowPopupInvited(bool show);
    // Enters the invited table to play (1) or to watch (0), or lets the invitation go.
    void accept(int mode);
    void decline();

    const std::optional<TableChoice>& invitedTable() const { return m_invited; }
    bool shown() const;
    static bool invitationsOff();

private:
    // Asks for the invited table's data; its reply fills the popup.
    void chessShowRoomInvited(TableChoice choice);
    void onInvitedTable(int asked, TableChoice choice, protocol::InPacket& reply);

    ChessControll& m_room;
    std::optional<TableChoice> m_invited;
    int m_asked = 0; // the newest invitation's number: an older table's data is dropped
};

} // namespace games::boards
