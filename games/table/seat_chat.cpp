/*
 * Finds the seat of a message's sender through the board and plays the message on that seat's
 * widgets. An empty picture name selects the text bubble, anything else the emoticon, and then the
 * text is not used. Both end hidden by a later callback.
 */
#include "games/table/seat_chat.h"

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/markup.h"
#include "engine/widgets/text.h"
#include "games/table/seat_board.h"

namespace games::table {

void SeatChat::show(const QString& sender, const QString& text, const QString& picture)
{
    const SeatRecord* player = m_board.findByNick(sender);
    const auto seat = player ? m_board.seatOf(player->slotId) : std::nullopt;
    const SeatView* view = seat ? m_board.view(*seat) : nullptr;
    engine::Engine* eng = m_owner ? m_owner->engine() : nullptr;
    if (!view || !eng)
        return;
    if (picture.isEmpty()) {
        engine::Node* bubble = view->bubble.get();
        if (!bubble)
            return;
        if (engine::Text* label = view->bubbleText.get())
            label->setText(label->richText() ? engine::escapeMarkup(text) : text);
        // The delay set at the first message keeps running: a text replaced after 2 of the 3
        // seconds stays for 1 more.
        if (bubble->activeSelf())
            return;
        bubble->setActive(true);
        // The node may be gone when the delay ends, so the callback holds it weakly.
        engine::Weak<engine::Node> weak(bubble);
        eng->delay(m_owner, kBubbleSeconds, [weak] {
            if (engine::Node* b = weak.get())
                b->setActive(false);
        });
        return;
    }
    engine::Image* emoticon = view->emoticon.get();
    if (!emoticon)
        return;
    engine::Node* node = emoticon->node();
    emoticon->setSprite(picture);
    // The earlier growth is ended and the scale put back to 1.0, so that a repeated emoticon grows
    // from the same size.
    engine::tween::kill(node);
    node->setScale(1.0);
    node->setActive(true);
    engine::Weak<engine::Node> weak(node);
    engine::tween::scale(node, kEmoticonScale, kEmoticonSeconds).ease(engine::Ease::OutBounce).onComplete([weak] {
        if (engine::Node* n = weak.get()) {
            n->setActive(false);
            n->setScale(1.0);
        }
    });
}

} // namespace games::table
