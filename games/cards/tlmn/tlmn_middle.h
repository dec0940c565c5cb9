#pragma once

#include <algorithm>

#include "engine/object.h"

#include <QPointF>
#include <vector>

namespace engine {
class Node;
}

namespace games::cards {
class CardRegistry;
}

namespace games::cards::tlmn {

// The middle of the table: the last play, spread 65 apart round the centre, and under it the
// plays before, pushed 90 up. Its cards belong to the match's card registry.
class TableMiddle {
public:
    static constexpr double kStep = 65;
    static constexpr double kPushUp = 90;
    static constexpr double kPushSeconds = 0.25;
    static constexpr double kFlySeconds = 0.5;
    static constexpr double kCardScale = 0.75;
    // Another seat's card leaves its face-down hand a third larger than a card of the middle
    // and settles to the middle's size on landing. Our cards of the middle are hand cards
    // drawn at kCardScale, so both sizes count from that.
    static constexpr double kSeatStartScale = 1.3333;
    static constexpr double kSettleSeconds = 0.05;
    // The pivot a card of the middle settles to: ours are placed by their centres, like the
    // own played cards, so a play looks the same whoever made it.
    static constexpr double kRestPivot = 0.5;

    TableMiddle(engine::Node* last, engine::Node* older, engine::Node* flash, CardRegistry& cards);

    // Where card k of a play of n lands: (65 k - 65 n / 2, 0).
    static QPointF target(int k, int n) { return {kStep * k - kStep * n / 2.0, 0}; }
    // The middle of a play of n, between its first and last card: where the flash lights.
    static double playCentre(int n) { return (target(0, n).x() + target(std::max(n, 1) - 1, n).x()) / 2; }

    // The last play goes up among the earlier ones; the first step of every new play.
    void pushUp();
    // The own cards, already out of the hand, fly into the middle as the new last play.
    void playFromHand(const std::vector<engine::Node*>& cards);
    // Another seat's play flies in from `fromWorld`, its pivot easing from `fromPivot` (the
    // face-down hand's) to (0, 0) on the way; bad ids are skipped.
    void playFromSeat(const std::vector<int>& ids, QPointF fromWorld, QPointF fromPivot);
    // The full state's last play, laid at once.
    void lay(const std::vector<int>& ids);
    // Every card of both layers destroyed.
    void clear();

    std::vector<int> lastPlay() const;
    int olderCount() const;

private:
    void land(engine::Node* card, int k, int n);
    void lightFlash(double centreX);

    engine::Weak<engine::Node> m_last;
    engine::Weak<engine::Node> m_older;
    engine::Weak<engine::Node> m_flash;
    CardRegistry& m_cards;
    std::vector<engine::Weak<engine::Node>> m_lastCards;
    std::vector<engine::Weak<engine::Node>> m_olderCards;
};

} // namespace games::cards::tlmn
