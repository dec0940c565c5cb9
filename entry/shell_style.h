#pragma once

#include "engine/layout.h"

#include <QColor>
#include <QString>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace entry {

// The shell's look, shared by every panel of the overlay so that they read as one program.
namespace style {

inline const QColor kPanel{24, 38, 72};
inline const QColor kTitle{240, 200, 80};
inline const QColor kBody{235, 240, 250};
inline const QColor kOkButton{46, 150, 84};
inline const QColor kCancelButton{150, 60, 60};
inline const QColor kDim{0, 0, 0, 170};
// A form's error label before it fades.
inline const QColor kErrorLabel{255, 110, 100};

constexpr double kButtonWidth = 220;
constexpr double kButtonHeight = 70;

// A rounded button with a caption, centred at (x, y) of its parent.
engine::Button* addButton(engine::Layout& parent, const QString& name, const QString& caption, double x, double y,
                          const QColor& color, double width = kButtonWidth);
// A wrapped text area for texts from the server or a player: drawn literally, never as markup.
engine::Text* addBodyText(engine::Layout& parent, double y, double width, double height,
                          int alignment = Qt::AlignCenter, int fontSize = 28);
// A hidden panel of the given size with a title near its top edge.
engine::Layout addTitledPanel(engine::Layout& parent, const QString& name, double width, double height,
                              const QString& title);

} // namespace style

} // namespace entry
