/*
 * Lays chip views on the gates of the table and moves them between gates and seats. Each gate
 * keeps a list of records whose length picks the next chip's resting spot. A chip sent to a seat
 * passes from that list to one shared list of departing views, which clear() destroys along with
 * the rest. Positions are measured from the centre of the gate's area, so seat positions are
 * converted before use. The public methods check the gate number before the private ones index
 * arrays with it.
 */
#include "games/xocdia/gate_chips.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

namespace games::xocdia {

namespace {
constexpr double kChipSide = 34;
constexpr double kShrinkSeconds = 0.25;

// Where chip k of a gate lies in the gate's area: spread over it, the same for the same k.
QPointF chipSpot(const QRectF& area, int k)
{
    // Stepping by golden-ratio fractions scatters neighbouring chips without random numbers. For k
    // = 1, fx is 0.618 - 0.5 = 0.118; in an area 168 wide the spread is 168 - 68 = 100, so x is
    // about 11.8.
    const double fx = std::fmod(k * 0.618034, 1.0) - 0.5;
    const double fy = std::fmod(k * 0.381966 + 0.25, 1.0) - 0.5;
    // An area narrower than two chips spreads by 0, so its chips pile up at the centre instead of
    // the range turning negative.
    return QPointF(fx * std::max(0.0, area.width() - 2 * kChipSide), fy * std::max(0.0, area.height() - 2 * kChipSide));
}
} // namespace

QPointF GateChips::seatPoint(int gate, int seat) const
{
    const QRectF area = m_w.gateAreas[std::size_t(gate)];
    // An ownerless chip's -1 ends here and gives the gate's centre.
    if (seat < 0 || seat >= XocDiaWidgets::kSeats)
        return {};
    return m_w.chipOrigins[std::size_t(seat)] - area.center();
}

engine::Node* GateChips::make(int gate, int kind, int seat, QPointF from, QPointF to)
{
    auto& chips = m_chips[std::size_t(gate)];
    engine::Node* layer = m_w.gateChips[std::size_t(gate)];
    // The limit counts records, so a bet on a full gate still counts in the totals but adds no
    // picture.
    if (!layer || int(chips.size()) >= kMaxPerGate)
        return nullptr;
    engine::Node* chip = engine::Layout(layer, QStringLiteral("Chip"))
                             .pos(from.x(), from.y())
                             .size(kChipSide, kChipSide)
                             .image(m_w.chipPictures[std::size_t(kind)])
                             .node();
    if (from != to)
        engine::tween::move(chip, to, kLaySeconds).ease(engine::Ease::OutQuad);
    chips.push_back({engine::Weak<engine::Node>(chip), seat, kind});
    return chip;
}

void GateChips::lay(int gate, std::optional<int> seat, std::int64_t amount, std::int64_t tableBet)
{
    if (!rules::isGate(gate))
        return;
    // The list grows with each make(), so its size is read again for each piece to give it a spot
    // of its own.
    for (std::int64_t value : rules::splitIntoChips(amount, tableBet)) {
        const QPointF spot = chipSpot(m_w.gateAreas[std::size_t(gate)], int(m_chips[std::size_t(gate)].size()));
        make(gate, rules::chipKind(value, tableBet), seat.value_or(-1), seat ? seatPoint(gate, *seat) : spot, spot);
    }
}

void GateChips::layOne(int gate, std::optional<int> seat, std::int64_t amount, std::int64_t tableBet)
{
    if (!rules::isGate(gate))
        return;
    const QPointF spot = chipSpot(m_w.gateAreas[std::size_t(gate)], int(m_chips[std::size_t(gate)].size()));
    make(gate, rules::chipKind(amount, tableBet), seat.value_or(-1), seat ? seatPoint(gate, *seat) : spot, spot);
}

void GateChips::leave(const Chip& chip, QPointF to, double seconds)
{
    engine::Node* node = chip.node.get();
    if (!node || node->isDestroying())
        return;
    // The chip may still be flying in; its old move must not pull against the new one.
    engine::tween::kill(node);
    // Views that landed and were destroyed leave empty references behind, which are swept out
    // here.
    std::erase_if(m_leaving, [](const engine::Weak<engine::Node>& w) { return !w.get(); });
    m_leaving.emplace_back(node);
    // Both callbacks hold a weak reference because clear() can destroy the view before either
    // tween ends.
    engine::Weak<engine::Node> weak(node);
    engine::tween::move(node, to, seconds).onComplete([weak] {
        engine::Node* n = weak.get();
        if (!n)
            return;
        engine::tween::scale(n, n->scale().x() / 2, kShrinkSeconds).onComplete([weak] {
            if (engine::Node* gone = weak.get())
                gone->destroy();
        });
    });
}

int GateChips::sendHome(int gate, int seat, double seconds)
{
    if (!rules::isGate(gate))
        return 0;
    auto& chips = m_chips[std::size_t(gate)];
    int sent = 0;
    // The predicate runs once for each record, so it can send the view off and count it while
    // deciding what to erase.
    std::erase_if(chips, [&](const Chip& chip) {
        if (seat != kAnySeat && chip.seat != seat)
            return false;
        if (chip.seat < 0) {
            // Nobody to go back to: it goes at once.
            if (engine::Node* n = chip.node.get())
                n->destroy();
        } else {
            leave(chip, seatPoint(gate, chip.seat), seconds);
        }
        ++sent;
        return true;
    });
    return sent;
}

int GateChips::sendTo(int gate, int seat, double seconds)
{
    if (!rules::isGate(gate))
        return 0;
    auto& chips = m_chips[std::size_t(gate)];
    const int sent = int(chips.size());
    for (const Chip& chip : chips)
        leave(chip, seatPoint(gate, seat), seconds);
    chips.clear();
    return sent;
}

void GateChips::payOnto(int gate, int seat)
{
    if (!rules::isGate(gate))
        return;
    // Works on a copy, since make() appends to the same list: looping over the original would
    // break its iterators. With 40 chips lying, 20 copies fit before the limit of 60.
    const std::vector<Chip> lying = m_chips[std::size_t(gate)];
    for (const Chip& chip : lying) {
        const QPointF spot = chipSpot(m_w.gateAreas[std::size_t(gate)], int(m_chips[std::size_t(gate)].size()));
        make(gate, chip.kind, chip.seat, seatPoint(gate, seat), spot);
    }
}

void GateChips::clear()
{
    for (auto& chips : m_chips) {
        for (const Chip& chip : chips)
            if (engine::Node* n = chip.node.get())
                n->destroy();
        chips.clear();
    }
    for (const engine::Weak<engine::Node>& weak : m_leaving)
        if (engine::Node* n = weak.get())
            n->destroy();
    m_leaving.clear();
}

int GateChips::count(int gate) const
{
    if (!rules::isGate(gate))
        return 0;
    // A record whose view is gone or being destroyed is not counted, so this can be lower than the
    // list's size.
    return int(std::count_if(m_chips[std::size_t(gate)].begin(), m_chips[std::size_t(gate)].end(),
                             [](const Chip& c) { return c.node.get() && !c.node.get()->isDestroying(); }));
}

bool GateChips::empty() const
{
    for (int g = 0; g < rules::kGates; ++g)
        if (count(g) > 0)
            return false;
    return true;
}

} // namespace games::xocdia
