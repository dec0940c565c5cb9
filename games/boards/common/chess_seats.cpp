/*
 * Keeps who sits in a chess table's two seats and writes each change through to that seat's
 * widgets in the shared layout. On a snapshot ChessTable frees both seats, sets the own user id
 * and slot, and only then takes the records, because take() compares against them. Seat numbers
 * are checked on entry, since they index two-element arrays; a missing widget is skipped and the
 * record still changes.
 */
#include "games/boards/common/chess_seats.h"

#include "core/services/money_format.h"
#include "core/services/text_utils.h"
#include "core/ui/avatar_loader.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace games::boards {

namespace {

void setText(engine::Text* text, const QString& value)
{
    if (text)
        text->setText(value);
}

void show(engine::Node* node, bool shown)
{
    if (node)
        node->setActive(shown);
}

} // namespace

ChessSeats::ChessSeats(engine::Component& table, ChessTableLayout& layout) : m_table(table), m_layout(layout)
{
    for (int seat = 0; seat < kSeats; ++seat) {
        engine::Button* tap = widgets(seat).avatarTap;
        if (!tap)
            continue;
        // The occupant is looked up at tap time, and so is onAvatarTap, which ChessTable assigns
        // after this constructor has run.
        tap->addOnClick([this, seat] {
            if (m_info[std::size_t(seat)].taken && onAvatarTap)
                onAvatarTap(m_info[std::size_t(seat)]);
        });
    }
}

bool ChessSeats::take(const games::table::SeatRecord& record)
{
    if (!valid(record.slotId))
        return false;
    const int seat = record.slotId;
    ChessSeatInfo& info = m_info[std::size_t(seat)];
    // Values go in by field order: taken, userId, name, avatarNumber, avatarText, chips, level. A
    // field moved in ChessSeatInfo must move here too.
    info = {true, record.userId, record.nick, record.extraShort, record.avatar, record.balance, record.extraByte};
    ChessSeatWidgets& w = widgets(seat);
    setText(w.view.name.get(), Utils::CutText(record.nick, games::table::SeatView::kNameLength));
    setChips(seat, record.balance);
    setText(w.level, QStringLiteral("Level ") + QString::number(record.extraByte));
    show(w.empty, false);
    show(w.view.panel.get(), true);
    if (engine::Image* avatar = w.view.avatar.get()) {
        avatar->node()->setActive(true);
        if (engine::Engine* eng = m_table.engine())
            eng->routines().start(&m_table, Utils::LoadImageRoutine(
                                                avatar, Utils::FakeName(record.avatar, record.extraShort), false, false));
    }
    if (record.isOwner)
        setOwner(seat);
    else
        show(w.view.ownerMark.get(), seat == m_ownerSeat);
    // While the own id is 0 no record counts as the player's. With m_mySlot 0, another user's
    // record for seat 0 turns it to -1.
    if (record.userId == m_ownUserId && m_ownUserId != 0)
        m_mySlot = seat;
    else if (m_mySlot == seat)
        m_mySlot = -1;
    return true;
}

void ChessSeats::free(int seat)
{
    if (!valid(seat))
        return;
    m_info[std::size_t(seat)] = {};
    if (m_mySlot == seat)
        m_mySlot = -1;
    ChessSeatWidgets& w = widgets(seat);
    setText(w.view.name.get(), QString());
    setText(w.view.balance.get(), QString());
    setText(w.level, QString());
    show(w.view.panel.get(), false);
    show(w.view.ownerMark.get(), false);
    if (engine::Image* avatar = w.view.avatar.get())
        avatar->node()->setActive(false);
    show(w.empty, true);
}

void ChessSeats::setOwner(int seat)
{
    // An invalid seat becomes -1, which matches neither index, so both marks go off.
    m_ownerSeat = valid(seat) ? seat : -1;
    for (int s = 0; s < kSeats; ++s)
        show(widgets(s).view.ownerMark.get(), s == m_ownerSeat && m_info[std::size_t(s)].taken);
}

void ChessSeats::setTurned(bool turned)
{
    m_turned = turned;
    // Seat 1's player sits at the bottom, facing seat 0 across the board.
    const QPointF bottom = m_layout.bottomSeatAt;
    const QPointF top = m_layout.topSeatAt;
    // Only the nodes trade places; m_info and the widgets keep the server's numbering.
    if (engine::Node* root = widgets(0).root)
        root->setPosition(turned ? top : bottom);
    if (engine::Node* root = widgets(1).root)
        root->setPosition(turned ? bottom : top);
}

void ChessSeats::setChips(int seat, std::int64_t chips)
{
    if (!valid(seat))
        return;
    m_info[std::size_t(seat)].chips = chips;
    setText(widgets(seat).view.balance.get(), Utils::FormatThousands(qint64(chips)));
}

void ChessSeats::showPoints(int seat, int points)
{
    if (valid(seat))
        setText(widgets(seat).points, QString::number(points) + QStringLiteral(" điểm"));
}

} // namespace games::boards
