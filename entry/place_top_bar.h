#pragma once

// The top bar of the screens between the lobby and a table (a game's table list, the chess wait
// room): the way back, the player's picture, name and balances, the game's title, and the
// recharge, chat and settings buttons. Each screen gives its colours.
#include <QColor>

namespace engine {
class Button;
class Image;
class Layout;
class Text;
} // namespace engine

namespace entry {

struct PlaceTopBarLook {
    QColor bar;
    QColor button;
    QColor balancesPanel;
    QColor balance;
    QColor muted;
    QColor avatarTint = Qt::white;
};

struct PlaceTopBar {
    engine::Button* backButton = nullptr;
    engine::Image* avatar_img = nullptr;
    engine::Text* userNameText = nullptr;
    engine::Text* gameName = nullptr;
    engine::Text* chipText = nullptr;
    engine::Text* manText = nullptr;
    engine::Button* rechargeButton = nullptr;
    engine::Button* chatButton = nullptr;
    engine::Button* settingButton = nullptr;
};

// Adds "TopBar" along the screen's top edge. The name and the title keep clear of the shell's
// VIP button between them and of the balances.
PlaceTopBar buildPlaceTopBar(engine::Layout& screen, const PlaceTopBarLook& look);

} // namespace entry
