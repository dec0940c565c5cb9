#pragma once

#include <QString>

namespace engine {
class Button;
class Layout;
class Text;
} // namespace engine

namespace games::boards::popup {

// The anchored place of a popup slid out of sight, above the screen's upper edge.
inline constexpr double kHiddenY = 960;

// A popup's body, hidden and out of sight, with its title at the top; the shell's floating
// buttons step aside while it is up.
engine::Layout addPanel(engine::Layout& parent, const QString& name, double width, double height, const QString& title);
// A label and its value on one line, the value's text returned.
engine::Text* addValueLine(engine::Layout& parent, const QString& name, const QString& label, double x, double y,
                           double width);
// The round close button in the panel's upper right corner.
engine::Button* addClose(engine::Layout& panel, double width, double height);

} // namespace games::boards::popup
