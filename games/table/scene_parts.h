#pragma once

// Small pieces every table scene builds the same way: its hidden action buttons and the
// start count-down's text.
//
//   w.buttons = table::addActionButtons(s, std::array<table::ActionButton, 2>{{
//       {QStringLiteral("Hit"), QStringLiteral("Rút bài"), QPointF(620, -410), entry::style::kOkButton, 200}, ...}});
#include "entry/shell_style.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <array>
#include <cstddef>

namespace engine {
class Layout;
class Node;
class Text;
} // namespace engine

namespace games::table {

// One of a table's action buttons, shown only while its action may be taken.
struct ActionButton {
    QString name;
    QString caption;
    QPointF at;
    QColor colour;
    double width = entry::style::kButtonWidth;
};

// The button, hidden; gives its node.
engine::Node* addActionButton(engine::Layout& screen, const ActionButton& button);

template <std::size_t N>
std::array<engine::Node*, N> addActionButtons(engine::Layout& screen, const std::array<ActionButton, N>& buttons)
{
    std::array<engine::Node*, N> nodes{};
    for (std::size_t i = 0; i < N; ++i)
        nodes[i] = addActionButton(screen, buttons[i]);
    return nodes;
}

// "Countdown": the large bold seconds before a match, hidden, centred at height `y`.
engine::Text* addCountdownText(engine::Layout& screen, double y);

} // namespace games::table
