/*
 * Builds the panel's nodes and wires them into the lists that EnterGameControl reads by index. The
 * order within each list therefore matters.
 */
#include "lobby/entry_panel/layout.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/shell_style.h"
#include "lobby/entry_panel/control.h"

namespace lobby {

EnterGameControl* buildEntryPanel(engine::Node& parent)
{
    namespace style = entry::style;
    engine::Layout root(&parent, QStringLiteral("EnterGamePanel"));
    // Inactive from the start, so the component's lists are filled before a first showing can run
    // onEnable.
    root.stretch().rect(style::kDim).active(false);
    engine::Node* panelNode = root.node();

    engine::Layout picture = root.add(QStringLiteral("Picture"));
    picture.pos(0, -40).size(1100, 520).rect(style::kPanel, 24);
    picture.add(QStringLiteral("Caption")).pos(0, 120).size(1000, 90).text(QStringLiteral("ĐANG VÀO GAME"), 56, style::kTitle);

    engine::Layout box = root.add(QStringLiteral("TipBox"));
    // The same place that finish puts the box back to; change both together.
    box.pos(-207, 250).size(760, 110).active(false);
    engine::Layout tip = box.add(QStringLiteral("Tip"));
    tip.stretch().text(QString(), 26, style::kBody).active(false);
    tip.node()->getComponent<engine::Text>()->setWrap(true);

    // imgs is not filled here; while it is empty, onEnable leaves the picture's sprite alone.
    auto* control = panelNode->addComponent<EnterGameControl>();
    control->etgImgs = {picture.node()->getComponent<engine::Image>()};
    // Index 0 only holds a place: the control reads 1, white, and 2, the pale blue it fades to.
    control->etgColors = {QColor(Qt::white), QColor(Qt::white), QColor(200, 215, 255)};
    control->etgRtfs = {box.node()};
    control->txts = {tip.node()->getComponent<engine::Text>()};
    return control;
}

} // namespace lobby
