#pragma once

#include <QColor>
#include <QString>

namespace engine {
class Text;
}

namespace entry {

// How a form shows one error: the label comes back at full opacity in `color` (with `text`
// when one is given), then fades out over two seconds and hides. A second error on the same
// fade identifier restarts the fade from full opacity.
void showFormError(engine::Text* label, const QString& fadeId, const QColor& color, const QString& text = {});

constexpr double kFormErrorFadeSeconds = 2.0;

} // namespace entry
