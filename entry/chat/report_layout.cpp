/*
 * Builds the form's panel with its recipient line, input and two buttons, and returns pointers to
 * the parts ReportForm later fills. Texts that depend on the mode start empty here.
 */
#include "entry/chat/report_layout.h"

#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "entry/shell_style.h"

namespace entry {

namespace {
constexpr double kWidth = 860;
constexpr double kHeight = 420;
constexpr int kTextLimit = 500;
} // namespace

ReportLayout buildReportLayout(engine::Layout& area)
{
    ReportLayout out;
    engine::Layout panel = area.add(QStringLiteral("ReportPanel"));
    // Starts inactive; openReportPanel brings it up.
    panel.size(kWidth, kHeight).rect(style::kPanel, 24).active(false).keep(out.reportPanel);

    engine::Layout caption = panel.add(QStringLiteral("RecipientCaption"));
    // Caption and recipient share one line: centred at -215 and 330 wide, the caption ends at -50,
    // and the recipient, centred at 170 and 420 wide, starts at -40. That leaves 10 units between
    // them.
    caption.pos(-215, 120).size(330, 56).text(QString(), 30, style::kBody, int(Qt::AlignRight | Qt::AlignVCenter));
    out.reportPanel_textList[ReportLayout::RecipientCaption] = caption.node()->getComponent<engine::Text>();

    // The recipient is a player's name: drawn literally.
    engine::Layout recipient = panel.add(QStringLiteral("Recipient"));
    recipient.pos(170, 120).size(420, 56).plainText(QString(), 32, style::kTitle,
                                                    int(Qt::AlignLeft | Qt::AlignVCenter));
    out.reportPanel_textList[ReportLayout::Recipient] = recipient.node()->getComponent<engine::Text>();

    engine::Layout input = panel.add(QStringLiteral("InputText"));
    input.pos(0, 15).size(kWidth - 100, 84);
    auto* field = input.component<engine::InputField>();
    field->setFontSize(28);
    field->setCharacterLimit(kTextLimit);
    out.reportPanelIpf = field;

    // No caption yet: it names the job and is set at each opening.
    out.report_btnList[ReportLayout::Send] = style::addButton(panel, QStringLiteral("BtnSend"), QString(), 0, -125,
                                                             style::kOkButton, 280);
    // Set 40 units in from the panel's edges: x is 860 / 2 - 40 = 390 and y is 420 / 2 - 40 = 170.
    out.report_btnList[ReportLayout::Close] = style::addButton(panel, QStringLiteral("BtnClose"), QStringLiteral("X"),
                                                              kWidth / 2 - 40, kHeight / 2 - 40,
                                                              style::kCancelButton, 70);
    return out;
}

} // namespace entry
