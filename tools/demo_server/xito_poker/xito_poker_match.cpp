/*
 * Plays one hand of Xì tố or Poker: it deals from a deck, keeps the stake of each slot, decides
 * whose turn it is and splits the pot. The constructor deals, takes antes or blinds and opens the
 * first round. A caller then passes the slot in turn to act until the round is over, calls
 * dealNext for more cards, and calls settle once showdownDue holds. m_turn drives this: a slot
 * means someone must act, -1 means cards or a showdown come next. Bots take the same path, as
 * botChoice returns an act and does not apply it.
 */
#include "tools/demo_server/xito_poker/xito_poker_match.h"

#include "tools/demo_server/table/shuffled_deck.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace demo::xitopoker {

namespace hands = games::cards::xito_poker::hands;

namespace {
constexpr int kDeckSize = 52;
constexpr int kLastRound = 3;
const std::vector<int> kNoCards;
} // namespace

const char* turnKindName(TurnKind kind)
{
    switch (kind) {
    case TurnKind::Check:
        return "checkTurn";
    case TurnKind::Call:
        return "callTurn";
    case TurnKind::Limited:
        return "limitedTurn";
    case TurnKind::Last:
        return "lastTurn";
    }
    return "checkTurn";
}

Match::Match(MatchSetup setup, std::mt19937& random) : m_setup(std::move(setup)), m_random(random)
{
    m_deck = m_setup.deck;
    // A deck given in the setup is dealt in its own order; an empty one is replaced by a shuffle.
    if (m_deck.empty())
        m_deck = shuffledDeck(kDeckSize, m_random);
    // Keeps the smallest raise above 0, as act takes it from the bet.
    if (m_setup.bet < 1)
        m_setup.bet = 1;
    for (int slot : m_setup.players) {
        m_stake[slot] = 0;
        m_gathered[slot] = 0;
        m_folded[slot] = false;
        m_acted[slot] = false;
    }
    // next() needs at least one player, so an empty table ends here.
    if (m_setup.players.empty()) {
        m_over = true;
        return;
    }
    // The setup names the dealer to move on from: with players {0, 2, 5}, dealer 2 gives 5, dealer
    // 5 gives 0, and dealer 3, who is not playing, gives 0.
    m_dealer = isPlayer(m_setup.dealer) ? next(m_setup.dealer) : m_setup.players.front();
    for (int round = 0; round < kHoleCards; ++round)
        for (int slot : m_setup.players)
            m_cards[slot].push_back(draw());
    if (m_setup.variant == Variant::XiTo) {
        for (int slot : m_setup.players) {
            put(slot, m_setup.bet);
            // Antes are in the pot at once, while blinds stay outside it until dealNext gathers
            // them.
            m_gathered[slot] = m_stake[slot];
        }
    } else {
        // Two players: the dealer posts the small blind.
        m_small = m_setup.players.size() == 2 ? m_dealer : next(m_dealer);
        m_big = next(m_small);
        // A bet of 1 halves to 0, so the small blind asks for at least 1.
        put(m_small, std::max<std::int64_t>(1, m_setup.bet / 2));
        put(m_big, m_setup.bet);
    }
    beginRound();
}

int Match::draw()
{
    if (m_deck.empty())
        return kHidden;
    const int id = m_deck.front();
    m_deck.erase(m_deck.begin());
    return id;
}

bool Match::isPlayer(int slot) const
{
    return std::find(m_setup.players.begin(), m_setup.players.end(), slot) != m_setup.players.end();
}

int Match::next(int slot) const
{
    const std::vector<int>& p = m_setup.players;
    const auto it = std::find(p.begin(), p.end(), slot);
    if (it == p.end() || std::next(it) == p.end())
        return p.front();
    return *std::next(it);
}

const std::vector<int>& Match::cards(int slot) const
{
    const auto it = m_cards.find(slot);
    return it == m_cards.end() ? kNoCards : it->second;
}

std::vector<int> Match::cardsSeenByOthers(int slot) const
{
    std::vector<int> seen = cards(slot);
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (m_setup.variant == Variant::Poker || i == 0)
            seen[i] = kHidden;
    return seen;
}

std::int64_t Match::stake(int slot) const
{
    const auto it = m_stake.find(slot);
    return it == m_stake.end() ? 0 : it->second;
}

std::int64_t Match::gathered(int slot) const
{
    const auto it = m_gathered.find(slot);
    return it == m_gathered.end() ? 0 : it->second;
}

std::int64_t Match::budget(int slot) const
{
    const auto it = m_setup.budgets.find(slot);
    // A slot without a budget counts as 0, so allIn holds for it while it is in the hand.
    return it == m_setup.budgets.end() ? 0 : std::max<std::int64_t>(0, it->second);
}

std::int64_t Match::pot() const
{
    std::int64_t sum = 0;
    for (const auto& [slot, amount] : m_stake)
        sum += amount;
    return sum;
}

std::int64_t Match::gatheredPot() const
{
    std::int64_t sum = 0;
    for (const auto& [slot, amount] : m_gathered)
        sum += amount;
    return sum;
}

bool Match::folded(int slot) const
{
    const auto it = m_folded.find(slot);
    return it != m_folded.end() && it->second;
}

bool Match::allIn(int slot) const
{
    return inHand(slot) && stake(slot) >= budget(slot);
}

void Match::put(int slot, std::int64_t amount)
{
    // A stake is cut at the slot's budget: with 80 left, a call of 100 puts in 80 and leaves the
    // slot all in.
    const std::int64_t room = budget(slot) - stake(slot);
    m_stake[slot] += std::clamp<std::int64_t>(amount, 0, std::max<std::int64_t>(0, room));
    m_maxStake = std::max(m_maxStake, m_stake[slot]);
}

int Match::activeCount() const
{
    return int(std::count_if(m_setup.players.begin(), m_setup.players.end(), [this](int s) { return inHand(s); }));
}

int Match::bettingCount() const
{
    return int(std::count_if(m_setup.players.begin(), m_setup.players.end(),
                             [this](int s) { return inHand(s) && !allIn(s); }));
}

int Match::nextToAct(int after) const
{
    int slot = after;
    // One full circle that ends on the player it started from, so the big blind is asked last in
    // the first Poker round. A slot is due when it has not acted since the round began or was last
    // raised, or when it is below the highest stake.
    for (std::size_t i = 0; i < m_setup.players.size(); ++i) {
        slot = next(slot);
        if (!inHand(slot) || allIn(slot))
            continue;
        if (!m_acted.at(slot) || stake(slot) < m_maxStake)
            return slot;
    }
    return -1;
}

int Match::firstToAct() const
{
    if (m_setup.variant == Variant::Poker && m_round == 0)
        return nextToAct(m_big);
    return nextToAct(m_dealer);
}

void Match::beginRound()
{
    for (auto& [slot, acted] : m_acted)
        acted = false;
    m_raises = 0;
    m_turn = firstToAct();
    // Nobody left to bet against: the cards are dealt to the end.
    if (m_turn >= 0 && bettingCount() <= 1 && toCall(m_turn) == 0)
        m_turn = -1;
}

std::int64_t Match::toCall(int slot) const
{
    return std::max<std::int64_t>(0, m_maxStake - stake(slot));
}

std::int64_t Match::maxRaise(int slot) const
{
    if (!inHand(slot) || m_raises >= kRaisesPerRound || bettingCount() <= 1)
        return 0;
    // Room is measured above the highest stake, not the slot's own: budget 500, highest 200 and
    // stake 100 give 300, and with the call of 100 act puts in 400, the whole rest.
    std::int64_t room = budget(slot) - m_maxStake;
    if (m_setup.variant == Variant::Poker && m_setup.raiseCap > 0)
        room = std::min(room, m_setup.raiseCap);
    return std::max<std::int64_t>(0, room);
}

TurnKind Match::turnKind(int slot) const
{
    const std::int64_t call = toCall(slot);
    if (call > 0 && budget(slot) - stake(slot) <= call)
        return TurnKind::Last;
    if (call == 0)
        return TurnKind::Check;
    return maxRaise(slot) > 0 ? TurnKind::Call : TurnKind::Limited;
}

ActResult Match::act(int slot, Act act, std::int64_t raiseBy)
{
    ActResult r;
    r.slot = slot;
    r.act = act;
    // Refusals here and below return before the match changes, so the slot in turn can try again.
    if (m_over || slot != m_turn) {
        r.error = "Chưa đến lượt của bạn.";
        return r;
    }
    const std::int64_t call = toCall(slot);
    switch (act) {
    case Act::Fold:
        m_folded[slot] = true;
        break;
    case Act::Check:
        if (call > 0) {
            r.error = "Bạn phải theo hoặc úp bài.";
            return r;
        }
        break;
    case Act::Call:
        if (call == 0)
            r.act = Act::Check;
        put(slot, call);
        break;
    case Act::Raise: {
        const std::int64_t most = maxRaise(slot);
        // When less than the bet is left to raise, exactly that much is accepted: bet 100 and most
        // 40 allow 40 alone.
        const std::int64_t least = std::min(m_setup.bet, most);
        if (most <= 0 || raiseBy < least || raiseBy > most) {
            r.error = "Mức tố không hợp lệ.";
            return r;
        }
        put(slot, call + raiseBy);
        ++m_raises;
        // A raise reopens the betting for the others; the raiser's own flag is set again after the
        // switch.
        for (auto& [other, acted] : m_acted)
            acted = false;
        break;
    }
    }
    m_acted[slot] = true;
    r.accepted = true;
    r.stake = stake(slot);
    r.gathered = gathered(slot);
    // With one slot left in the hand nobody has to act, even if a stake is below the highest.
    m_turn = activeCount() <= 1 ? -1 : nextToAct(slot);
    r.roundOver = m_turn < 0;
    r.handOver = r.roundOver && showdownDue();
    return r;
}

bool Match::showdownDue() const
{
    return m_over || activeCount() <= 1 || (m_turn < 0 && m_round >= kLastRound);
}

std::map<int, std::vector<int>> Match::dealNext()
{
    std::map<int, std::vector<int>> dealt;
    // An empty result means no card was dealt: a bet is open or the hand is ready to settle.
    if (m_turn >= 0 || showdownDue())
        return dealt;
    // The finished round's bets move into the pot before the new round opens.
    for (int slot : m_setup.players)
        m_gathered[slot] = m_stake[slot];
    ++m_round;
    if (m_setup.variant == Variant::XiTo) {
        int slot = m_dealer;
        for (std::size_t i = 0; i < m_setup.players.size(); ++i) {
            slot = next(slot);
            if (!inHand(slot))
                continue;
            const int id = draw();
            m_cards[slot].push_back(id);
            dealt[slot].push_back(id);
        }
    } else {
        // 3, 1 and 1 cards over the rounds up to kLastRound make a board of five.
        const int count = m_round == 1 ? 3 : 1;
        for (int i = 0; i < count; ++i) {
            const int id = draw();
            m_board.push_back(id);
            dealt[-1].push_back(id);
        }
    }
    beginRound();
    return dealt;
}

hands::Best Match::bestOf(int slot) const
{
    std::vector<int> all = cards(slot);
    all.insert(all.end(), m_board.begin(), m_board.end());
    return hands::best(all);
}

std::vector<SlotResult> Match::settle()
{
    m_over = true;
    m_turn = -1;
    std::map<int, SlotResult> results;
    for (int slot : m_setup.players)
        results[slot] = SlotResult{slot, stake(slot), 0, 0, false, false, {}, {}};
    std::vector<int> inPlay;
    for (int slot : m_setup.players)
        if (inHand(slot))
            inPlay.push_back(slot);
    // The remainder of a split goes to the first winner after the dealer.
    std::vector<int> order;
    int slot = m_dealer;
    for (std::size_t i = 0; i < m_setup.players.size(); ++i) {
        slot = next(slot);
        order.push_back(slot);
    }
    if (inPlay.size() == 1) {
        results[inPlay.front()].received = pot();
    } else if (!inPlay.empty()) {
        std::map<int, hands::Best> best;
        for (int s : inPlay) {
            best[s] = bestOf(s);
            results[s].shown = true;
            results[s].best = best[s].cards;
            results[s].hand = hands::handName(best[s].cards);
        }
        // Side pots, one per distinct stake among the slots still in. Stakes 100, 300 and 300 make
        // 300 for the first level, open to all three, and 400 for the second, open to the two who
        // paid 300.
        std::set<std::int64_t> levels;
        for (int s : inPlay)
            levels.insert(stake(s));
        std::int64_t below = 0;
        for (auto level = levels.begin(); level != levels.end(); ++level) {
            const bool top = std::next(level) == levels.end();
            std::int64_t portion = 0;
            for (int s : m_setup.players) {
                const std::int64_t over = stake(s) - below;
                // The top level also takes what folded slots staked above it, so the portions add
                // up to the whole pot.
                portion += top ? std::max<std::int64_t>(0, over) : std::clamp<std::int64_t>(over, 0, *level - below);
            }
            std::vector<int> winners;
            for (int s : order) {
                if (!inHand(s) || stake(s) < *level)
                    continue;
                if (winners.empty() || best[s].value > best[winners.front()].value)
                    winners = {s};
                else if (best[s].value == best[winners.front()].value)
                    winners.push_back(s);
            }
            if (!winners.empty()) {
                const std::int64_t share = portion / std::int64_t(winners.size());
                for (int w : winners) {
                    results[w].received += share;
                    results[w].split = results[w].split || winners.size() > 1;
                }
                // A portion of 301 for two winners is 150 each and the odd 1 for the front one.
                results[winners.front()].received += portion - share * std::int64_t(winners.size());
            }
            below = *level;
        }
    }
    std::vector<SlotResult> out;
    for (int s : m_setup.players) {
        SlotResult r = results[s];
        r.net = r.received - r.stake;
        out.push_back(r);
    }
    return out;
}

std::pair<Act, std::int64_t> Match::botChoice(int slot)
{
    const hands::Best best = bestOf(slot);
    const std::int64_t call = toCall(slot);
    const std::int64_t most = maxRaise(slot);
    const TurnKind kind = turnKind(slot);
    const int roll = int(m_random() % 100);
    const bool strong = best.value.kind >= hands::Kind::TwoPairs
                        || (best.value.kind == hands::Kind::OnePair && best.cards.size() <= 2);
    const bool fair = best.value.kind >= hands::Kind::OnePair || best.value.ranks[0] >= 12;
    // Raises on 70 of 100 rolls, by the least that act accepts, so the raise is not refused on the
    // bot's turn.
    if (strong && kind != TurnKind::Last && kind != TurnKind::Limited && most > 0 && roll < 70)
        return {Act::Raise, std::min(m_setup.bet, most)};
    if (call == 0)
        return {Act::Check, 0};
    // A fair hand that would go all in falls through to the roll below, like a weak one.
    if (strong || (fair && kind != TurnKind::Last))
        return {Act::Call, 0};
    // A weak hand facing a bet folds more often than not.
    return {roll < 60 ? Act::Fold : Act::Call, 0};
}

} // namespace demo::xitopoker
