/*
 * Shows the seats' bets and the pot, and moves chips between them by flying throwaway copies of
 * nodes. Amounts are recorded at once and the flights are only pictures, though a paid share
 * appears at its seat when its flight ends. flyCopy() starts the flights and lists them in
 * m_flights, from which clear() destroys those still under way. Nodes are looked up at each use
 * and skipped when gone.
 */
#include "games/cards/xito_poker/bet_chips.h"

#include "core/services/money_format.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/text.h"

#include <algorithm>

namespace games::cards::xito_poker {

// m_bets takes its size from m_seats because the parameter is already moved from, so m_seats has
// to be declared before it. Equal sizes let one range check serve both.
BetChips::BetChips(std::vector<Seat> seats, engine::Node* pot, engine::Text* potAmount, engine::Node* chip)
    : m_seats(std::move(seats)), m_bets(m_seats.size(), 0), m_potNode(pot), m_potText(potAmount), m_chip(chip)
{
}

void BetChips::showBet(int seat, std::int64_t amount)
{
    if (seat < 0 || seat >= seats())
        return;
    const Seat& s = m_seats[std::size_t(seat)];
    // A negative amount is kept as 0 and hides the marker just as 0 does.
    m_bets[std::size_t(seat)] = std::max<std::int64_t>(0, amount);
    if (engine::Text* text = s.amount.get())
        text->setText(Utils::FormatThousands(qint64(m_bets[std::size_t(seat)])));
    if (engine::Node* marker = s.marker.get())
        marker->setActive(amount >= 1);
}

bool BetChips::betShown(int seat) const
{
    if (seat < 0 || seat >= seats())
        return false;
    const engine::Node* marker = m_seats[std::size_t(seat)].marker.get();
    return marker && marker->activeSelf();
}

std::int64_t BetChips::bet(int seat) const
{
    return seat >= 0 && seat < seats() ? m_bets[std::size_t(seat)] : 0;
}

bool BetChips::potShown() const
{
    const engine::Node* pot = m_potNode.get();
    return pot && pot->activeSelf();
}

void BetChips::showPot(std::int64_t amount)
{
    m_pot = std::max<std::int64_t>(0, amount);
    if (engine::Text* text = m_potText.get())
        text->setText(Utils::FormatThousands(qint64(m_pot)));
    if (engine::Node* pot = m_potNode.get())
        pot->setActive(m_pot >= 1);
}

// Returns null, with nothing started, when the original has no parent or there is no target. The
// target's place is read once, so a target moved later is not followed.
engine::Node* BetChips::flyCopy(engine::Node* of, engine::Node* to, double seconds)
{
    engine::Node* parent = of ? of->parent() : nullptr;
    if (!parent || !to)
        return nullptr;
    std::unique_ptr<engine::Node> made = of->clone();
    engine::Node* copy = made.get();
    parent->addChild(std::move(made));
    copy->setWorldPosition(of->worldPosition());
    copy->setActive(true);
    prune();
    m_flights.emplace_back(copy);
    // clear() may destroy the copy before it lands, hence the weak handle.
    engine::Weak<engine::Node> weak(copy);
    engine::tween::moveWorld(copy, to->worldPosition(), seconds).onComplete([weak] {
        if (engine::Node* c = weak.get())
            c->destroy();
    });
    return copy;
}

void BetChips::flyChip(int seat, QPointF fromWorld)
{
    engine::Node* chip = m_chip.get();
    if (seat < 0 || seat >= seats() || !chip)
        return;
    engine::Node* marker = m_seats[std::size_t(seat)].marker.get();
    // flyCopy() puts the copy on the chip's own place, so it is moved to fromWorld afterwards. The
    // seat's amount and marker are left to showBet().
    if (engine::Node* copy = flyCopy(chip, marker, kChipSeconds))
        copy->setWorldPosition(fromWorld);
}

void BetChips::gather(std::int64_t potTotal)
{
    engine::Node* pot = m_potNode.get();
    for (int seat = 0; seat < seats(); ++seat) {
        if (!betShown(seat))
            continue;
        // betShown() has proved that the marker exists, so it is used unchecked. With the pot gone
        // no copy flies, but the bet is still taken off.
        engine::Node* marker = m_seats[std::size_t(seat)].marker.get();
        flyCopy(marker, pot, kGatherSeconds);
        marker->setActive(false);
        m_bets[std::size_t(seat)] = 0;
    }
    // The caller's total is shown while the copies are still flying; it is not summed from the
    // bets.
    showPot(potTotal);
}

void BetChips::payOut(const std::vector<std::pair<int, std::int64_t>>& shares)
{
    engine::Node* pot = m_potNode.get();
    bool paid = false;
    for (const auto& [seat, share] : shares) {
        if (seat < 0 || seat >= seats() || share < 1)
            continue;
        const Seat& s = m_seats[std::size_t(seat)];
        engine::Node* marker = s.marker.get();
        if (!flyCopy(pot, marker, kGatherSeconds))
            continue;
        paid = true;
        // The share shows when the pot's copy has landed.
        engine::Weak<engine::Node> weakMarker(marker);
        engine::Weak<engine::Text> weakText(s.amount);
        const std::int64_t amount = share;
        // An empty tween serves as a timer as long as the flight. It hangs on the marker so that
        // clear() can kill it there.
        engine::tween::value(marker, 0, 1, kGatherSeconds, [](double) {}).onComplete([weakMarker, weakText, amount] {
            if (engine::Text* text = weakText.get())
                text->setText(Utils::FormatThousands(qint64(amount)));
            if (engine::Node* m = weakMarker.get())
                m->setActive(true);
        });
        // Recorded now, so bet() gives the share before the seat's text shows it.
        m_bets[std::size_t(seat)] = share;
    }
    if (paid && pot)
        pot->setActive(false);
}

int BetChips::flying() const
{
    // prune() drops only handles whose node is gone, so nodes still being destroyed are left out
    // here.
    return int(std::count_if(m_flights.begin(), m_flights.end(), [](const engine::Weak<engine::Node>& f) {
        const engine::Node* n = f.get();
        return n && !n->isDestroying();
    }));
}

void BetChips::prune()
{
    std::erase_if(m_flights, [](const engine::Weak<engine::Node>& f) { return !f.get(); });
}

void BetChips::clear()
{
    for (const engine::Weak<engine::Node>& flight : m_flights)
        if (engine::Node* n = flight.get())
            n->destroy();
    m_flights.clear();
    // A share still on its way would show again.
    for (const Seat& seat : m_seats)
        if (engine::Node* marker = seat.marker.get())
            engine::tween::kill(marker);
    for (int seat = 0; seat < seats(); ++seat)
        showBet(seat, 0);
    showPot(0);
}

} // namespace games::cards::xito_poker
