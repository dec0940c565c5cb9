#pragma once

#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

#include <QColor>
#include <QString>
#include <functional>

namespace engine {

// A short way to write a panel's node tree on the reference screen:
//
//   Layout panel(root, "LoginPanel");
//   panel.size(800, 500).rect(QColor(20, 30, 60), 16).inside([](Layout& p) {
//       p.add("Title").pos(0, 200).size(600, 60).text("Đăng nhập", 36);
//       p.add("Close").pos(370, 220).size(60, 60).image("btn_close");
//   });
//
// Layouts hold no behaviour; a controller finds the nodes by name or keeps the pointers.
class Layout {
public:
    Layout(Node* parent, const QString& name);
    explicit Layout(Node* existing) : m_node(existing) {}

    Node* node() const { return m_node; }
    operator Node*() const { return m_node; } // NOLINT: reads naturally where a node is wanted

    Layout add(const QString& name) const { return Layout(m_node, name); }
    Layout& inside(const std::function<void(Layout&)>& build);

    Layout& pos(double x, double y);
    Layout& size(double w, double h);
    Layout& anchor(double x, double y);
    Layout& anchors(double minX, double minY, double maxX, double maxY);
    Layout& stretch(double inset = 0);
    Layout& pivot(double x, double y);
    Layout& scale(double s);
    Layout& rotation(double degrees);
    Layout& opacity(double o);
    Layout& tint(const QColor& c);
    Layout& active(bool on);
    Layout& clip(bool on = true);

    Layout& image(const QString& sprite, const QColor& color = Qt::white);
    Layout& rect(const QColor& color, double cornerRadius = 0);
    Layout& text(const QString& text, int fontSize = 24, const QColor& color = Qt::white,
                 int alignment = 0x0084 /* Qt::AlignCenter */);
    // Text from a player or the server: drawn literally, never as markup.
    Layout& plainText(const QString& text, int fontSize = 24, const QColor& color = Qt::white,
                      int alignment = 0x0084);

    template <class T, class... Args>
    T* component(Args&&... args)
    {
        return m_node->addComponent<T>(std::forward<Args>(args)...);
    }
    template <class T, class... Args>
    Layout& with(Args&&... args)
    {
        m_node->addComponent<T>(std::forward<Args>(args)...);
        return *this;
    }
    Layout& keep(Node*& out)
    {
        out = m_node;
        return *this;
    }

private:
    Node* m_node;
};

} // namespace engine
