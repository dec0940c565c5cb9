#pragma once

#include "engine/routine.h"

namespace lobby::tablelist {

class TableList;

// The table list's ways out that are not a table: back to the lobby through the places
// above the zone, and the shell's chat box, settings and recharge screen.
class WayOut {
public:
    explicit WayOut(TableList& list) : m_list(list) {}

    // Out of the zone and the game's place, then the scene "Lobby".
    void back();
    // "ENTER_PARENT_PLACE" with an empty string and client mode 0.
    void leavePlace();
    void showChatBox();
    void openSetting();
    void showRecharePanel();

private:
    engine::Routine BackToLobbyRoutine();

    TableList& m_list;
};

} // namespace lobby::tablelist
