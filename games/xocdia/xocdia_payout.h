#pragma once

// The end of a round as the table shows it: the four coins under the bowl, the lid lifted, the
// winning gates lit, then the payout (a sold gate settled with its buyer, the banker collecting
// the losing gates and paying the winning ones, the winners' chips going home) and, beside it,
// the summary of each seat's gain or loss. Everything timed runs in the match's scope: a new
// match cancels what is left of it.
//
//   m_payout.open(divide, sale, bankerSeat, collectSeat);   // "DIVIDE_CHIP"
//   m_payout.close();                                       // "GAMEOVER"
#include "games/table/match_sequence.h"
#include "games/xocdia/xocdia_frames.h"

#include <QPointF>
#include <functional>
#include <optional>
#include <vector>

namespace games::xocdia {

class GateChips;
struct XocDiaWidgets;

class XocDiaPayout {
public:
    // Seconds from "DIVIDE_CHIP".
    static constexpr double kLidSeconds = 1.0;
    static constexpr double kSaleAt = 2.0;
    static constexpr double kSummaryAt = 5.0;

    // The sold gate (-1 none) and the seat of its buyer (none: not bought, or a slot nobody holds).
    struct Sale {
        int gate = -1;
        bool bought = false;
        std::optional<int> buyerSeat;
    };
    // One summary line, its seat already found.
    struct Figure {
        int seat = 0;
        std::int32_t amount = 0;
    };

    XocDiaPayout(table::MatchScope& scope, const XocDiaWidgets& widgets, GateChips& chips)
        : m_sequence(scope), m_w(widgets), m_chips(chips)
    {
    }

    // `bankerSeat`: where the banker's payments come from (none: a banker nobody holds pays from
    // the collect point); `collectSeat`: where losing chips go. With the figures `onSummary` runs
    // and, when the player had a line, the sound of a win (`ownWon`) or a loss plays.
    void open(const Divide& divide, const Sale& sale, std::optional<int> bankerSeat, int collectSeat,
              std::vector<Figure> figures, std::optional<bool> ownWon, std::function<void()> onSummary);
    // The lid comes down, the gates go dark; the coins stay until the next result.
    void close();
    // A new match: the lid back at once, the figures and the bought marks hidden.
    void reset();

    bool running() const { return m_sequence.running(); }
    bool lidUp() const { return m_lidUp; }

private:
    void layCoins(int counted);
    void light(const Divide& divide, bool on);
    void settleSale(const Divide& divide, const Sale& sale);
    void bankerCollects(const Divide& divide, int collectSeat);
    void bankerPays(const Divide& divide, int fromSeat);
    void winnersPaid(const Divide& divide, const Sale& sale);
    void showFigures(const std::vector<Figure>& figures);
    std::vector<int> winners(const Divide& divide) const;

    table::MatchSequence m_sequence;
    const XocDiaWidgets& m_w;
    GateChips& m_chips;
    std::optional<QPointF> m_lidRest;
    bool m_lidUp = false;
    std::optional<Divide> m_lit;
};

} // namespace games::xocdia
