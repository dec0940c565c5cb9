/*
 * Turns card ids into a judged hand, and two judged hands into money, keeping no state between
 * calls. judge() takes the total from points() and picks the standing; pointKey(), settle(),
 * payout() and botHits() then work from that Hand and do not see the cards. settle() compares
 * kinds by order() first and looks at points only within one kind.
 */
#include "games/cards/xidach/xidach_rules.h"

#include <algorithm>

namespace games::cards::xidach::rules {

namespace {
constexpr int kRanks = 13;
constexpr int kTen = 10;

// Ids run in blocks of thirteen, each from its ace: 22 % 13 is 9, worth ten. Callers check
// isCard() first, as -13 would also give 0 and pass for an ace.
int rankOf(int card)
{
    return card % kRanks;
}

// The kinds ranked for a comparison between two standing hands.
int order(Standing standing)
{
    switch (standing) {
    case Standing::Enough:
        return 1;
    case Standing::FiveCard:
        return 2;
    case Standing::XiLat:
        return 3;
    case Standing::XiBang:
        return 4;
    case Standing::Under:
    case Standing::Bust:
        break;
    }
    return 0;
}

bool stands(Standing standing)
{
    return order(standing) > 0;
}
} // namespace

bool isCard(int card)
{
    return card >= 0 && card < kDeckSize;
}

bool isAce(int card)
{
    return isCard(card) && rankOf(card) == 0;
}

int baseValue(int card)
{
    if (!isCard(card))
        return 0;
    const int rank = rankOf(card);
    return rank >= 9 ? kTen : rank + 1;
}

int points(std::span<const int> cards)
{
    int total = 0;
    int aces = 0;
    for (int card : cards) {
        total += baseValue(card);
        if (isAce(card))
            ++aces;
    }
    // Each ace beyond its 1 may add 9 (ten) or, in two cards, 10 (eleven).
    const int count = int(cards.size());
    if (count > 3 || aces == 0)
        return total;
    int best = total;
    const int maxRaise = count == 2 ? 10 : 9;
    // Few aces: try every raise for each.
    const auto tryRaise = [&](auto&& self, int ace, int sum) -> void {
        if (sum <= kLimit)
            best = std::max(best, sum);
        if (ace == aces)
            return;
        // Branches for each ace: leave it at 1, or raise it. Ace and eight start at 9 and try 18
        // and 19, so 19 is returned.
        self(self, ace + 1, sum);
        self(self, ace + 1, sum + 9);
        if (maxRaise == 10)
            self(self, ace + 1, sum + 10);
    };
    tryRaise(tryRaise, 0, total);
    return best;
}

Hand judge(std::span<const int> cards)
{
    Hand hand;
    hand.cards = int(cards.size());
    hand.points = points(cards);
    // The two-card kinds go first: ace and king also total 21 and would otherwise end as Enough.
    // The size test keeps shorter hands from being indexed.
    if (hand.cards == kFirstCards && isAce(cards[0]) && isAce(cards[1])) {
        hand.standing = Standing::XiBang;
        return hand;
    }
    if (hand.cards == kFirstCards && (isAce(cards[0]) || isAce(cards[1]))) {
        const int other = isAce(cards[0]) ? cards[1] : cards[0];
        if (baseValue(other) == kTen) {
            hand.standing = Standing::XiLat;
            return hand;
        }
    }
    // Bust is tested before the card count, so five cards at 22 are no FiveCard, while five at 12
    // are one and not Under.
    if (hand.points > kLimit)
        hand.standing = Standing::Bust;
    else if (hand.cards >= kMaxCards)
        hand.standing = Standing::FiveCard;
    else if (hand.points >= kEnough)
        hand.standing = Standing::Enough;
    else
        hand.standing = Standing::Under;
    return hand;
}

std::string pointKey(const Hand& hand)
{
    switch (hand.standing) {
    case Standing::XiBang:
        return "point20";
    case Standing::XiLat:
        return "point10";
    case Standing::FiveCard:
        return "point5";
    case Standing::Enough:
        return hand.points == kLimit ? "point-1" : "point0";
    case Standing::Bust:
        return "point-2";
    case Standing::Under:
        break;
    }
    return "point-3";
}

Outcome settle(const Hand& player, const Hand& dealer)
{
    if (!stands(player.standing))
        return player.standing == dealer.standing ? Outcome::Draw : Outcome::Loss;
    if (!stands(dealer.standing))
        return Outcome::Win;
    const int mine = order(player.standing);
    const int theirs = order(dealer.standing);
    if (mine != theirs)
        return mine > theirs ? Outcome::Win : Outcome::Loss;
    // Only equal kinds get here. Five cards at 15 against 18 are swapped to 18 against 15, so the
    // comparison below lets the lower hand win.
    int a = player.points;
    int b = dealer.points;
    if (player.standing == Standing::FiveCard)
        std::swap(a, b); // the lower five cards win
    else if (player.standing != Standing::Enough)
        return Outcome::Draw;
    if (a == b)
        return Outcome::Draw;
    return a > b ? Outcome::Win : Outcome::Loss;
}

int multiplier(const Hand& winner)
{
    return winner.standing == Standing::XiBang || winner.standing == Standing::FiveCard ? 2 : 1;
}

std::int64_t payout(const Hand& player, const Hand& dealer, std::int64_t bet)
{
    // The winner's kind sets the factor: with a bet of 100, Enough against a dealer's FiveCard
    // gives -200, and Under against Bust gives -100.
    switch (settle(player, dealer)) {
    case Outcome::Win:
        return bet * multiplier(player);
    case Outcome::Loss:
        return -bet * (stands(dealer.standing) ? multiplier(dealer) : 1);
    case Outcome::Draw:
        break;
    }
    return 0;
}

bool botHits(const Hand& hand)
{
    if (hand.cards >= kMaxCards || hand.standing == Standing::XiBang || hand.standing == Standing::XiLat)
        return false;
    // A Bust hand stops here too, being above 21.
    return hand.points < kBotStays;
}

} // namespace games::cards::xidach::rules
