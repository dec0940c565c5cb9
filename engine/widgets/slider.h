#pragma once

#include "engine/event.h"
#include "engine/graphic.h"
#include "engine/input.h"

#include <QColor>
#include <functional>

namespace engine {

// A horizontal value picker. Pressing or dragging sets the value under the pointer. With no
// fill or handle node given it draws its own track, fill and round handle in its rect;
// otherwise it moves those nodes by their anchors in their parent, and draws nothing.
class Slider : public Cloneable<Slider, Graphic>,
               public PointerDownHandler,
               public PointerUpHandler,
               public BeginDragHandler,
               public DragHandler {
public:
    double minValue() const { return m_min; }
    double maxValue() const { return m_max; }
    // Not-a-number or infinite limits are ignored; reversed ones are swapped.
    void setRange(double min, double max);
    double value() const { return m_value; }
    // Clamped into the range (and rounded with whole numbers); not-a-number is ignored.
    void setValue(double value, bool notify = true);
    double normalizedValue() const;
    void setNormalizedValue(double t, bool notify = true);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void setWholeNumbers(bool on);
    void addOnValueChanged(std::function<void(double)> callback) { m_onValueChanged.subscribe(std::move(callback)); }
    void clearOnValueChanged() { m_onValueChanged.clear(); }

    bool interactable() const { return m_interactable; }
    void setInteractable(bool on)
    {
        m_interactable = on;
        markChanged();
    }
    bool isDragging() const { return m_dragging; }

    Node* fillNode() const { return m_fill.get(); }
    void setFillNode(Node* node);
    Node* handleNode() const { return m_handle.get(); }
    void setHandleNode(Node* node);
    void setColors(const QColor& track, const QColor& fill, const QColor& handle);

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void remapReferences(const CloneMap& map) override;
    void paint(QPainter& painter, const PaintContext& context) override;

protected:
    void awake() override { placeNodes(); }

private:
    double constrain(double value) const;
    void setFromPointer(QPointF world);
    void placeNodes();
    bool drawsItself() const { return !m_fill && !m_handle; }

    double m_min = 0;
    double m_max = 1;
    double m_value = 0;
    bool m_wholeNumbers = false;
    bool m_interactable = true;
    bool m_dragging = false;
    Weak<Node> m_fill;
    Weak<Node> m_handle;
    QColor m_trackColor{55, 58, 70};
    QColor m_fillColor{70, 160, 245};
    QColor m_handleColor{245, 245, 245};
    Event<double> m_onValueChanged;
};

} // namespace engine
