#pragma once

// The swap of two hand cards once a drag ends: the dragged card and the target slide into each
// other's places (parent, place among siblings, position) in kSwapSlide, each keeping its own
// raised height; a drag that ended over no card puts the dragged card back at once. A swap
// started while the last one still slides finishes the last one first.
//
//   m_swap.swap(*m_prepared.dragged(), *m_prepared.target(), [this] { handIsIdleAgain(); });
//   m_swap.putBack(*m_prepared.dragged());
#include "engine/tween.h"

#include <functional>

namespace games::cards {

struct PreparedCard;

class CardSwap {
public:
    void swap(const PreparedCard& dragged, const PreparedCard& target, std::function<void()> done);
    void putBack(const PreparedCard& dragged);
    bool running() const;
    // Lands both cards where they go now (their `done` runs).
    void finish();
    // Stops both slides where they are; `done` never runs.
    void cancel();

private:
    engine::Tween m_first;
    engine::Tween m_second;
};

} // namespace games::cards
