#pragma once

// Which card action a Phỏm "MOVE" is, by its slots and lines, for the player in `mySlot`
// (-1 watching: no move is ever the player's own). The first rule that matches wins:
//   discards to discards                 a discard shifts to another pile
//   into the own hand                    the own draw
//   own hand to own melds                the own lay-down
//   own hand to a discard pile           the own discard
//   a discard pile to the own melds      the own eat
//   own hand to another's melds          the own send
//   then another player's: the same slot lays down (melds), discards (discards) or shows its
//   hand (any other line); the deck to a slot draws; a discard pile to melds eats; a hand to
//   melds sends (onto the player's own melds too).
#include "games/cards/phom/phom_frames.h"

namespace games::cards::phom {

enum class MoveKind {
    None,
    DiscardShift,
    OwnDraw,
    OwnLayDown,
    OwnDiscard,
    OwnEat,
    OwnSend,
    OtherLayDown,
    OtherDiscard,
    OtherShow,
    OtherDraw,
    OtherEat,
    OtherSend,
};

inline constexpr int kDeckSlot = -1;

MoveKind routeMove(const Move& move, int mySlot);
const char* moveKindName(MoveKind kind);

} // namespace games::cards::phom
