/*
 * Animates a seat's balance text with at most one recorded routine per seat. play stops the seat's
 * previous routine, scales the text and then either starts a count, starts a timed pulse or shows
 * the new balance at once. The routines hold the text weakly and look it up again after each wait,
 * since it may be destroyed meanwhile.
 */
#include "games/table/balance_motion.h"

#include "core/services/money_format.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "games/table/seat_view.h"

#include <algorithm>

namespace games::table {

namespace {
void setScale(const engine::Weak<engine::Text>& text, double scale)
{
    if (engine::Text* t = text.get())
        t->node()->setScale(scale);
}
// Needs to > from, since a rise of 0 would divide by zero; play passes only rises above 1. A rise
// of 50 takes 20 ticks of 2, reaching from + 40, and the last 10 are added after the loop. A rise
// of 5 takes 5 ticks of 1.
engine::Routine countUp(engine::Weak<engine::Text> text, std::int64_t from, std::int64_t to)
{
    // A small rise counts by ones; a larger one in BalanceMotion::kTicks whole steps, the rest at the end.
    const std::int64_t rise = to - from;
    const std::int64_t ticks = std::min<std::int64_t>(BalanceMotion::kTicks, rise);
    const std::int64_t step = rise / ticks;
    std::int64_t shown = from;
    for (std::int64_t i = 0; i < ticks; ++i) {
        shown += step;
        if (engine::Text* t = text.get())
            t->setText(Utils::FormatThousands(shown));
        co_await engine::WaitSeconds{BalanceMotion::kTickSeconds};
    }
    if (engine::Text* t = text.get())
        t->setText(Utils::FormatThousands(to));
    setScale(text, 1);
}

engine::Routine pulse(engine::Weak<engine::Text> text)
{
    co_await engine::WaitSeconds{BalanceMotion::kPulseSeconds};
    setScale(text, 1);
}

} // namespace

void BalanceMotion::play(int seat, engine::Text* text, std::int64_t from, std::int64_t to, bool ownSeat)
{
    stop(seat);
    if (!text || from == to)
        return;
    text->node()->setScale(to > from ? kRiseScale : kFallScale);
    // The gap may not fit in 64 bits; a gap that does not is shown at once.
    std::int64_t rise = 0;
    const bool counts = ownSeat && to > from && !__builtin_sub_overflow(to, from, &rise) && rise > 1;
    // Without a count, the own seat returns to normal size at once and starts no routine; another
    // seat goes on to the pulse.
    if (!counts) {
        text->setText(seatBalanceText(to, ownSeat));
        if (ownSeat) {
            text->node()->setScale(1);
            return;
        }
    }
    engine::Engine* eng = m_owner ? m_owner->engine() : nullptr;
    // With no engine no routine could reset the scale later, so the final balance is shown at
    // normal size.
    if (!eng) {
        text->setText(seatBalanceText(to, ownSeat));
        text->node()->setScale(1);
        return;
    }
    engine::Weak<engine::Text> weak(text);
    m_running[seat] = eng->routines().start(m_owner, counts ? countUp(weak, from, to) : pulse(weak));
}

void BalanceMotion::stop(int seat)
{
    const auto it = m_running.find(seat);
    if (it == m_running.end())
        return;
    if (engine::Engine* eng = m_owner ? m_owner->engine() : nullptr)
        eng->routines().stop(it->second);
    // The entry goes even when there is no engine, which is also what lets the loop in stopAll
    // end.
    m_running.erase(it);
}

void BalanceMotion::stopAll()
{
    while (!m_running.empty())
        stop(m_running.begin()->first);
}

bool BalanceMotion::running(int seat) const
{
    const auto it = m_running.find(seat);
    engine::Engine* eng = m_owner ? m_owner->engine() : nullptr;
    // A routine that ended by itself leaves its id in the map, so the runner has to be asked as
    // well.
    return it != m_running.end() && eng && eng->routines().isRunning(it->second);
}

} // namespace games::table
