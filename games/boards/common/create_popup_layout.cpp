/*
 * Builds the create panel's widgets under the given screen and returns pointers to those that must
 * be filled or listened to later. Rows share one helper that places the label, and text fields,
 * choosers and bet buttons then add their controls around a common column. Chooser captions and
 * bet labels start empty, and no button gets a handler here. The array positions in the result tie
 * the widgets to the logic, so they matter more than the order of building.
 */
#include "games/boards/common/create_popup_layout.h"

#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "games/boards/common/board_style.h"
#include "games/boards/common/popup_pieces.h"

namespace games::boards {

namespace {
constexpr double kWidth = 1000;
constexpr double kHeight = 710;
// Horizontal centres within a row. A label 360 wide around -275 ends at -95, and a field 460 wide
// around 150 starts at -80, which leaves a gap of 15. Widening either one means moving the other.
constexpr double kLabelX = -275;
constexpr double kControlX = 150;
constexpr int kNameLength = 20;
constexpr int kPasswordLength = 16;

// The label is right-aligned so that texts of different lengths all end next to the control. The
// caller adds the control to the returned row.
engine::Node* addRow(engine::Layout& panel, const QString& name, const QString& label, double y)
{
    engine::Layout row = panel.add(name);
    row.pos(0, y).size(kWidth - 80, 64);
    row.add("Label").pos(kLabelX, 0).size(360, 50).text(label, 26, look::kMuted, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

engine::InputField* addField(engine::Layout& panel, const QString& name, const QString& label, double y, bool password)
{
    engine::Layout row(addRow(panel, name, label, y));
    engine::Layout field = row.add("Field");
    field.pos(kControlX, 0).size(460, 58);
    auto* input = field.component<engine::InputField>();
    input->setFontSize(26);
    // The one flag picks the hidden input, the length limit and the placeholder together, so the
    // name field takes up to 20 characters and the password field up to 16.
    input->setPasswordMode(password);
    input->setCharacterLimit(password ? kPasswordLength : kNameLength);
    input->setPlaceholder(password ? QStringLiteral("Không bắt buộc") : QStringLiteral("Tên bàn"));
    return input;
}

engine::Button* addStep(engine::Layout& row, const QString& name, const QString& mark, double x)
{
    engine::Layout b = row.add(name);
    b.pos(x, 0).size(56, 56).rect(look::kButton, 28);
    auto* button = b.component<engine::Button>();
    // The mark is read as rich text, which is why the callers pass the arrows escaped; a bare
    // angle bracket would be taken for the start of a tag.
    b.add("Mark").stretch().text(mark, 28, Qt::white);
    return button;
}

ChooserLayout addChooser(engine::Layout& panel, const QString& name, const QString& label, double y)
{
    ChooserLayout c;
    engine::Layout row(addRow(panel, name, label, y));
    c.row = row;
    // The buttons stand 200 to each side of the value's centre. The value reaches 160 and a button
    // starts at 172, so 12 stay free between them.
    c.previous = addStep(row, QStringLiteral("Previous"), QStringLiteral("<b>&lt;</b>"), kControlX - 200);
    engine::Layout value = row.add("Value");
    value.pos(kControlX, 0).size(320, 50).rect(look::kTab, 12);
    value.add("Caption").stretch().plainText(QString(), 26, entry::style::kBody);
    // The lookup goes by name, so it must match the child added just above. This Text is the one
    // that showChooser fills.
    c.value = value.node()->findChild(u"Caption")->getComponent<engine::Text>();
    c.next = addStep(row, QStringLiteral("Next"), QStringLiteral("<b>&gt;</b>"), kControlX + 200);
    return c;
}

} // namespace

CreatePopupLayout buildCreatePopup(engine::Layout& screen)
{
    CreatePopupLayout l;
    engine::Layout panel = popup::addPanel(screen, QStringLiteral("CreatePopup"), kWidth, kHeight,
                                           QStringLiteral("Tạo bàn"));
    l.popup = panel;
    // The function captures the result by reference and fills it, so it has to run before the
    // return below.
    panel.inside([&](engine::Layout& p) {
        // Rows go down in steps of 74, from 250 to -120, and the bets follow 80 lower. A new row
        // needs the ones below it and the panel's height adjusted.
        l.fields[0] = addField(p, QStringLiteral("Name"), QStringLiteral("Tên bàn"), 250, false);
        l.fields[1] = addField(p, QStringLiteral("Password"), QStringLiteral("Mật khẩu"), 176, true);
        // The positions must match the order in which CreatePopup reads its indexes: 0 game clock,
        // 1 move clock, 2 added time, 3 handicap. Swapping two would send one chooser's value as
        // another rule.
        l.choosers[0] = addChooser(p, QStringLiteral("Match"), QStringLiteral("Thời gian ván"), 102);
        l.choosers[1] = addChooser(p, QStringLiteral("Turn"), QStringLiteral("Thời gian nước"), 28);
        l.choosers[2] = addChooser(p, QStringLiteral("Added"), QStringLiteral("Cộng thêm"), -46);
        l.choosers[3] = addChooser(p, QStringLiteral("Handicap"), QStringLiteral("Chấp"), -120);
        // These are the choosers' own row nodes, so switching one off hides its label, value and
        // both steps together.
        l.handicapRows = {l.choosers[2].row, l.choosers[3].row};

        engine::Layout bets(addRow(p, QStringLiteral("Bets"), QStringLiteral("Mức cược"), -200));
        for (int option = 0; option < 4; ++option) {
            engine::Layout b = bets.add(QStringLiteral("Bet%1").arg(option));
            // Four buttons 110 apart, centred on the control column: -15, 95, 205 and 315 average
            // 150. At a width of 100, neighbours keep a gap of 10.
            b.pos(kControlX - 165 + option * 110, 0).size(100, 56).rect(look::kTab, 12);
            l.betOptions[std::size_t(option)] = b.component<engine::Button>();
            // The label and the underline are children of the button and move with it. The
            // underline starts switched off, and showBetMark later lights the chosen one.
            b.inside([&](engine::Layout& o) {
                engine::Layout label = o.add("Label");
                label.pos(0, 6).size(96, 36).plainText(QString(), 24, entry::style::kBody);
                // The chosen bet's underline, clear of its label.
                o.add("Mark").pos(0, -20).size(70, 6).rect(look::kBalance, 3).active(false).keep(
                    l.betMarks[std::size_t(option)]);
                l.betLabels[std::size_t(option)] = label.node()->getComponent<engine::Text>();
            });
        }
        l.createButton = entry::style::addButton(p, QStringLiteral("Create"), QStringLiteral("Tạo bàn"), 0, -285,
                                                 entry::style::kOkButton, 280);
        l.closeButton = popup::addClose(p, kWidth, kHeight);
    });
    return l;
}

} // namespace games::boards
