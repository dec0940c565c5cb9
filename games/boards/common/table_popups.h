#pragma once

#include "games/boards/common/table_navigation.h"

#include <QPointF>

namespace engine {
class Button;
class Layout;
class Node;
} // namespace engine

namespace games::boards {

// The popups every chess table screen carries, the stand-in's included: the leave popup of a
// running match, the one-second notice and the invitation list.
struct LeavePopupParts {
    engine::Button* registerLeave = nullptr;
    engine::Button* stay = nullptr;
};
LeavePopupParts buildLeavePopup(engine::Layout& screen, NavigationWidgets& navigation);
void buildNotice(engine::Layout& screen, NavigationWidgets& navigation, QPointF at);

struct InvitePopupParts {
    engine::Node* popup = nullptr;
    engine::Node* element = nullptr;
    engine::Button* close = nullptr;
};
InvitePopupParts buildInvitePopup(engine::Layout& screen);

} // namespace games::boards
