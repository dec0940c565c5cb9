#pragma once

#include <QString>

namespace engine {
class Text;
}

namespace ui {

// A text kept on one line of its node's width, for the places a second line would land on the
// next part. Both turn the text's wrapping off.

// A number: drawn at `fontSize`, or smaller as far as `smallest` when it is too wide for that;
// past that it runs on, since a cut number would read as another.
void setShrunkToWidth(engine::Text& text, const QString& value, int fontSize, int smallest);
// Words: cut at the end with "..." when they are too wide.
void setCutToWidth(engine::Text& text, const QString& value);

} // namespace ui
