#pragma once

#include <array>

namespace engine {
class Button;
class Image;
class Layout;
class Node;
class Text;
} // namespace engine

namespace entry {

// The nodes of the player-info pop-up that a seat tap opens, and of the player's own profile
// panel. Field names are the ones every table and the report form use.
struct PlayerInfoLayout {
    enum Button { Report = 0, Friend = 1, Message = 2, Kick = 3 };
    enum TextSlot { Name = 0, Status = 1, Chips = 2, SecondBalance = 3, FriendCaption = 4 };

    // The dimming backdrop behind the pop-up and the report form.
    engine::Node* blackPanel = nullptr;
    engine::Node* smallInfoPanel = nullptr;
    std::array<engine::Button*, 4> smallInfo_btnList{};
    std::array<engine::Text*, 5> smallInfoPanel_textList{};
    std::array<engine::Image*, 1> smallInfo_imageList{};
    engine::Button* closeButton = nullptr;
    // The player's own profile panel (shell slot 13): a frame the profile screen fills.
    engine::Node* ownProfilePanel = nullptr;
};

// The own profile frame goes under `area` first, so every pop-up draws over it.
engine::Node* buildOwnProfilePanel(engine::Layout& area);
// The backdrop and the pop-up, hidden, under `area`.
PlayerInfoLayout buildPlayerInfoLayout(engine::Layout& area);

} // namespace entry
