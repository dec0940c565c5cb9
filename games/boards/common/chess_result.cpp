/*
 * Plays the end of a match on the table. show() walks the result entries, fills each seat's texts
 * and marks and starts the animations, which then run on their own through tweens and delays.
 * Chips are counted up or down within 0.2 seconds, the values float from second 1 to 3, and the
 * popup comes in after 1 second. close() takes the popup away and clear() the values, so a new
 * match needs both gone. Delayed steps hold weak pointers, since the table may close before they
 * run.
 */
#include "games/boards/common/chess_result.h"

#include "core/services/money_format.h"
#include "engine/component.h"
#include "engine/delayed_calls.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/text.h"
#include "games/boards/common/chess_seats.h"
#include "games/boards/common/chess_table_layout.h"
#include "games/boards/common/popup_pieces.h"
#include "games/table/games_log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace games::boards {

namespace {

void setText(engine::Text* text, const QString& value)
{
    if (text)
        text->setText(value);
}

// A null node is skipped, so callers can pass widgets that a screen doesn't have.
void showNode(engine::Node* node, bool shown)
{
    if (node)
        node->setActive(shown);
}

// The server's amount added to the chips shown; a sum past the 64-bit range stops at its edge.
std::int64_t plus(std::int64_t chips, std::int64_t amount)
{
    std::int64_t sum = 0;
    // A sum can only overflow when both numbers have the same sign, so the sign of the amount
    // tells which edge was passed.
    if (__builtin_add_overflow(chips, amount, &sum))
        return amount > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

QString ownText(std::int64_t amount)
{
    if (amount > 0)
        return QStringLiteral("THẮNG");
    if (amount < 0)
        return QStringLiteral("THUA");
    return QStringLiteral("HÒA");
}

} // namespace

ChessResult::ChessResult(engine::Component& table, ChessTableLayout& layout, ChessSeats& seats)
    : m_table(table), m_self(&table), m_layout(layout), m_seats(seats)
{
}

// A gain gets its plus here, while a loss already carries its minus from the number itself.
QString ChessResult::valueText(std::int64_t amount)
{
    if (amount == 0)
        return QStringLiteral("HÒA");
    return (amount > 0 ? QStringLiteral("+") : QString()) + Utils::FormatThousands(qint64(amount));
}

// Fills the popup's cards right away, although the popup slides in later.
void ChessResult::show(const games::table::GameOver& over, int mySlot)
{
    ChessResultWidgets& r = m_layout.result;
    bool any = false;
    for (const games::table::GameOverEntry& entry : over.entries) {
        // Checked before anything else because the seat number indexes the fixed arrays below.
        if (!ChessSeats::valid(entry.slotId)) {
            qCWarning(lcGames) << "chess table: result for seat" << entry.slotId << "skipped";
            continue;
        }
        any = true;
        const int seat = entry.slotId;
        const std::size_t s = std::size_t(seat);
        // A viewer whose slot matches no entry gets no own result.
        if (seat == mySlot && r.ownEffect) {
            r.ownEffect->setText(ownText(entry.money));
            r.ownEffect->node()->setActive(true);
        }
        engine::Text* value = m_layout.seats[s].value;
        setText(value, valueText(entry.money));
        if (value) {
            value->node()->setActive(true);
            floatValue(value->node());
        }
        // The stored chips are the starting point and stay unchanged until the count ends. A draw
        // leaves them alone and starts no count.
        const std::int64_t before = m_seats.at(seat).chips;
        if (entry.money != 0)
            countMoney(seat, before, plus(before, entry.money));
        // Both marks are set for each entry, so those of an earlier match don't linger. A loss
        // shows neither.
        showNode(r.winMarks[s], entry.money > 0);
        showNode(r.drawMarks[s], entry.money == 0);
        setText(r.names[s], m_seats.at(seat).name);
        setText(r.amounts[s], valueText(entry.money));
    }
    // With no entry for a valid seat there is nothing to show, and the popup stays away.
    if (any)
        slideIn();
}

// The tween runs from 0 to 1 and the amount is worked out from it: from 1000 to 1500, a progress
// of 0.25 shows 1125.
void ChessResult::countMoney(int seat, std::int64_t from, std::int64_t to)
{
    // Shown as it counts, stored once it is there: the last text is exactly the new amount.
    ChessSeats* seats = &m_seats;
    engine::Text* text = m_layout.seats[std::size_t(seat)].view.balance.get();
    engine::Weak<engine::Text> weak(text);
    engine::tween::value(&m_table, 0, 1, kCountSeconds, [weak, from, to](double p) {
        // Counted in doubles: the difference of two amounts may lie past the 64-bit range.
        const double shown = std::floor(double(from) + (double(to) - double(from)) * std::clamp(p, 0.0, 1.0));
        // 2^63 itself is past the range: a count at either edge shows the edge.
        const double edge = 9223372036854775808.0;
        // Casting a double outside the integer's range is undefined in C++, so the edges are
        // tested before the cast.
        const qint64 amount = shown >= edge    ? std::numeric_limits<qint64>::max()
                              : shown <= -edge ? std::numeric_limits<qint64>::min()
                                               : qint64(shown);
        if (engine::Text* t = weak.get())
            t->setText(Utils::FormatThousands(amount));
    }).onComplete([seats, seat, to] { seats->setChips(seat, to); });
}

// Waits 1 second, rises for 2, hides the value and calls onValuesGone 4 seconds later, about 7
// seconds after show(). This runs per value, so with two seats the callback comes twice and must
// bear that.
void ChessResult::floatValue(engine::Node* value)
{
    engine::Engine* eng = m_table.engine();
    if (!eng)
        return;
    // The resting place is noted before the rise and restored after it; otherwise each match would
    // start 24 units further along.
    const QPointF home = value->position();
    engine::Weak<engine::Node> weak(value);
    engine::Weak<engine::Component> self = m_self;
    eng->delays().add(&m_table, kValueDelay, [this, weak, self, home] {
        engine::Node* node = weak.get();
        if (!node || !self)
            return;
        engine::tween::move(node, home + QPointF(0, kFloatRise), kFloatSeconds).onComplete([this, weak, self, home] {
            engine::Node* n = weak.get();
            if (!n || !self)
                return;
            // Hidden first and moved home second, so the jump back isn't seen.
            n->setActive(false);
            n->setPosition(home);
            if (engine::Engine* e = m_table.engine())
                e->delays().add(&m_table, kStartAgain, [this, self] {
                    if (self && onValuesGone)
                        onValuesGone();
                });
        });
    });
}

// The popup and the dimming behind it come after 1 second, and the own result goes 1 second after
// that.
void ChessResult::slideIn()
{
    engine::Engine* eng = m_table.engine();
    if (!eng)
        return;
    engine::Weak<engine::Component> self = m_self;
    eng->delays().add(&m_table, kPopupDelay, [this, self] {
        if (!self)
            return;
        ChessResultWidgets& r = m_layout.result;
        showNode(r.dim, true);
        if (r.popup) {
            r.popup->setActive(true);
            engine::tween::move(r.popup, QPointF(0, 0), slideSeconds);
        }
        if (engine::Engine* e = m_table.engine())
            e->delays().add(&m_table, kPopupDelay, [this, self] {
                if (self)
                    showNode(m_layout.result.ownEffect ? m_layout.result.ownEffect->node() : nullptr, false);
            });
    });
}

// Popup and dimming are hidden together once the slide is over. The end handler holds only weak
// pointers to the two nodes and doesn't use this object.
void ChessResult::close()
{
    ChessResultWidgets& r = m_layout.result;
    if (!r.popup)
        return;
    engine::Weak<engine::Node> popup(r.popup);
    engine::Weak<engine::Node> dim(r.dim);
    engine::tween::move(r.popup, QPointF(0, popup::kHiddenY), kSlideSeconds).onComplete([popup, dim] {
        if (engine::Node* p = popup.get())
            p->setActive(false);
        if (engine::Node* d = dim.get())
            d->setActive(false);
    });
}

// Hides the floating values and the own result only; the popup is left to close().
void ChessResult::clear()
{
    for (ChessSeatWidgets& seat : m_layout.seats)
        if (seat.value)
            seat.value->node()->setActive(false);
    if (m_layout.result.ownEffect)
        m_layout.result.ownEffect->node()->setActive(false);
}

} // namespace games::boards
