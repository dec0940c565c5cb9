#pragma once

#include "engine/component.h"

#include <QString>
#include <cstdint>

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace games {

// What a seat shows of a player of the card board.
struct SeatPlayer {
    std::int64_t userId = 0;
    std::int64_t balance = 0;
    int seatIndex = -1; // 0: the local player's own seat
    QString name;
    bool owner = false;
};

// Fills one player's seat widgets. One per scene: a second one created while the first lives
// removes itself.
class PlayerManager : public engine::Component {
public:
    static constexpr int kNameLength = 10;

    static PlayerManager* instance();

    // The avatar picture named after the low 32 bits of the id, read unsigned, so no id gives
    // a negative number.
    static QString avatarReference(std::int64_t userId);
    // Separators on the own seat, the short form elsewhere.
    static QString balanceText(const SeatPlayer& player);

    void setInfo(const SeatPlayer& player, engine::Image* avatar, engine::Node* marker, engine::Text* balance,
                 engine::Text* name, engine::Node* ownerMark, bool loader);
    void setTurn() {}

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace games
