#pragma once

// One of the 13 fixed card objects of the board controller's own hand. A tap raises the card
// from its resting row (y -88) to its raised row (y -38) or lowers it again; a card still
// moving between the rows ignores taps. A drag moves the card only once the finger has been
// held on it kHoldSeconds; when the drag ends the card lands lowered at the place it was
// dropped and the controller is told the move (BoardManager::changeCardInMyCardList).
#include "engine/component.h"
#include "engine/input.h"
#include "engine/tween.h"

#include <QPointF>
#include <cstdint>

namespace engine {
class Node;
}

namespace games::cards::tlmn {

class CardControl : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::PointerClickHandler,
                    public engine::BeginDragHandler,
                    public engine::DragHandler,
                    public engine::EndDragHandler {
public:
    static constexpr double kRestY = -88;
    static constexpr double kRaisedY = -38;
    static constexpr double kRowSeconds = 0.05;
    static constexpr double kHoldSeconds = 0.25;
    static constexpr double kDropSeconds = 0.2;

    // The card rests when strictly between these heights, and is raised when strictly between
    // the second pair; anywhere else it is on its way.
    static constexpr bool atRest(double y) { return y > -90 && y < -85; }
    static constexpr bool atRaised(double y) { return y > -40 && y < -35; }

    bool realSelected() const { return m_realSelected; }
    void setRealSelected(bool on) { m_realSelected = on; }
    bool pressed() const { return m_pressed; }
    bool dragEnabled() const { return m_dragEnabled; }
    bool dragging() const { return m_inDrag; }
    int startIndex() const { return m_startIndex; }

    // The tap: toggles between the rows (nothing while the card moves).
    void onClickMe();
    // To the raised row in kRowSeconds, marked raised when it arrives.
    void pushCardUp();
    // Stops its moves along and between the rows where they are.
    void stopMoves();
    // Slides the card to `x` in the row, its height kept (at once for no time).
    void slideX(double x, double seconds);
    // Ends a running drag where the card is, without telling the controller (the hand was
    // redrawn under it).
    void cancelDrag();

    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override;
    void onPointerClick(const engine::PointerEvent&) override;
    void onBeginDrag(const engine::PointerEvent&) override;
    void onDrag(const engine::PointerEvent&) override;
    void onEndDrag(const engine::PointerEvent&) override;

protected:
    void update(double dt) override;
    void onDestroy() override;

private:
    void showBorder(bool on) const;
    void moveToRow(double y);
    // The place among the hand's shown cards that the card's x falls at.
    int dropPlace() const;
    void afterDrop(bool moved, int to);

    engine::Node* m_homeParent = nullptr;
    QPointF m_dragOffset;
    int m_startIndex = -1;
    bool m_realSelected = false;
    bool m_dragged = false;
    bool m_dragEnabled = false;
    double m_holdTime = 0;
    bool m_pressed = false;
    bool m_inDrag = false;
    bool m_dragThisPress = false;
    std::uint64_t m_dropDelay = 0;
    // The moves between the rows and along the row run apart, so neither undoes the other.
    engine::Tween m_yTween;
    engine::Tween m_xTween;
};

} // namespace games::cards::tlmn
