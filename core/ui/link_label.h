#pragma once

#include "core/ui/link_layout.h"
#include "core/ui/link_markup.h"
#include "engine/event.h"
#include "engine/graphic.h"
#include "engine/input.h"

#include <QString>
#include <vector>

namespace ui {

// A label whose web addresses are blue, underlined links in italics. A tap on a link runs
// `onClicked` with the link's id (the address as written); a tap elsewhere does nothing.
// The text is untrusted: everything but the links is shown exactly as it came.
class LinkUGUIText : public engine::Cloneable<LinkUGUIText, engine::Graphic>, public engine::PointerClickHandler {
public:
    LinkUGUIText() = default;
    explicit LinkUGUIText(const QString& text, int fontSize = 24);

    // Marks up the links and shows the text; hit-testing works at once, in the same frame.
    void SetText(const QString& text);
    const QString& text() const { return m_text; }
    const QString& markup() const { return m_markup; }
    const std::vector<LinkSpan>& links() const { return m_links; }

    void setFontSize(int pixels) { m_layout.setFontSize(pixels); markChanged(); }
    void setAlignment(int alignment) { m_layout.setAlignment(alignment); markChanged(); }

    // The id of the link under a world point, or empty.
    QString linkAt(QPointF world) const;

    engine::Event<const QString&>& onClicked() { return m_onClicked; }

    void onPointerClick(const engine::PointerEvent& event) override;
    void paint(QPainter& painter, const engine::PaintContext& context) override;
    QRectF paintBounds(const QRectF& rect) const override { return m_layout.paintBounds(rect); }

protected:
    void onDestroy() override { m_onClicked.clear(); }

private:
    QRectF drawingRect() const;

    QString m_text;
    QString m_markup;
    std::vector<LinkSpan> m_links;
    LinkLayout m_layout;
    engine::Event<const QString&> m_onClicked;
};

} // namespace ui
