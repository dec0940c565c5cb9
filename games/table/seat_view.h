#pragma once

#include "engine/object.h"
#include "games/table/table_frames.h"

#include <QString>

namespace engine {
class Component;
class Image;
class Node;
class Text;
} // namespace engine

namespace games::table {

// The widgets of one seat, any of which a table may leave out. Names and chat are untrusted
// and drawn as plain text.
struct SeatView {
    engine::Weak<engine::Node> panel; // shown while a player sits
    engine::Weak<engine::Image> avatar;
    engine::Weak<engine::Text> name;
    engine::Weak<engine::Text> balance;
    engine::Weak<engine::Node> ownerMark;
    engine::Weak<engine::Node> bubble;
    engine::Weak<engine::Text> bubbleText;
    engine::Weak<engine::Image> emoticon;
    engine::Weak<engine::Image> ring; // the turn clock, a filled picture
    engine::Weak<engine::Text> grade;
    engine::Weak<engine::Text> money;

    // Put before the balance when a player is drawn (not on a later balance change).
    QString balanceLead;

    static constexpr int kNameLength = 10;

    // The player's avatar (loaded on `loader`), name cut to kNameLength with "...", balance and owner mark.
    void showPlayer(const SeatRecord& player, bool ownSeat, engine::Component* loader) const;
    // An empty seat: the `emptyAvatar` picture, nothing else.
    void showEmpty(const QString& emptyAvatar) const;
    void showBalance(std::int64_t balance, bool ownSeat) const;
    void showOwner(bool owner) const;
    // Grade and money texts emptied and hidden.
    void clearResult() const;
};

// Own seat: grouped in full; other seats: the short form with a blank before the unit.
QString seatBalanceText(std::int64_t balance, bool ownSeat);

} // namespace games::table
