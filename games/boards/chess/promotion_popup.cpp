/*
 * Builds the promotion picker once, hidden, and reuses it for either side. The constructor hangs a
 * dimmed layer with four round buttons under the given screen and keeps weak handles to them.
 * open() recolours the buttons, raises the layer and slides it in; a click hands the chosen code
 * to the board, and close() slides the layer away. Both calls look the nodes up through the weak
 * handles first, so they do nothing once the nodes are gone.
 */
#include "games/boards/chess/promotion_popup.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/boards/chess/chess_pieces.h"
#include "games/boards/chess/vua_board.h"
#include "games/boards/common/popup_pieces.h"
#include "games/boards/common/slide.h"

namespace games::boards::chess {

namespace {
const QColor kDim{0, 0, 0, 150};
const QColor kPanel{60, 40, 25};
const QColor kRedDisc{246, 238, 222};
const QColor kBlackDisc{52, 46, 40};
const QColor kRedInk{150, 30, 30};
const QColor kBlackInk{240, 220, 170};
constexpr double kChoiceSide = 110;
} // namespace

PromotionPopup::PromotionPopup(engine::Node& screen, VuaBoard& board)
{
    engine::Layout popup = engine::Layout(&screen).add("PromotionPopup");
    popup.stretch().rect(kDim).active(false);
    popup.node()->setPosition(QPointF(0, popup::kHiddenY));
    popup.component<engine::Button>()->setClickSound(QString()); // holds the table's clicks
    engine::Layout panel = popup.add("Panel");
    panel.size(4 * kChoiceSide + 100, kChoiceSide + 130).rect(kPanel, 18);
    panel.add("Title").pos(0, 70).size(4 * kChoiceSide + 60, 40).text(QStringLiteral("Chọn quân phong cấp"), 26);
    // The click handlers hold the board weakly: a click after the board is gone does nothing.
    engine::Weak<VuaBoard> weak(&board);
    for (int i = 0; i < int(kChoices.size()); ++i) {
        const rules::Kind kind = kChoices[std::size_t(i)];
        engine::Layout choice = panel.add(QStringLiteral("Choice%1").arg(i));
        // The centres lie 120 apart around the middle: -180, -60, 60 and 180 for i = 0 to 3.
        choice.pos((i - 1.5) * (kChoiceSide + 10), -25).size(kChoiceSide, kChoiceSide).rect(kRedDisc, kChoiceSide / 2);
        choice.add("Label").stretch(6).plainText(kindGlyph(kind), 60, kRedInk);
        const int code = rules::promotionCode(kind);
        choice.component<engine::Button>()->addOnClick([weak, code] {
            if (VuaBoard* b = weak.get())
                b->choosePromotion(code);
        });
        m_choices[std::size_t(i)] = choice.node();
    }
    m_popup = popup.node();
}

engine::Node* PromotionPopup::choice(int index) const
{
    // Null for an index out of range, and also for a button whose node no longer exists.
    return index >= 0 && index < int(m_choices.size()) ? m_choices[std::size_t(index)].get() : nullptr;
}

void PromotionPopup::open(rules::Side side)
{
    engine::Node* popup = m_popup.get();
    if (!popup)
        return;
    const bool red = side == rules::Side::Red;
    // The buttons were built in red's colours and keep those of the last opening, so disc and ink
    // are set again each time.
    for (const engine::Weak<engine::Node>& choice : m_choices) {
        engine::Node* node = choice.get();
        if (!node)
            continue;
        if (auto* image = node->getComponent<engine::Image>())
            image->setColor(red ? kRedDisc : kBlackDisc);
        if (engine::Node* label = node->findChild(u"Label"))
            if (auto* text = label->getComponent<engine::Text>())
                text->setColor(red ? kRedInk : kBlackInk);
    }
    popup->setActive(true);
    // Last among its siblings, so it lies over nodes added to the screen after it was built.
    popup->setAsLastSibling();
    slide::in(popup, kSlideSeconds);
}

void PromotionPopup::close()
{
    // An inactive popup is left alone, so close() without an open() plays no slide.
    if (engine::Node* popup = m_popup.get(); popup && popup->activeSelf())
        slide::out(popup, kSlideSeconds);
}

} // namespace games::boards::chess
