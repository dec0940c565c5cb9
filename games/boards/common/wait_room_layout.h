#pragma once

#include "games/boards/common/create_popup_layout.h"
#include "games/boards/common/invited_popup_layout.h"
#include "games/boards/common/join_popup_layout.h"

#include <QPointF>
#include <array>

namespace engine {
class Button;
class Image;
class Node;
class ScrollView;
class Text;
} // namespace engine

namespace games::boards {

// A room's tab and, shown while the room is chosen, its overlay with the room's counts.
struct RoomTab {
    engine::Button* tab = nullptr;
    engine::Text* name = nullptr;
    engine::Node* overlay = nullptr;
    engine::Text* counts = nullptr;
};

// The nodes of the scene "WaitChessScene".
struct WaitRoomLayout {
    engine::Node* root = nullptr;

    // The top bar.
    engine::Button* backButton = nullptr;
    engine::Image* avatar_img = nullptr;
    engine::Text* userNameText = nullptr;
    engine::Text* gameName = nullptr;
    engine::Text* chipText = nullptr;
    engine::Text* manText = nullptr;
    engine::Button* rechargeButton = nullptr;
    engine::Button* chatButton = nullptr;
    engine::Button* settingButton = nullptr;

    std::array<RoomTab, 3> rooms{};
    // The two channels of the table list; the chosen one takes the bright look.
    std::array<engine::Button*, 2> channelButtons{};

    // The table list: items are copies of the template under the list's content.
    engine::ScrollView* tableScroll = nullptr;
    engine::Node* tableContent = nullptr;
    engine::Node* chessTableClone = nullptr;

    engine::Button* quickPlayButton = nullptr;
    engine::Button* createButton = nullptr;

    engine::Node* blackPanel = nullptr; // dims the screen under the join and invitation popups
    JoinPopupLayout join;
    CreatePopupLayout create;
    InvitedPopupLayout invited;
};

// Lays the screen out under `screen` (stretched over the canvas) and returns its nodes.
WaitRoomLayout buildWaitRoomLayout(engine::Node& screen);

// Where a table item sits in the list: five a row, from the top left.
QPointF tableItemPlace(int index);
// The list's content height for that many items.
double tableContentHeight(int items);

} // namespace games::boards
