#pragma once

#include <QColor>

namespace engine {
class Text;
}

namespace games::table {

// One of a table's fonts for result and point texts: size, weight and colour.
struct TextLook {
    int fontSize = 30;
    bool bold = false;
    QColor colour = Qt::white;
    void applyTo(engine::Text* text) const;
};

} // namespace games::table
