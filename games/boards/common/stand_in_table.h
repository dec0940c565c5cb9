#pragma once

#include "engine/component.h"
#include "games/boards/common/invite_list.h"
#include "games/boards/common/stand_in_table_layout.h"
#include "games/boards/common/table_navigation.h"
#include "games/table/handler_scope.h"

#include <QString>
#include <functional>

namespace engine {
class Node;
}

namespace games::boards {

// The chess table's controller until the table frame is built on it: the table's number, bet
// and clocks from the app state, and the frame's operations already here (the way back, the
// seat, entering again, the invitation list, the table chat). One lives at a time.
class ChessStandInTable : public engine::Component {
public:
    explicit ChessStandInTable(StandInLayout layout);

    static ChessStandInTable* instance();
    const StandInLayout& layout() const { return m_layout; }
    TableNavigation& way() { return m_way; }
    InviteList& invites() { return m_invites; }
    games::table::HandlerScope& handlers() { return m_handlers; }
    void showChatBox();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void showRules();

    StandInLayout m_layout;
    bool m_registered = false;
    games::table::HandlerScope m_handlers;
    TableNavigation m_way;
    InviteList m_invites;
};

// The scene builder of a chess table scene ("TableChessTuongScene", "TableChessVuaScene").
std::function<void(engine::Node&)> standInTableScene(const QString& sceneName);
ChessStandInTable* buildStandInTable(engine::Node& root, const QString& sceneName);

} // namespace games::boards
