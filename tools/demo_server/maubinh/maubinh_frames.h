#pragma once

// The Mậu binh table's own commands, written and read back in one place (the shared table
// commands are table_frames.h): the demo server writes them, tests build the same frames or
// check what the server sent. Readers refuse a short, over-long or malformed body.

#include "tools/demo_server/maubinh/maubinh_match.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace demo::frames {

// "SHOW_PLAYER_CARD" at a Mậu binh table: the 13 cards in band order and the instant-win code
// (empty for none), then a 16-bit value the client drops.
struct MaubinhShown {
    int slot = 0;
    std::vector<int> cards;
    QByteArray instantWin;
    int extra = 0;
    bool operator==(const MaubinhShown&) const = default;
};
QByteArray maubinhShownFrame(const MaubinhShown& shown);
std::optional<MaubinhShown> readMaubinhShown(const QByteArray& body);

// "DROP": every pair of players, each side with its title, a note, its bonus and its bands
// (an instant win has none).
struct DropBand {
    int band = 1; // 1 to 3
    QString name;
    int point = 0;
    bool operator==(const DropBand&) const = default;
};
struct DropEntry {
    int slot = 0;
    QByteArray title;
    QByteArray sub;
    int point = 0;
    std::vector<DropBand> bands;
    bool operator==(const DropEntry&) const = default;
};
using DropPair = std::vector<DropEntry>;
QByteArray dropFrame(const std::vector<DropPair>& pairs);
std::optional<std::vector<DropPair>> readDrop(const QByteArray& body);
// The pairs of a match as the frame carries them.
std::vector<DropPair> dropPairs(const std::vector<std::pair<maubinh::PairEntry, maubinh::PairEntry>>& pairs);

// "GAMEOVER" at a Mậu binh table: each slot's ranking (1 to 4) and money, then a closing text.
struct MaubinhResult {
    int slot = 0;
    int rank = 0;
    qint64 money = 0;
    bool operator==(const MaubinhResult&) const = default;
};
QByteArray maubinhGameOverFrame(const std::vector<MaubinhResult>& results, const QString& text);
std::optional<std::vector<MaubinhResult>> readMaubinhGameOver(const QByteArray& body);

// "SUBMIT": the band count (3), then each band's cards as a list.
QByteArray submitFrame(const maubinh::rules::Bands& bands);
std::optional<maubinh::rules::Bands> readSubmit(const QByteArray& body);

} // namespace demo::frames
