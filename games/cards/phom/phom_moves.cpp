/*
 * Sorts a decoded move into one action kind by a chain of tests in which the first match returns.
 * The order carries meaning: later tests rely on earlier ones having taken the player's own cases,
 * so moving one can change the result for the same move.
 */
#include "games/cards/phom/phom_moves.h"

#include <climits>

namespace games::cards::phom {

MoveKind routeMove(const Move& m, int mySlot)
{
    // A watcher owns no slot: nothing matches the own rules.
    const int me = mySlot >= 0 ? mySlot : INT_MIN;
    // Tested before ownership, so a shift from or to the player's own discard pile is still a
    // shift.
    if (m.fromLine == DiscardLine && m.toLine == DiscardLine)
        return MoveKind::DiscardShift;
    if (m.toLine == HandLine && m.toSlot == me)
        return MoveKind::OwnDraw;
    // The source line is not tested: anything moving inside the own slot to its melds counts as
    // laid down, which leaves the eat below to discards from other slots.
    if (m.toSlot == me && m.toLine == MeldLine && m.fromSlot == m.toSlot)
        return MoveKind::OwnLayDown;
    if (m.fromLine == HandLine && m.toLine == DiscardLine && m.fromSlot == me)
        return MoveKind::OwnDiscard;
    // Only a discard eaten is the player's eat: a card another player sends onto the
    // player's melds comes from that player's hand.
    if (m.toLine == MeldLine && m.toSlot == me && m.fromLine == DiscardLine)
        return MoveKind::OwnEat;
    // The own melds were handled above, so the target here is another slot's.
    if (m.fromSlot == me && m.toLine == MeldLine && m.fromLine == HandLine)
        return MoveKind::OwnSend;
    if (m.fromSlot == m.toSlot) {
        // An own move that no rule above took is no action.
        if (m.fromSlot == me)
            return MoveKind::None;
        if (m.toLine == MeldLine)
            return MoveKind::OtherLayDown;
        if (m.toLine == DiscardLine)
            return MoveKind::OtherDiscard;
        return MoveKind::OtherShow;
    }
    // The own draw has already returned, so a deck card for the player that goes to a line other
    // than the hand gives None.
    if (m.fromSlot == kDeckSlot)
        return m.toSlot == me ? MoveKind::None : MoveKind::OtherDraw;
    if (m.fromLine == DiscardLine && m.toLine == MeldLine)
        return MoveKind::OtherEat;
    if (m.fromLine == HandLine && m.toLine == MeldLine)
        return MoveKind::OtherSend;
    return MoveKind::None;
}

const char* moveKindName(MoveKind kind)
{
    switch (kind) {
    case MoveKind::None:
        return "none";
    case MoveKind::DiscardShift:
        return "discard shift";
    case MoveKind::OwnDraw:
        return "own draw";
    case MoveKind::OwnLayDown:
        return "own lay-down";
    case MoveKind::OwnDiscard:
        return "own discard";
    case MoveKind::OwnEat:
        return "own eat";
    case MoveKind::OwnSend:
        return "own send";
    case MoveKind::OtherLayDown:
        return "lay-down";
    case MoveKind::OtherDiscard:
        return "discard";
    case MoveKind::OtherShow:
        return "show";
    case MoveKind::OtherDraw:
        return "draw";
    case MoveKind::OtherEat:
        return "eat";
    case MoveKind::OtherSend:
        return "send";
    }
    // Reached only by a value outside the enum, as each kind returns above.
    return "?";
}

} // namespace games::cards::phom
