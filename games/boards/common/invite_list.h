#pragma once

#include "engine/component.h"
#include "engine/object.h"

#include <QString>
#include <functional>

namespace engine {
class Node;
}
namespace protocol {
class InPacket;
}

namespace games::boards {

// The invite button of a row of a chess table's invitation list: a tap invites the row's
// player (the row's name) and the row goes 0.2 s later, so each player is invited once per
// opening of the list.
class ChessInvitePlayer : public engine::Cloneable<ChessInvitePlayer> {
public:
    static constexpr double kRowSeconds = 0.2;

    // The list binds each row it makes.
    std::function<void(const QString& userName)> chessTableControll;
    void chessInvitePlayer();

protected:
    void awake() override;
};

// The invitation list a chess table opens: the zone's players ("LIST_ZONE_PLAYER") once the
// popup has slid in, each with their chips and avatar, and "INVITE" for the one tapped.
// The template row holds "Name", "Chips", "Avatar/Picture" and an "Invite" button carrying a
// ChessInvitePlayer; its parent stacks the rows (a list layout).
class InviteList {
public:
    static constexpr double kSlideSeconds = 0.3;

    InviteList(engine::Component& table, engine::Node* popup, engine::Node* chessInviteElement);

    void chessOpenInvitePopup(bool show);
    void chessInvitePlayer(const QString& userName);
    bool shown() const;

private:
    void askPlayers();
    void onPlayers(protocol::InPacket& reply);

    engine::Component& m_table;
    engine::Weak<engine::Component> m_self;
    engine::Node* m_popup;
    engine::Node* m_template;
};

} // namespace games::boards
