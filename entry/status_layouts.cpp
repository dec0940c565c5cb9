/*
 * Builds the overlay's status layers: loading cover, start layer, bonus panel holders, spinner and
 * disconnect panel. Each builder adds its nodes under the root it is given and stores in
 * ShellLayout the pointers that are needed later. Nothing here reacts to events; behaviour comes
 * from the components attached to the nodes.
 */
#include "entry/status_layouts.h"

#include "engine/layout.h"
#include "engine/modal.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/disconnect_control.h"
#include "entry/loading_ui_panel.h"
#include "entry/shell_layout.h"
#include "entry/shell_style.h"
#include "platform/services.h"

namespace entry {

void buildLoadingCover(engine::Layout& root, ShellLayout& out)
{
    engine::Layout cover = root.add(QStringLiteral("LoadingUIPanel"));
    cover.stretch().rect(QColor(10, 22, 18)).keep(out.loadingCover);
    engine::Layout text = cover.add(QStringLiteral("Text"));
    text.size(800, 80).plainText(QString::fromUtf8(kLoadingCoverText), 40, style::kTitle);
    // The label is looked up on the node after plainText() has set it up, and the pointer lets the
    // text be replaced later.
    out.loadingText = text.node()->getComponent<engine::Text>();
    cover.component<LoadingUIPanel>();
}

void buildStartLayer(engine::Layout& root, ShellLayout& out)
{
    engine::Layout layer = root.add(QStringLiteral("StartLayer"));
    layer.stretch().active(false).keep(out.startLayer);
    const QString version = platform::services().deviceInfo().applicationVersion();
    // Anchor and pivot are both the bottom right corner, so the label ends 16 left of the right
    // edge and 8 above the bottom.
    layer.add(QStringLiteral("Version"))
        .anchor(1, 0)
        .pivot(1, 0)
        .pos(-16, 8)
        .size(360, 30)
        .opacity(0.6)
        .plainText(QStringLiteral("Phiên bản ") + version, 18, style::kBody, int(Qt::AlignRight | Qt::AlignBottom));
}

void buildTableBonusPanels(engine::Layout& root, ShellLayout& out)
{
    root.add(QStringLiteral("VuaBaiDepPanel")).stretch().keep(out.vuaBaiDepPanel);
    root.add(QStringLiteral("VuabaidepRulePanel")).stretch().active(false).keep(out.vuabaidepRulePanel);
}

void buildProcessing(engine::Layout& root, ShellLayout& out)
{
    engine::Layout processing = root.add(QStringLiteral("PanelProcessing"));
    processing.stretch().rect(QColor(0, 0, 0, 110)).keep(out.processing);
    // While a request is on its way nothing takes input, not even a dialog beneath.
    processing.component<engine::Modal>();
    engine::Layout ring = processing.add(QStringLiteral("Spinner"));
    // A corner radius of 55 is half of 110, which makes the square a circle; with a transparent
    // fill only the border set below shows, as a ring.
    ring.size(110, 110).rect(QColor(0, 0, 0, 0), 55).keep(out.spinner);
    ring.node()->getComponent<engine::Image>()->setBorder(style::kTitle, 10);
    // An even ring looks the same at every angle, so the dot is what makes its turning visible. At
    // y 50 it sits on the ring's rim, whose outer radius is 55.
    ring.add(QStringLiteral("Dot")).pos(0, 50).size(26, 26).rect(style::kTitle, 13);
    engine::Layout label = processing.add(QStringLiteral("TextProcessingValue"));
    // The label spans -125 to -75, which leaves 20 between it and the ring's lower edge at -55.
    label.pos(0, -100).size(600, 50).plainText(QString(), 26, style::kBody);
    out.textProcessingValue = label.node()->getComponent<engine::Text>();
}

void buildDisconnectPanel(engine::Layout& root, ShellLayout& out)
{
    engine::Layout panel = root.add(QStringLiteral("DisconnectPanel"));
    panel.stretch().rect(style::kDim).active(false).keep(out.disconnectPanel);
    // Above every dialog: its one button is the only way on.
    panel.component<engine::Modal>();
    engine::Layout box = panel.add(QStringLiteral("Content"));
    // The box reaches 210 above and below its centre. The title takes 130 to 190, the text -50 to
    // 110 and the button -175 to -105, so a taller text area soon runs into one of its neighbours.
    box.size(820, 420).rect(style::kPanel, 24).keep(out.disconnectContent);
    box.add(QStringLiteral("Title")).pos(0, 160).size(760, 60).text(QStringLiteral("Thông báo"), 34, style::kTitle);
    out.disconnectText = style::addBodyText(box, 30, 740, 160);
    out.disconnectText->setText(QStringLiteral("Mất kết nối, vui lòng thử lại."));
    out.disconnectButton =
        style::addButton(box, QStringLiteral("BtnRetry"), QStringLiteral("Thử lại"), 0, -140, style::kOkButton);
    // Comes last because the control is handed the content box, which has to exist by then.
    panel.component<DisconnectControl>(out.disconnectContent);
}

} // namespace entry
