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
    return QRandomGenerator::global()->bounded(-10, 10);
}
} // namespace

TableMiddle::TableMiddle(engine::Node* last, engine::Node* older, engine::Node* flash, CardRegistry& cards)
    : m_last(last), m_older(older), m_flash(flash), m_cards(cards)
{
}

void TableMiddle::pushUp()
{
    engine::Node* older = m_older.get();
    if (!older)
        return;
    for (const engine::Weak<engine::Node>& weak : m_lastCards) {
        engine::Node* card = weak.get();
        if (!card)
            continue;
        engine::tween::kill(card, true);
        card->setParent(older, true);
        motion::slideTo(card, card->position() + QPointF(0, kPushUp), kPushSeconds);
        m_olderCards.push_back(weak);
    }
    m_lastCards.clear();
}

void TableMiddle::playFromHand(const std::vector<engine::Node*>& cards)
{
    pushUp();
    const int n = int(cards.size());
    for (int k = 0; k < n; ++k) {
        engine::Node* card = cards[std::size_t(k)];
        if (!card || !m_last)
            continue;
        card->setParent(m_last.get(), true);
        land(card, k, n);
    }
}

void TableMiddle::playFromSeat(const std::vector<int>& ids, QPointF fromWorld)
{
    pushUp();
    engine::Node* last = m_last.get();
    std::vector<int> kept;
    for (int id : ids)
        if (isCardId(id))
            kept.push_back(id);
    const int n = int(kept.size());
    for (int k = 0; last && k < n; ++k) {
        engine::Node* card = m_cards.make(last, kept[std::size_t(k)], CardSide::Face);
        card->setWorldPosition(fromWorld);
        land(card, k, n);
    }
}

void TableMiddle::lay(const std::vector<int>& ids)
{
    engine::Node* last = m_last.get();
    std::vector<int> kept;
    for (int id : ids)
        if (isCardId(id))
            kept.push_back(id);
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
    m_lastCards.emplace_back(card);
    const QPointF to = target(k, n);
    engine::tween::rotate(card, tilt(), kFlySeconds);
    engine::tween::scale(card, kCardScale, kFlySeconds);
    if (k == 0)
        motion::slideTo(card, to, kFlySeconds, [this, alive = m_last] {
            if (alive)
                lightFlash();
        });
    else
        motion::slideTo(card, to, kFlySeconds);
}

void TableMiddle::lightFlash()
{
    engine::Node* flash = m_flash.get();
    if (!flash)
        return;
    engine::tween::kill(flash);
    // Centred on the play.
    flash->setPosition(0, 0);
    flash->setOpacity(1);
    flash->setActive(true);
    services::SoundManager::instance().PlayUISound(QStringLiteral("card_drop"));
    engine::Weak<engine::Node> weak(flash);
    engine::tween::fade(flash, 0, kFlySeconds).ease(engine::Ease::InQuart).onComplete([weak] {
        if (engine::Node* f = weak.get()) {
            f->setActive(false);
            f->setOpacity(1);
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
