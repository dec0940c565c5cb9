/*
 * Shows text with tappable links by handing the marked-up text and link spans to a LinkLayout,
 * which does both the drawing and the hit-testing. A click is turned from world to local
 * coordinates, looked up in the layout, and raised as the link's address.
 */
#include "core/ui/link_label.h"

#include "core/ui/ui_log.h"
#include "engine/node.h"

namespace ui {

LinkUGUIText::LinkUGUIText(const QString& text, int fontSize)
{
    m_layout.setFontSize(fontSize);
    SetText(text);
}

void LinkUGUIText::SetText(const QString& text)
{
    MarkedLinks marked = markUpLinks(text);
    m_text = text;
    m_markup = std::move(marked.markup);
    // Copied before the move below empties the list; linkAt uses this copy to turn the layout's
    // index into an address.
    m_links = marked.links;
    m_layout.setContent(m_markup, std::move(marked.links));
    markChanged();
}

QRectF LinkUGUIText::drawingRect() const
{
    const QRectF r = node()->rect(); // y-up
    // The layout works y-down, so the upper edge is negated to become the top: a rect from y 10 to
    // 50 gets top -50 and height 40. linkAt flips its point the same way.
    return {r.left(), -(r.top() + r.height()), r.width(), r.height()};
}

QString LinkUGUIText::linkAt(QPointF world) const
{
    if (!node())
        return {};
    const QPointF local = node()->worldToLocal(world);
    const int at = m_layout.linkAt(QPointF(local.x(), -local.y()), drawingRect());
    return at >= 0 && at < int(m_links.size()) ? m_links[size_t(at)].address : QString();
}

void LinkUGUIText::onPointerClick(const engine::PointerEvent& event)
{
    qCDebug(lcUi).noquote() << " ================ Link text clicked ================== !!!";
    const QString id = linkAt(event.position);
    if (id.isEmpty())
        return;
    qCDebug(lcUi).noquote() << " Link = " + id;
    m_onClicked.raise(id);
}

void LinkUGUIText::paint(QPainter& painter, const engine::PaintContext& context)
{
    m_layout.paint(painter, context.rect, finalColor(context));
}

} // namespace ui
