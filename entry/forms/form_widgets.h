#pragma once

#include "engine/layout.h"

#include <QColor>
#include <QString>

namespace engine {
class Button;
class InputField;
class Text;
class Toggle;
} // namespace engine

// The few kinds of pieces the account panels are made of, in one look.
namespace entry::formwidgets {

extern const QColor kPanel;
extern const QColor kTitle;
extern const QColor kBody;
extern const QColor kGreen;
extern const QColor kBlue;
extern const QColor kRed;
extern const QColor kDim;

// A hidden panel of the given size, centred, with its title at the top.
engine::Layout addPanel(engine::Layout& parent, const QString& name, double w, double h, const QString& title);
engine::Button* addButton(engine::Layout& parent, const QString& name, const QString& caption, double x, double y,
                          double w, double h, const QColor& color);
// The round close button in a panel's top-right corner.
engine::Button* addCloseButton(engine::Layout& panel, double w, double h);
engine::InputField* addInput(engine::Layout& parent, const QString& name, const QString& placeholder, double y,
                             bool password);
// A hidden one-line error under an input, drawn literally.
engine::Text* addErrorLabel(engine::Layout& parent, const QString& name, const QString& text, double y);
engine::Toggle* addToggle(engine::Layout& parent, const QString& name, const QString& caption, double x, double y);

} // namespace entry::formwidgets
