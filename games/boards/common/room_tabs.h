#pragma once

namespace protocol {
class InPacket;
}

namespace games::boards {

class ChessControll;

// The rooms of the game's zone: their names and counts from "LIST_ZONE_ROOM", and the chosen
// room, entered with "ENTER_SIBLING_PLACE" before its tables are listed.
class RoomTabs {
public:
    explicit RoomTabs(ChessControll& room) : m_room(room) {}

    // "LIST_ZONE_ROOM"; its reply names the tabs, then enters `first` (the room the player
    // comes back to, or room 0).
    void chessTuongListZone(int first);
    // A room tab: the table list is cleared and the room entered; an index outside 0..2 only
    // clears.
    void chessTuongChoseRadio(int room);
    int currentRoom() const { return m_currentRoom; }

private:
    void onRooms(int first, protocol::InPacket& reply);
    void onRoomEntered(int room, protocol::InPacket& reply);
    void showChosen(int room);

    ChessControll& m_room;
    int m_currentRoom = 0;
};

} // namespace games::boards
