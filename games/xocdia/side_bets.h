#pragma once

// The side bets' own screen parts: the panel with its amount (multiples of the table bet on a
// slider) and a row a seated player, the pop-up of an offer received with the offer it
// answers, and each seat's label. The amount is chips in 64 bits, kept apart from the multiple
// an offer carries: neither an offer sent nor one received changes it.
//
//   m_sideBets.open(bet, {{1, "an"}, {5, "nam"}});   // the panel, a row for seats 1 and 5
//   send(m_sideBets.multiple());                       // what an offer carries
#include "games/table/bet_panel.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace games::xocdia {

struct XocDiaWidgets;

class SideBets {
public:
    static constexpr int kMaxMultiple = 20;

    // An offer received, to be answered with the same fields.
    struct Offer {
        int slotId = -1;
        int multiple = 1;
        int side = 0;
    };

    explicit SideBets(const XocDiaWidgets& widgets);

    // Opens the panel with a row for each (seat, name); false for a table bet not known yet.
    bool open(std::int64_t tableBet, const std::vector<std::pair<int, QString>>& seats);
    void close();
    bool isOpen() const { return m_panel.isOpen(); }
    void step(bool up) { m_panel.step(up); }
    void hideRow(int seat);

    // The amount in chips and the multiple of the bet that carries it (1 until the slider moves).
    std::int64_t amount() const;
    int multiple() const;

    void showOffer(const QString& text, const Offer& offer);
    void hideOffer();
    const std::optional<Offer>& pending() const { return m_pending; }

    void label(int seat, const QString& text);
    void hideLabels();

private:
    const XocDiaWidgets& m_w;
    table::BetPanel m_panel;
    std::optional<Offer> m_pending;
};

// " CHẴN " or " LẺ " as a side reads in the texts.
QString sideName(int side);

} // namespace games::xocdia
