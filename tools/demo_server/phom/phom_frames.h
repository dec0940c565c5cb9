#pragma once

// The commands of the Phỏm table that differ from the shared table frames: "MOVE" names the
// card line a move leaves and the line it reaches, "GAMEOVER" carries placings and a closing
// text. Written by the demo server and read back by tests.

#include "tools/demo_server/phom/phom_match.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace demo::phom::frames {

// "MOVE": the cards, then source slot, source line, target slot, target line, target index.
QByteArray moveFrame(const CardMove& move);
std::optional<CardMove> readMove(const QByteArray& body);

struct Placing {
    int slot = 0;
    int placing = 0;
    qint64 money = 0;
    bool operator==(const Placing&) const = default;
};
// "GAMEOVER": per slot its placing code and money, then one text.
QByteArray gameOverFrame(const std::vector<Placing>& placings);
std::optional<std::vector<Placing>> readGameOver(const QByteArray& body);

} // namespace demo::phom::frames
