/*
 * Builds three inactive node trees under the chat box and stores their nodes in ChatFields slots
 * that are later found by number. In chatEmoPanel, 0 is the picker, the cells follow from 1, 21 is
 * the emoticon button and 22 the quick-message area; pmElementUser 2 is the phrase row template.
 * The numbers must agree with those TableBroadcasts uses, which also gives the cells and phrase
 * rows their click handlers.
 */
#include "entry/chat/broadcast_layout.h"

#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_layout.h"
#include "entry/chat/chat_art.h"
#include "entry/chat/chat_box_layout.h"
#include "entry/chat/chat_fields.h"
#include "entry/shell_style.h"

namespace entry {

namespace {

using namespace ChatGeometry;

const QColor kCell(40, 60, 105);
const QColor kPhrase(46, 80, 140);
constexpr int kColumns = 5;
constexpr double kCellSide = 96;

void buildEmoticonButton(engine::Layout& box, ChatFields& fields, ChatBoxLayout& out)
{
    engine::Layout button = box.add(QStringLiteral("EmoticonButton"));
    button.pos(kEmoticonButtonX, kInputRowY).size(70, 70).rect(kCell, 14).active(false);
    out.emoticonButton = button.component<engine::Button>();
    button.add(QStringLiteral("Icon")).stretch(8).image(ChatArt::emoticon(1));
    fields.chatEmoPanel.set(21, button);
}

void buildPicker(engine::Layout& box, ChatFields& fields)
{
    // Twenty pictures in five columns make four rows. The division drops a remainder, so the count
    // has to stay a multiple of kColumns for the panel to hold every cell.
    const int rows = ChatArt::kEmoticonCount / kColumns;
    engine::Layout picker = box.add(QStringLiteral("EmoticonPicker"));
    picker.pos(200, -60).size(kColumns * kCellSide + 40, rows * kCellSide + 40).rect(QColor(20, 32, 62), 16).active(false);
    picker.node()->getComponent<engine::Image>()->setBorder(style::kTitle, 2);
    fields.chatEmoPanel.set(0, picker);
    for (int k = 0; k < ChatArt::kEmoticonCount; ++k) {
        // Columns are spread evenly around zero: -192, -96, 0, 96, 192.
        const double x = (k % kColumns - (kColumns - 1) / 2.0) * kCellSide;
        // k / kColumns is a whole row number, and row 0 gets the largest y: four rows lie at 144,
        // 48, -48 and -144.
        const double y = ((rows - 1) / 2.0 - k / kColumns) * kCellSide;
        engine::Layout cell = picker.add(QStringLiteral("Emoticon%1").arg(k + 1));
        cell.pos(x, y).size(kCellSide - 8, kCellSide - 8).rect(kCell, 12);
        cell.component<engine::Button>();
        cell.add(QStringLiteral("Icon")).stretch(8).image(ChatArt::emoticon(k + 1));
        fields.chatEmoPanel.set(k + 1, cell);
    }
}

void buildQuickArea(engine::Layout& box, ChatFields& fields)
{
    // Hangs at the box's right edge, so the lines keep their width.
    engine::Layout area = box.add(QStringLiteral("QuickMessages"));
    area.pos(kBoxWidth / 2 + 160, 0).size(300, 660).rect(style::kPanel, 20).active(false);
    area.add(QStringLiteral("Title")).pos(0, 285).size(260, 56).text(QStringLiteral("Chat nhanh"), 30, style::kTitle);
    engine::Layout rows = area.add(QStringLiteral("Rows"));
    rows.anchors(0, 1, 1, 1).pivot(0.5, 1).pos(0, -80);
    rows.node()->setSizeDelta(QSizeF(0, 600));
    auto* stack = rows.component<engine::ListLayout>();
    stack->setPadding(QMarginsF(10, 0, 10, 0));
    stack->setSpacing(8);
    engine::Layout phrase = rows.add(QStringLiteral("Phrase"));
    // Stays inactive as the template; buildQuickRows clones it once per phrase and sets the
    // caption on the clone. The width is the area's 300 less the stack's padding of 10 on either
    // side.
    phrase.size(280, 62).rect(kPhrase, 12).active(false);
    phrase.component<engine::Button>();
    // Our own phrases, still drawn as they are.
    phrase.add(QStringLiteral("Caption")).stretch(6).plainText(QString(), 24, Qt::white);
    fields.chatEmoPanel.set(22, area);
    fields.pmElementUser.set(2, phrase);
}

} // namespace

void buildBroadcastPickers(engine::Layout& box, ChatFields& fields, ChatBoxLayout& out)
{
    buildEmoticonButton(box, fields, out);
    buildPicker(box, fields);
    buildQuickArea(box, fields);
}

} // namespace entry
