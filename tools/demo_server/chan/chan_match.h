#pragma once

// A Chắn match of the demo server's own, simple enough for bots: 100 cards of 25 faces, 19 to a
// hand, the rest the stock. A player in turn eats the card the player before laid open when
// they hold its twin (the pair goes to their line 1, and a card of their own goes open), else
// turns the stock's top card open on their line 2. The first to eat kWinPairs pairs wins; an
// empty stock ends the match without a winner.
#include <optional>
#include <random>
#include <vector>

namespace demo::chan {

struct Play {
    enum class Kind { Draw, Eat };
    Kind kind = Kind::Draw;
    int slot = 0;
    int card = 0;
    // An eat: the slot eaten from, the eater's own twin and the card they laid open after.
    int from = -1;
    int twin = -1;
    int laid = -1;
};

class Match {
public:
    static constexpr int kFaces = 25;
    static constexpr int kCopies = 4;
    static constexpr int kHand = 19;
    static constexpr int kWinPairs = 4;

    // `order`: the slots in turn order, two to four of them.
    Match(std::vector<int> order, std::mt19937& random);

    // The opening: one stock card laid open on each slot's line 2, in turn order.
    std::vector<Play> open();
    // The turn of the slot in turn; nothing once the match is over.
    std::optional<Play> step();

    int turn() const { return m_slots[m_turn]; }
    bool over() const { return m_over; }
    // The winner's slot; none for a match the stock ended.
    std::optional<int> winner() const { return m_winner; }
    const std::vector<int>& order() const { return m_slots; }
    // A slot's open cards (line 2) and its pairs (line 1, each eaten card before its twin).
    std::vector<int> discards(int slot) const;
    std::vector<int> pairs(int slot) const;
    int stockLeft() const { return int(m_stock.size()); }

private:
    int indexOf(int slot) const;
    Play draw(int i);

    std::vector<int> m_slots;
    std::vector<std::vector<int>> m_hands;
    std::vector<std::vector<int>> m_discards;
    std::vector<std::vector<int>> m_pairs;
    std::vector<int> m_stock;
    std::size_t m_turn = 0;
    // Whose open card the player in turn may eat: the last one laid, while it lies there.
    int m_lastLaidBy = -1;
    bool m_over = false;
    std::optional<int> m_winner;
};

} // namespace demo::chan
