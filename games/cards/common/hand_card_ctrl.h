#pragma once

// The touch behaviour of one card of the own hand, shared by the card tables (Tiến lên's and
// Mậu binh's hand cards are this component). It turns pointer events into calls on its
// HandCardHost: press -> addCardPrepare(0), a drag over another card -> addCardPrepare(1) on that
// card, leaving it -> removeCardPrepare, release after a drag -> swapPrepareCard (once per
// drag), a tap -> tap. While dragged, the card floats in the drag layer (its grandparent unless
// set) and follows the pointer; the engine has no pointer enter/exit, so the dragged card finds
// the hand card under the pointer itself and calls pointerEnter/pointerExit on it.
//
//   auto* ctrl = card->addComponent<HandCardCtrl>(host);   // HandRow does this for its cards
//   ctrl->setDragLayer(boardRoot);                           // Mậu binh: above its bands
//   if (ctrl->raised()) ...                                  // the one truth of raised
#include "engine/component.h"
#include "engine/input.h"
#include "engine/object.h"

#include <QPointF>
#include <optional>

namespace engine {
class Node;
}

namespace games::cards {

struct PreparedCard;
class HandCardCtrl;

// Raised cards sit kRaisedHeight above the row; a card counts as raised by its place when its
// vertical position is strictly between the two bounds.
inline constexpr double kRaisedHeight = 65;
inline constexpr double kRaisedMin = 50;
inline constexpr double kRaisedMax = 80;
constexpr bool isRaisedHeight(double y) { return y > kRaisedMin && y < kRaisedMax; }

// What a table implements to take its hand cards' gestures.
class HandCardHost {
public:
    virtual ~HandCardHost() = default;
    virtual bool isDragging() const = 0;
    virtual void setDragging(bool on) = 0;
    // False refuses new presses (no drag running is the least; a dealing hand refuses too).
    virtual bool acceptsTouch() const { return !isDragging(); }
    virtual void addCardPrepare(int order, const PreparedCard& card) = 0;
    virtual void removeCardPrepare(const engine::Node* card) = 0;
    virtual void swapPrepareCard() = 0;
    virtual void tap(HandCardCtrl& card) = 0;
};

class HandCardCtrl : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerClickHandler,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
public:
    explicit HandCardCtrl(HandCardHost* host) : m_host(host) {}

    HandCardHost* host() const { return m_host; }
    // A host going away detaches its cards first; a card with no host ignores everything.
    void setHost(HandCardHost* host) { m_host = host; }
    // The layer a dragged card floats in; null: the card's grandparent.
    void setDragLayer(engine::Node* layer);
    // Where the card stands from the pointer while dragged (its world position = pointer -
    // offset); unset: where it was grabbed.
    void setDragOffset(QPointF offset) { m_dragOffset = offset; }

    bool raised() const { return m_raised; }
    // Moves the card to kRaisedHeight or 0 (its horizontal place kept) and marks it.
    void setRaised(bool raised);
    bool pressed() const { return m_pressed; }
    bool dragged() const { return m_dragged; }

    // The drag of another card came over this card, or left it.
    void pointerEnter();
    void pointerExit();
    // Ends this card's touch as a release would (a drag ends and its swap runs).
    void endProcess();

    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override;
    void onPointerClick(const engine::PointerEvent&) override;
    void onBeginDrag(const engine::PointerEvent&) override;
    void onDrag(const engine::PointerEvent&) override;
    void onEndDrag(const engine::PointerEvent&) override;

protected:
    void onDestroy() override;

private:
    void showBorder(bool on) const;
    void setCatchesPointer(bool on) const;
    void hoverAt(QPointF world);

    HandCardHost* m_host = nullptr;
    engine::Weak<engine::Node> m_dragLayer;
    std::optional<QPointF> m_dragOffset;
    QPointF m_grab;
    engine::Weak<HandCardCtrl> m_hover;
    bool m_raised = false;
    bool m_pressed = false;
    bool m_clickArmed = false; // the press was taken, so its click may tap
    bool m_dragged = false;
};

} // namespace games::cards
