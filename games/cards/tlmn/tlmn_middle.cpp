/*
 * Shows the plays in the middle of the table as two groups of card nodes, the latest play and the
 * older ones. A new play first shifts the latest group into the older one, then flies its own
 * cards in, and the first card to settle triggers the flash and the drop sound. Both groups hold
 * weak references, so a node may vanish between steps and is checked before each use.
 */
#include "games/cards/tlmn/tlmn_middle.h"

#include "core/services/sound_manager.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_motion.h"
#include "games/cards/common/card_node.h"
#include "games/cards/common/card_registry.h"

#include <QRandomGenerator>

namespace games::cards::tlmn {

namespace {
double tilt()
{
    // The upper bound is exclusive, so the tilt is a whole number from -10 to 9.
    return QRandomGenerator::global()->bounded(-10, 10);
}
} // namespace

TableMiddle::TableMiddle(engine::Node* last, engine::Node* older, engine::Node* flash, CardRegistry& cards)
    : m_last(last), m_older(older), m_flash(flash), m_cards(cards)
{
}

// Moves just the latest play; cards already in the older group keep their place, so a play is
// shifted once. Without the older node nothing moves and the cards stay listed as the latest play.
void TableMiddle::pushUp()
{
    engine::Node* older = m_older.get();
    if (!older)
        return;
    for (const engine::Weak<engine::Node>& weak : m_lastCards) {
        engine::Node* card = weak.get();
        if (!card)
            continue;
        // Ends a flight still under way, which would otherwise compete with the slide up.
        engine::tween::kill(card, true);
        card->setParent(older, true);
        // The position is read after the change of parent, so the shift is in the older group's
        // coordinates.
        motion::slideTo(card, card->position() + QPointF(0, kPushUp), kPushSeconds);
        m_olderCards.push_back(weak);
    }
    m_lastCards.clear();
}

void TableMiddle::playFromHand(const std::vector<engine::Node*>& cards)
{
    // Must run before land() adds the new cards to the latest list, or they would be pushed up
    // too.
    pushUp();
    const int n = int(cards.size());
    for (int k = 0; k < n; ++k) {
        engine::Node* card = cards[std::size_t(k)];
        // A skipped card still counts in k and n, so its place stays open: with the second of
        // three null, the others land at places 0 and 2.
        if (!card || !m_last)
            continue;
        card->setParent(m_last.get(), true);
        land(card, k, n);
    }
}

void TableMiddle::playFromSeat(const std::vector<int>& ids, QPointF fromWorld, QPointF fromPivot)
{
    pushUp();
    engine::Node* last = m_last.get();
    // Filtered before counting, so unlike a play from the hand, dropped ids leave no gap in the
    // row.
    const std::vector<int> kept = cardIdsOnly(ids);
    const int n = int(kept.size());
    for (int k = 0; last && k < n; ++k) {
        engine::Node* card = m_cards.make(last, kept[std::size_t(k)], CardSide::Face);
        card->setScale(kCardScale * kSeatStartScale);
        card->setRotation(tilt());
        card->setPivot(fromPivot);
        card->setWorldPosition(fromWorld);
        m_lastCards.emplace_back(card);
        engine::Weak<engine::Node> weak(card);
        // The pivot moves from the seat's to the resting one over the same time as the flight;
        // halfway through, it is midway between the two.
        engine::tween::value(card, 0, 1, kFlySeconds, [weak, fromPivot](double t) {
            if (engine::Node* c = weak.get())
                c->setPivot(fromPivot + (QPointF(kRestPivot, kRestPivot) - fromPivot) * t);
        });
        const QPointF to = target(k, n);
        motion::slideTo(card, to, kFlySeconds, [this, weak, k, n, alive = m_last] {
            engine::Node* c = weak.get();
            // The card or the middle's node may be gone by the time the flight ends; the members
            // reached through this are used only after both checks.
            if (!c || !alive)
                return;
            engine::tween::scale(c, kCardScale, kSettleSeconds);
            // One card speaks for the whole play, so five cards give one flash and one sound,
            // centred on all five.
            if (k == 0)
                lightFlash(playCentre(n));
        });
    }
}

// Places cards at rest at once, with no flight, flash or sound. It neither pushes up nor clears
// what lies there, so a second call adds to the same group.
void TableMiddle::lay(const std::vector<int>& ids)
{
    engine::Node* last = m_last.get();
    const std::vector<int> kept = cardIdsOnly(ids);
    const int n = int(kept.size());
    for (int k = 0; last && k < n; ++k) {
        engine::Node* card = m_cards.make(last, kept[std::size_t(k)], CardSide::Face);
        card->setPosition(target(k, n));
        card->setRotation(tilt());
        card->setScale(kCardScale);
        m_lastCards.emplace_back(card);
    }
}

void TableMiddle::land(engine::Node* card, int k, int n)
{
    // From here clear() destroys the card through the registry, like those made for other seats.
    m_lastCards.emplace_back(card);
    engine::tween::rotate(card, tilt(), kFlySeconds);
    // The card flies at its hand size and shrinks to the middle's only once it is there.
    engine::Weak<engine::Node> weak(card);
    motion::slideTo(card, target(k, n), kFlySeconds, [this, weak, k, n, alive = m_last] {
        engine::Node* c = weak.get();
        if (!c || !alive)
            return;
        engine::tween::scale(c, kCardScale, kSettleSeconds);
        if (k == 0)
            lightFlash(playCentre(n));
    });
}

void TableMiddle::lightFlash(double centreX)
{
    engine::Node* flash = m_flash.get();
    if (!flash)
        return;
    // A fade left from the previous play would keep lowering the opacity that is reset below.
    engine::tween::kill(flash);
    flash->setPosition(centreX, flash->position().y());
    flash->setOpacity(1);
    flash->setActive(true);
    services::SoundManager::instance().PlayUISound(QStringLiteral("card_drop"));
    engine::Weak<engine::Node> weak(flash);
    // Ease-in quintic: the flash holds, then goes out at the end.
    engine::tween::value(flash, 0, 1, kFlySeconds, [weak](double t) {
        // With t running linearly, opacity is about 0.97 at t = 0.5 and 0.41 at t = 0.9.
        if (engine::Node* f = weak.get())
            f->setOpacity(1 - t * t * t * t * t);
    }).ease(engine::Ease::Linear).onComplete([weak] {
        if (engine::Node* f = weak.get()) {
            f->setActive(false);
            // Restored while inactive, so the next use starts from a full, untinted picture.
            f->setOpacity(1);
            f->setColor(Qt::white);
        }
    });
}

void TableMiddle::clear()
{
    for (auto* list : {&m_olderCards, &m_lastCards}) {
        for (const engine::Weak<engine::Node>& card : *list)
            if (engine::Node* node = card.get())
                m_cards.destroy(node);
        list->clear();
    }
}

// The ids are read back from the pictures, as the list stores nodes only. Nodes already being
// destroyed are skipped even though their weak references may still resolve.
std::vector<int> TableMiddle::lastPlay() const
{
    std::vector<int> ids;
    for (const engine::Weak<engine::Node>& card : m_lastCards)
        if (engine::Node* node = card.get(); node && !node->isDestroying())
            ids.push_back(cardOfPicture(cardPicture(node)));
    return ids;
}

int TableMiddle::olderCount() const
{
    int n = 0;
    for (const engine::Weak<engine::Node>& card : m_olderCards)
        if (engine::Node* node = card.get(); node && !node->isDestroying())
            ++n;
    return n;
}

} // namespace games::cards::tlmn
