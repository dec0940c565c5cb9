/*
 * Builds the hidden join popup and returns pointers to the parts JoinPopup works with. The table's
 * number takes the panel's title, five value lines and the player template fill the middle, and
 * the password row sits between them and the buttons.
 */
#include "games/boards/common/join_popup_layout.h"

#include "engine/layout.h"
#include "engine/widgets/input_field.h"
#include "games/boards/common/board_style.h"
#include "games/boards/common/player_rows.h"
#include "games/boards/common/popup_pieces.h"

namespace games::boards {

namespace {
constexpr double kWidth = 1080;
constexpr double kHeight = 660;
constexpr int kPasswordLength = 16;
} // namespace

JoinPopupLayout buildJoinPopup(engine::Layout& screen)
{
    JoinPopupLayout l;
    engine::Layout panel = popup::addPanel(screen, QStringLiteral("JoinPopup"), kWidth, kHeight, QString());
    l.popup = panel;
    // The title is the table's number.
    engine::Node* title = panel.node()->findChild(u"Title");
    // The lookup relies on the name "Title" that popup::addPanel gives its heading. Rich text is
    // turned off, so what is written there later shows as plain characters.
    title->getComponent<engine::Text>()->setRichText(false);
    l.texts[0] = title->getComponent<engine::Text>();
    panel.inside([&](engine::Layout& p) {
        const char* labels[] = {"Mức cược", "Thời gian ván", "Thời gian nước", "Cộng thêm", "Chấp"};
        const char* names[] = {"Bet", "Match", "Turn", "Added", "Handicap"};
        // The lines run from y 180 down to -68 in steps of 62, which leaves room for the password
        // row at -150.
        for (int i = 0; i < 5; ++i)
            l.texts[std::size_t(i + 1)] = popup::addValueLine(p, QString::fromLatin1(names[i]), QString::fromUtf8(labels[i]),
                                                              -250, 180 - i * 62, 460);
        engine::Layout players = p.add("Players");
        players.pos(260, 150).size(460, 96);
        l.chessPlayerClone = player_rows::buildTemplate(players, 460);

        engine::Layout password = p.add("PasswordRow");
        // Hidden until chessGetTableData finds that the tapped table is locked; the place stays
        // empty otherwise.
        password.pos(0, -150).size(kWidth - 120, 64).active(false).keep(l.passwordRow);
        password.inside([&](engine::Layout& row) {
            row.add("Label").pos(-330, 0).size(300, 50).text("Mật khẩu bàn", 26, look::kMuted,
                                                              Qt::AlignRight | Qt::AlignVCenter);
            engine::Layout field = row.add("Field");
            field.pos(120, 0).size(520, 60);
            l.passwordField = field.component<engine::InputField>();
            l.passwordField->setPasswordMode(true);
            l.passwordField->setCharacterLimit(kPasswordLength);
            l.passwordField->setFontSize(26);
            l.passwordField->setPlaceholder(QStringLiteral("Nhập mật khẩu"));
        });
        l.playButton = entry::style::addButton(p, QStringLiteral("Play"), QStringLiteral("Vào chơi"), -160, -250,
                                               entry::style::kOkButton, 260);
        l.watchButton = entry::style::addButton(p, QStringLiteral("Watch"), QStringLiteral("Xem"), 160, -250,
                                                look::kButton, 260);
        // The button is placed from the panel's own size, so it must get the same width and height
        // as addPanel: here it lands at 490, 280.
        l.closeButton = popup::addClose(p, kWidth, kHeight);
    });
    return l;
}

} // namespace games::boards
