/*
 * Shows a text box for each seat and one banner that drops in and hides itself. Seat numbers index
 * the boxes directly, and a number out of range is ignored. Boxes, texts and banner are held
 * weakly, so each use first checks that the widget still exists.
 */
#include "games/cards/common/point_texts.h"

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/text.h"

namespace games::cards {

PointTexts::PointTexts(std::vector<Box> boxes, engine::Text* banner)
    : m_boxes(std::move(boxes)), m_banner(banner)
{
}

void PointTexts::show(int seat, const QString& text, const table::TextLook& look)
{
    if (seat < 0 || seat >= int(m_boxes.size()))
        return;
    // An empty text hides the box and wipes the old words, so textAt returns nothing; hide() alone
    // keeps them.
    if (text.isEmpty()) {
        hide(seat);
        if (engine::Text* t = m_boxes[std::size_t(seat)].text.get())
            t->setText(QString());
        return;
    }
    const Box& b = m_boxes[std::size_t(seat)];
    if (engine::Text* t = b.text.get()) {
        look.applyTo(t);
        t->setText(text);
    }
    if (engine::Node* box = b.box.get())
        box->setActive(true);
}

void PointTexts::hide(int seat)
{
    if (seat < 0 || seat >= int(m_boxes.size()))
        return;
    if (engine::Node* box = m_boxes[std::size_t(seat)].box.get())
        box->setActive(false);
}

void PointTexts::hideAll()
{
    for (int seat = 0; seat < int(m_boxes.size()); ++seat)
        hide(seat);
    if (engine::Text* b = m_banner.get()) {
        // Stops the banner's scaling before it is hidden, so no animation goes on behind it.
        engine::tween::kill(b->node());
        b->node()->setActive(false);
    }
}

void PointTexts::banner(const QString& text, const table::TextLook& look)
{
    engine::Text* b = m_banner.get();
    if (!b)
        return;
    engine::Node* node = b->node();
    // Without this, the completion of an earlier banner's tween could hide the new one too soon.
    engine::tween::kill(node);
    look.applyTo(b);
    b->setText(text);
    node->setScale(kBannerScale);
    node->setActive(true);
    // The node may be destroyed before the tween completes, so the callback holds it weakly.
    engine::Weak<engine::Node> weak(node);
    engine::tween::scale(node, 1.0, kBannerSeconds).ease(engine::Ease::OutBounce).onComplete([weak] {
        if (engine::Node* n = weak.get())
            n->setActive(false);
    });
}

QString PointTexts::textAt(int seat) const
{
    if (seat < 0 || seat >= int(m_boxes.size()))
        return {};
    const engine::Text* t = m_boxes[std::size_t(seat)].text.get();
    return t ? t->text() : QString();
}

bool PointTexts::shown(int seat) const
{
    if (seat < 0 || seat >= int(m_boxes.size()))
        return false;
    const engine::Node* box = m_boxes[std::size_t(seat)].box.get();
    // Reads the box's own flag; a hidden parent does not count.
    return box && box->activeSelf();
}

bool PointTexts::bannerShown() const
{
    const engine::Text* b = m_banner.get();
    return b && b->node()->activeSelf();
}

} // namespace games::cards
