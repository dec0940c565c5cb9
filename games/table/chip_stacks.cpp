/*
 * Keeps the chip amount of each seat and animates copies of nodes between stacks. A bet sets its
 * amount before the chip flies, while a move takes chips off the source at departure and adds them
 * to the target on landing. Delayed calls and landings carry the generation they began in, and
 * clear() raises it, so late ones do nothing.
 */
#include "games/table/chip_stacks.h"

#include "core/services/money_format.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/text.h"

#include <limits>

namespace games::table {

namespace {
// The lowest 64-bit value has no positive counterpart, so it becomes the highest one.
std::int64_t magnitude(std::int64_t amount)
{
    if (amount == std::numeric_limits<std::int64_t>::min())
        return std::numeric_limits<std::int64_t>::max();
    return amount < 0 ? -amount : amount;
}

std::int64_t saturatedSum(std::int64_t a, std::int64_t b)
{
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b)
        return std::numeric_limits<std::int64_t>::max();
    return a + b;
}
} // namespace

// m_amounts takes its size from the member m_stacks, which must therefore stay declared before it.
ChipStacks::ChipStacks(engine::Component* owner, std::vector<Stack> stacks, engine::Node* chip, engine::Node* layer)
    : m_owner(owner), m_stacks(std::move(stacks)), m_amounts(m_stacks.size(), 0), m_chip(chip), m_layer(layer)
{
}

std::int64_t ChipStacks::amountAt(int seat) const
{
    return has(seat) ? m_amounts[std::size_t(seat)] : 0;
}

void ChipStacks::setAmount(int seat, std::int64_t amount)
{
    if (!has(seat))
        return;
    // Negative amounts are stored as 0, so the sums and differences in fly() start from a value of
    // at least 0.
    m_amounts[std::size_t(seat)] = amount > 0 ? amount : 0;
    const Stack& stack = m_stacks[std::size_t(seat)];
    if (engine::Text* text = stack.amount.get())
        text->setText(Utils::FormatThousands(m_amounts[std::size_t(seat)]));
    if (engine::Node* node = stack.node.get())
        node->setActive(amount > 0);
}

void ChipStacks::showBet(int seat, std::int64_t amount, QPointF fromWorld)
{
    if (!has(seat) || amount <= 0)
        return;
    // The amount counts from here on, even if a missing node means that no chip flies.
    setAmount(seat, amount);
    engine::Node* chip = m_chip.get();
    engine::Node* layer = m_layer.get();
    engine::Node* target = m_stacks[std::size_t(seat)].node.get();
    if (!chip || !layer || !target)
        return;
    engine::Node* copy = layer->addChild(chip->clone());
    copy->setActive(true);
    copy->setWorldPosition(fromWorld);
    m_flying.emplace_back(copy);
    engine::Weak<engine::Node> weak(copy);
    engine::tween::moveWorld(copy, target->worldPosition(), kChipSeconds).onComplete([weak] {
        if (engine::Node* c = weak.get())
            c->destroy();
    });
}

void ChipStacks::move(int from, int to, std::int64_t amount, double delay)
{
    if (!has(from) || !has(to) || from == to || amount == 0)
        return;
    // Counted before the delay, so moving() includes moves still waiting; the landing takes it off
    // again.
    ++m_moving;
    const int generation = m_generation;
    engine::Engine* eng = m_owner ? m_owner->engine() : nullptr;
    if (delay > 0 && eng)
        eng->delay(m_owner, delay, [this, from, to, amount, generation] { fly(from, to, amount, generation); });
    else
        fly(from, to, amount, generation);
}

void ChipStacks::fly(int from, int to, std::int64_t amount, int generation)
{
    // A clear() during the delay has already reset m_moving, so this move must not touch the
    // counter or the amounts.
    if (generation != m_generation)
        return;
    const std::int64_t chips = magnitude(amount);
    // Adds to what the target holds at landing time, not at departure, so two moves to one seat
    // add up: 300 with 300 and then 200 landing ends at 800.
    const auto land = [this, to, chips, generation] {
        if (generation != m_generation)
            return;
        --m_moving;
        setAmount(to, saturatedSum(amountAt(to), chips));
    };
    const Stack& source = m_stacks[std::size_t(from)];
    engine::Node* sourceNode = source.node.get();
    engine::Node* targetNode = m_stacks[std::size_t(to)].node.get();
    engine::Node* layer = m_layer.get();
    // What leaves the stack is gone from it.
    m_amounts[std::size_t(from)] = std::max<std::int64_t>(0, amountAt(from) - chips);
    if (sourceNode)
        sourceNode->setActive(false);
    // With nothing to animate the chips land at once, which keeps the amounts and the counter
    // right.
    if (!sourceNode || !targetNode || !layer) {
        land();
        return;
    }
    engine::Node* copy = layer->addChild(sourceNode->clone());
    copy->setWorldPosition(sourceNode->worldPosition());
    // The source was hidden just above, before it was cloned, so the copy is switched on
    // explicitly.
    copy->setActive(true);
    if (engine::Text* text = copy->getComponentInChildren<engine::Text>())
        text->setText(Utils::FormatThousands(chips));
    m_flying.emplace_back(copy);
    engine::Weak<engine::Node> weak(copy);
    engine::tween::moveWorld(copy, targetNode->worldPosition(), kMoveSeconds).onComplete([weak, land] {
        land();
        if (engine::Node* c = weak.get())
            c->destroy();
    });
}

void ChipStacks::clear()
{
    // Raised before anything is destroyed or reset, so callbacks of the old generation find a
    // mismatch and cannot take m_moving below 0 or put chips back.
    ++m_generation;
    m_moving = 0;
    for (const engine::Weak<engine::Node>& weak : m_flying)
        if (engine::Node* node = weak.get())
            node->destroy();
    m_flying.clear();
    for (int seat = 0; seat < seats(); ++seat)
        setAmount(seat, 0);
}

} // namespace games::table
