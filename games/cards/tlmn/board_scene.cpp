#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/shell_style.h"
#include "games/cards/common/card_node.h"
#include "core/ui/press_swallower.h"
#include "games/cards/tlmn/board_manager.h"
#include "games/cards/tlmn/card_control.h"
#include "games/table/scene_clicks.h"

namespace games::cards::tlmn {

namespace {
// The row's origin: card k rests at (64 + 108 k, -88) from it, the hand clear of the own seat.
constexpr double kRowX = -620;
constexpr double kRowY = -262;
constexpr double kResultHeight = 96;
constexpr double kResultLift = 24;
const QPointF kTopResultAt(250, -30);
} // namespace

BoardManager* buildBoardScene(engine::Node& root)
{
    TlmnLayout layout = layoutTlmnTable(root);
    BoardWidgets w;
    w.table = layout.widgets;
    engine::Layout screen(w.table.screen);
    // The result reads two lines here: the outcome over the money.
    // It takes the grade's place, which this table does not use, centred on its two lines.
    // At the top seat the laid-open cards take that place, so its result reads beside the seat.
    for (std::size_t seat = 0; seat < w.table.seats.size(); ++seat) {
        const table::SeatView& view = w.table.seats[seat];
        engine::Text* money = view.money.get();
        if (!money || !view.grade.get())
            continue;
        const QPointF at = seat == 2 ? kTopResultAt : view.grade->node()->position() - QPointF(0, kResultLift);
        money->node()->setSize(money->node()->size().width(), kResultHeight);
        money->node()->setPosition(at);
    }
    engine::Layout row = screen.add(QStringLiteral("MyCards"));
    row.pos(kRowX, kRowY).size(10, 10);
    w.myRow = row.node();
    w.table.deckInHand = QPointF(-kRowX, 300);
    for (int i = 0; i < BoardWidgets::kHandObjects; ++i) {
        engine::Node* card = makeCardNode(w.myRow, -1, CardSide::Back);
        card->setName(QStringLiteral("MyCard%1").arg(i));
        card->setPosition(BoardManager::restPlace(i));
        card->addComponent<CardControl>();
        card->setActive(false);
        w.myCards[std::size_t(i)] = card;
    }
    // Only "fire" and "pass" serve this table.
    if (engine::Node* unselect = w.table.playButtons[2])
        unselect->setActive(false);
    w.sortButton = entry::style::addButton(screen, QStringLiteral("SortButton"), QStringLiteral("Xếp bài"), 700, -150,
                                           entry::style::kPanel, 170)->node();
    // Under the chat button, clear of the top seat's stack and the right seat's laid-open cards.
    engine::Node* inviteButton = entry::style::addButton(screen, QStringLiteral("InviteButton"), QStringLiteral("Mời chơi"),
                                                         760, 350, entry::style::kPanel, 150)->node();
    engine::Layout invite = entry::style::addTitledPanel(screen, QStringLiteral("InvitePanel"), 700, 560,
                                                         QStringLiteral("MỜI CHƠI"));
    invite.component<ui::BtnHoldEvent>();
    invite.inside([&](engine::Layout& p) {
        w.inviteList = entry::style::addBodyText(p, 0, 600, 380, Qt::AlignHCenter | Qt::AlignTop, 26);
        entry::style::addButton(p, QStringLiteral("InviteClose"), QStringLiteral("Đóng"), 0, -220,
                                entry::style::kCancelButton, 180);
    });
    w.invitePanel = invite.node();
    w.invitePanel->setActive(false);

    auto* controller = screen.component<BoardManager>(w);
    engine::Weak<BoardManager> weak(controller);
    table::bindSeatTaps(layout.seatTaps, weak);
    table::bindTableBar(layout.bar, layout.help.close, weak, &BoardManager::openSettingPanel, &BoardManager::openHelpPanel);
    table::bindClick(w.table.playButtons[0], weak, [](BoardManager& c) { c.FireCard(); });
    table::bindClick(w.table.playButtons[1], weak, [](BoardManager& c) { c.PassTurn(); });
    table::bindClick(w.sortButton, weak, [](BoardManager& c) { c.sortCard(); });
    table::bindClick(inviteButton, weak, [](BoardManager& c) { c.openInvitePanel(true); });
    table::bindClick(w.invitePanel->findChild(u"InviteClose"), weak, [](BoardManager& c) { c.openInvitePanel(false); });
    return controller;
}

} // namespace games::cards::tlmn
