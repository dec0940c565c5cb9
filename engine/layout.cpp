/*
 * Each call forwards to one wrapped node and returns the same Layout, so calls chain and take
 * effect at once, in the order written. That order matters where one setting is computed from
 * another, as size is from the anchors. The Layout owns nothing; the parent node owns what is
 * created.
 */
#include "engine/layout.h"

namespace engine {

Layout::Layout(Node* parent, const QString& name) : m_node(parent->createChild(name)) {}

Layout& Layout::inside(const std::function<void(Layout&)>& build)
{
    build(*this);
    return *this;
}

Layout& Layout::pos(double x, double y)
{
    m_node->setPosition(x, y);
    return *this;
}

Layout& Layout::size(double w, double h)
{
    m_node->setSize(w, h);
    return *this;
}

Layout& Layout::anchor(double x, double y)
{
    m_node->setAnchor(QPointF(x, y));
    return *this;
}

Layout& Layout::anchors(double minX, double minY, double maxX, double maxY)
{
    // Spread anchors keep the size delta, so a size wanted in units has to be set after them.
    m_node->setAnchors(QPointF(minX, minY), QPointF(maxX, maxY));
    return *this;
}

Layout& Layout::stretch(double inset)
{
    m_node->stretchToParent();
    // The inset comes off both sides: 20 in a parent 800 wide gives a delta of -40 and a width of
    // 760. The margins are equal only with a centred pivot.
    m_node->setSizeDelta(QSizeF(-2 * inset, -2 * inset));
    return *this;
}

Layout& Layout::pivot(double x, double y)
{
    m_node->setPivot(QPointF(x, y));
    return *this;
}

Layout& Layout::scale(double s)
{
    m_node->setScale(s);
    return *this;
}

Layout& Layout::rotation(double degrees)
{
    m_node->setRotation(degrees);
    return *this;
}

Layout& Layout::opacity(double o)
{
    m_node->setOpacity(o);
    return *this;
}

Layout& Layout::tint(const QColor& c)
{
    m_node->setColor(c);
    return *this;
}

Layout& Layout::active(bool on)
{
    m_node->setActive(on);
    return *this;
}

Layout& Layout::clip(bool on)
{
    m_node->setClipChildren(on);
    return *this;
}

Layout& Layout::image(const QString& sprite, const QColor& color)
{
    m_node->addComponent<Image>(sprite)->setColor(color);
    return *this;
}

Layout& Layout::rect(const QColor& color, double cornerRadius)
{
    auto* img = m_node->addComponent<Image>();
    img->setColor(color);
    img->setCornerRadius(cornerRadius);
    return *this;
}

Layout& Layout::text(const QString& text, int fontSize, const QColor& color, int alignment)
{
    auto* t = m_node->addComponent<Text>(text, fontSize);
    t->setColor(color);
    t->setAlignment(alignment);
    return *this;
}

Layout& Layout::plainText(const QString& text, int fontSize, const QColor& color, int alignment)
{
    // The parameter hides the method of the same name, hence this->.
    this->text(text, fontSize, color, alignment);
    m_node->getComponent<Text>()->setRichText(false);
    return *this;
}

} // namespace engine
