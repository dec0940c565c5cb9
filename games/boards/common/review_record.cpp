/*
 * Turns the match reply into a record in two passes: read() takes the packet's fields in wire
 * order and collects the text lines, then readLines() sorts each line by its kind into moves, face
 * changes, names, times and the end. Lines have the form "name;kind;value". Order matters, because
 * a face change is tied to the moves read before it. The lookups at the end serve the planner and
 * the seating.
 */
#include "games/boards/common/review_record.h"

#include "core/protocol/in_packet.h"
#include "games/table/games_log.h"

#include <algorithm>

namespace games::boards {

namespace {

std::optional<int> number(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// "from-to", both squares on the board.
std::optional<std::pair<int, int>> squares(const QString& text, int count)
{
    // On a board of 90 squares "12-31" gives 12 and 31, while "90-3" fails the range check and
    // "5-5" goes nowhere. A minus sign adds a part to the split, so "-1-5" is refused by the size
    // check.
    const QStringList ends = text.split(u'-');
    if (ends.size() != 2)
        return std::nullopt;
    const std::optional<int> from = number(ends[0]);
    const std::optional<int> to = number(ends[1]);
    if (!from || !to || *from < 0 || *to < 0 || *from >= count || *to >= count || *from == *to)
        return std::nullopt;
    return std::pair(*from, *to);
}

int faceDigit(QChar c)
{
    return c.isDigit() ? c.digitValue() : -1;
}

// True for an empty text as well, so the caller checks the length first.
bool digits(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

ReviewRecord ReviewRecord::read(protocol::InPacket& reply, int squares)
{
    ReviewRecord record;
    record.bet = reply.ReadInt();
    const int players = reply.ReadByte();
    for (int i = 0; i < players; ++i) {
        MatchPlayer p;
        p.userId = reply.ReadLong();
        p.name = reply.ReadAsciiString();
        p.avatarNumber = reply.ReadShort();
        p.avatarText = reply.ReadAsciiString();
        // Fields the review has no use for are still read, here and after the chips; skipping one
        // would shift every field behind it.
        reply.ReadByte();
        p.chips = reply.ReadLong();
        reply.ReadLong();
        reply.ReadInt();
        p.level = reply.ReadByte();
        record.players.push_back(std::move(p));
    }
    const int lines = reply.ReadShort();
    for (int i = 0; i < lines; ++i)
        record.lines << reply.ReadString();
    record.readLines(squares);
    return record;
}

// Appends to what the record already holds, so it is to run once for each record.
void ReviewRecord::readLines(int squareCount)
{
    // The const view keeps Qt from detaching the list during the loop.
    for (const QString& line : std::as_const(lines)) {
        const QStringList parts = line.split(u';');
        if (parts.size() < 3) {
            qCWarning(lcGames) << "review: a short record line skipped:" << line;
            ++skippedLines;
            continue;
        }
        const QString& kind = parts[1];
        const QString& value = parts[2];
        bool bad = false;
        // Twelve digits, year first: "202612302015" becomes "Lúc 20:15 ngày 30/12/2026", and text
        // after them is ignored. For a colour line, a value other than "r" counts as black. A kind
        // that no branch knows is passed over without a warning and is not counted as skipped.
        if (kind == u"start") {
            if (value.size() < 12 || !digits(value.left(12))) {
                bad = true;
            } else {
                startText = QStringLiteral("Lúc ") + value.mid(8, 2) + QStringLiteral(":") + value.mid(10, 2)
                            + QStringLiteral(" ngày ") + value.mid(6, 2) + QStringLiteral("/") + value.mid(4, 2)
                            + QStringLiteral("/") + value.left(4);
            }
        } else if (kind == u"obtainColor") {
            (value == u"r" ? redName : blackName) = parts[0];
        } else if (kind == u"duration") {
            // The value is in milliseconds and is cut to whole seconds: 65999 gives 65.
            bool ok = false;
            const qint64 ms = value.toLongLong(&ok);
            if (ok)
                durationSeconds = ms / 1000;
            bad = !ok;
        } else if (kind == u"m" || kind.isEmpty()) {
            // A bad square never stands in for another: the whole move is left out.
            if (const auto move = squares(value, squareCount))
                moves.push_back({parts[0], move->first, move->second});
            else
                bad = true;
        } else if (kind == u"c") {
            if (value.size() < 5 || value[2] != u'-') {
                bad = true;
            } else {
                // The colour is taken from the second half: "r3-r5" gives faces 13 and 15 with
                // colour 0, "b3-b5" gives 3 and 5 with colour 1. The move is the number of moves
                // accepted so far, so a change line must follow its move.
                const bool red = value[3] == u'r';
                const int shift = red ? 10 : 0;
                faceChanges.push_back({int(moves.size()), faceDigit(value[1]) + shift, faceDigit(value[4]) + shift,
                                       red ? 0 : 1});
            }
        } else if (kind == u"obtainFirstTurn") {
            firstName = parts[0];
        } else if (kind == u"end") {
            // The winner is stored only along with a readable code, so a bad line changes neither.
            const std::optional<int> code = number(value);
            if (code) {
                winnerName = parts[0];
                endCode = *code;
            }
            bad = !code;
        }
        if (bad) {
            qCWarning(lcGames) << "review: a bad record line skipped:" << line;
            ++skippedLines;
        }
    }
}

std::vector<ReviewFaceChange> ReviewRecord::changesOf(int move) const
{
    std::vector<ReviewFaceChange> out;
    for (const ReviewFaceChange& change : faceChanges)
        if (change.move == move)
            out.push_back(change);
    return out;
}

const MatchPlayer* ReviewRecord::playerOf(bool red) const
{
    const QString& name = red ? redName : blackName;
    const QString& other = red ? blackName : redName;
    // A named colour is matched by name alone. If no player bears the name the seat stays empty
    // rather than going to somebody else.
    if (!name.isEmpty()) {
        for (const MatchPlayer& p : players)
            if (p.name == name)
                return &p;
        return nullptr;
    }
    // No colour for this side: the server's order, red first, past the other colour's player.
    std::vector<const MatchPlayer*> left;
    for (const MatchPlayer& p : players)
        if (other.isEmpty() || p.name != other)
            left.push_back(&p);
    // With no colours named, players A and B give A to red and B to black. If only black is named,
    // as A, then A is left out above and red gets B at index 0.
    const std::size_t index = other.isEmpty() && !red ? 1 : 0;
    return index < left.size() ? left[index] : nullptr;
}

} // namespace games::boards
