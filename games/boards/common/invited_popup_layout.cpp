/*
 * Builds the hidden invitation popup, with five value lines on the left, the player rows on the
 * right and three buttons below, and returns pointers to the parts that InvitedPopup fills.
 */
#include "games/boards/common/invited_popup_layout.h"

#include "engine/layout.h"
#include "games/boards/common/board_style.h"
#include "games/boards/common/player_rows.h"
#include "games/boards/common/popup_pieces.h"

namespace games::boards {

namespace {
constexpr double kWidth = 1080;
constexpr double kHeight = 600;
} // namespace

InvitedPopupLayout buildInvitedPopup(engine::Layout& screen)
{
    InvitedPopupLayout l;
    engine::Layout panel = popup::addPanel(screen, QStringLiteral("InvitedPopup"), kWidth, kHeight,
                                           QStringLiteral("Lời mời vào bàn"));
    l.popup = panel;
    panel.inside([&](engine::Layout& p) {
        // Labels, names and texts share one index, and InvitedPopup writes by it: 2 is the
        // handicap, 3 the move clock, 4 the game clock. Reordering one means reordering all of
        // them.
        const char* labels[] = {"Người mời", "Mức cược", "Chấp", "Thời gian nước", "Thời gian ván"};
        const char* names[] = {"Inviter", "Bet", "Handicap", "Turn", "Match"};
        // The lines stand at y 160, 98, 36, -26 and -88, above the buttons at -215.
        for (int i = 0; i < 5; ++i)
            l.texts[std::size_t(i)] = popup::addValueLine(p, QString::fromLatin1(names[i]), QString::fromUtf8(labels[i]),
                                                          -250, 160 - i * 62, 460);
        engine::Layout players = p.add("Players");
        players.pos(260, 130).size(460, 96);
        // This is the hidden template the rows are copied from, not a row itself.
        l.chessElementPlayerInvited = player_rows::buildTemplate(players, 460);
        l.playButton = entry::style::addButton(p, QStringLiteral("Play"), QStringLiteral("Vào chơi"), -300, -215,
                                               entry::style::kOkButton, 260);
        l.watchButton = entry::style::addButton(p, QStringLiteral("Watch"), QStringLiteral("Xem"), 0, -215, look::kButton,
                                                260);
        l.declineButton = entry::style::addButton(p, QStringLiteral("Decline"), QStringLiteral("Từ chối"), 300, -215,
                                                  entry::style::kCancelButton, 260);
    });
    return l;
}

} // namespace games::boards
