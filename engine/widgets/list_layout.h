#pragma once

#include "engine/component.h"

#include <QMarginsF>

namespace engine {

// Stacks the node's active children top to bottom (vertical) or left to right (horizontal),
// with padding and spacing. Each child keeps its own length along the list, or takes it from
// the Text on it when asked (so lines of different heights stack). Across the list, children
// are stretched to the node's inner width (height) unless told otherwise. Optionally the node
// grows or shrinks to fit the list. Runs every late update, so a routine waiting for the end
// of the frame sees the final places; layoutNow() applies it at once.
class ListLayout : public Cloneable<ListLayout> {
public:
    enum class Direction { Vertical, Horizontal };

    explicit ListLayout(Direction direction = Direction::Vertical) : m_direction(direction) {}

    Direction direction() const { return m_direction; }
    void setDirection(Direction d) { m_direction = d; }
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing) { m_spacing = spacing; }
    QMarginsF padding() const { return m_padding; }
    void setPadding(const QMarginsF& padding) { m_padding = padding; }
    bool fitToContent() const { return m_fit; }
    void setFitToContent(bool fit) { m_fit = fit; }
    bool expandChildren() const { return m_expand; }
    void setExpandChildren(bool expand) { m_expand = expand; }
    bool sizeFromText() const { return m_sizeFromText; }
    void setSizeFromText(bool on) { m_sizeFromText = on; }

    void layoutNow();
    // Padding, children and spacing along the list, as of the last layout.
    double contentLength() const { return m_contentLength; }

protected:
    void lateUpdate(double) override { layoutNow(); }

private:
    Direction m_direction;
    double m_spacing = 0;
    QMarginsF m_padding;
    bool m_fit = false;
    bool m_expand = true;
    bool m_sizeFromText = false;
    double m_contentLength = 0;
};

} // namespace engine
