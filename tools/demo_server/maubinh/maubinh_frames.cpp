/*
 * Writes the Mậu binh commands and reads them back. Each writer puts the command's code ahead of
 * its fields; each reader takes the body without that code and reads the fields in the writer's
 * order, so the two must change together. A reader gives a value only after complete(), which
 * turns a short body, a negative count or leftover bytes into nullopt.
 */
#include "tools/demo_server/maubinh/maubinh_frames.h"

#include "tools/demo_server/frame_fields.h"

namespace demo::frames {

QByteArray maubinhShownFrame(const MaubinhShown& shown)
{
    Fields f;
    f.byte(shown.slot);
    writeByteList(f, shown.cards);
    f.shortText(shown.instantWin).int16(shown.extra);
    return commandFrame("SHOW_PLAYER_CARD", f);
}

std::optional<MaubinhShown> readMaubinhShown(const QByteArray& body)
{
    StrictReader in{body};
    MaubinhShown s;
    s.slot = in.byte();
    s.cards = in.byteList();
    s.instantWin = in.shortText();
    s.extra = in.int16();
    return in.complete() ? std::optional(s) : std::nullopt;
}

// Three nested lists, each with a one-byte count: pairs, the sides of a pair, the bands of a side.
// The reader takes counts as signed bytes, so a list must stay at 127 or fewer.
QByteArray dropFrame(const std::vector<DropPair>& pairs)
{
    Fields f;
    f.byte(int(pairs.size()));
    for (const DropPair& pair : pairs) {
        f.byte(int(pair.size()));
        for (const DropEntry& e : pair) {
            f.byte(e.slot).shortText(e.title).shortText(e.sub).byte(e.point).byte(int(e.bands.size()));
            for (const DropBand& b : e.bands)
                f.byte(b.band).string(b.name).byte(b.point);
        }
    }
    return commandFrame("DROP", f);
}

std::optional<std::vector<DropPair>> readDrop(const QByteArray& body)
{
    StrictReader in{body};
    std::vector<DropPair> pairs;
    const int n = in.count();
    // The loops also stop on bad, as failed reads give zeros and would otherwise fill the lists
    // with empty entries. A half-read entry may still be added, but complete() then refuses the
    // whole body.
    for (int i = 0; i < n && !in.bad; ++i) {
        DropPair pair;
        const int m = in.count();
        for (int j = 0; j < m && !in.bad; ++j) {
            DropEntry e;
            e.slot = in.byte();
            e.title = in.shortText();
            e.sub = in.shortText();
            e.point = in.byte();
            const int bands = in.count();
            for (int k = 0; k < bands && !in.bad; ++k) {
                DropBand b;
                b.band = in.byte();
                b.name = in.string();
                b.point = in.byte();
                e.bands.push_back(std::move(b));
            }
            pair.push_back(std::move(e));
        }
        pairs.push_back(std::move(pair));
    }
    return in.complete() ? std::optional(pairs) : std::nullopt;
}

std::vector<DropPair> dropPairs(const std::vector<std::pair<maubinh::PairEntry, maubinh::PairEntry>>& pairs)
{
    // The note, sub, is left empty; the writer still sends the field, since the reader expects it
    // between title and point.
    const auto entry = [](const maubinh::PairEntry& e) {
        DropEntry out;
        out.slot = e.slot;
        out.title = QByteArray::fromStdString(e.title);
        out.point = e.point;
        for (const maubinh::BandOutcome& b : e.bands)
            out.bands.push_back({b.band, QString::fromStdString(b.name), b.point});
        return out;
    };
    std::vector<DropPair> out;
    for (const auto& [first, second] : pairs)
        out.push_back({entry(first), entry(second)});
    return out;
}

QByteArray maubinhGameOverFrame(const std::vector<MaubinhResult>& results, const QString& text)
{
    Fields f;
    f.byte(int(results.size()));
    for (const MaubinhResult& r : results)
        f.byte(r.slot).byte(r.rank).int64(r.money);
    f.string(text);
    return commandFrame("GAMEOVER", f);
}

std::optional<std::vector<MaubinhResult>> readMaubinhGameOver(const QByteArray& body)
{
    StrictReader in{body};
    std::vector<MaubinhResult> results;
    const int n = in.count();
    for (int i = 0; i < n && !in.bad; ++i) {
        MaubinhResult r;
        r.slot = in.byte();
        r.rank = in.byte();
        r.money = in.int64();
        results.push_back(r);
    }
    // The closing text is thrown away, but it has to be read: complete() demands that the position
    // has reached the end.
    in.string();
    return in.complete() ? std::optional(results) : std::nullopt;
}

QByteArray submitFrame(const maubinh::rules::Bands& bands)
{
    Fields f;
    f.byte(int(bands.size()));
    for (const auto& band : bands)
        writeByteList(f, band);
    return commandFrame("SUBMIT", f);
}

std::optional<maubinh::rules::Bands> readSubmit(const QByteArray& body)
{
    StrictReader in{body};
    // An empty body reads as 0 here and is refused too. Band sizes are not checked at this point;
    // Match::submit does that. A 5, 5, 3 arrangement takes 1 + 7 + 7 + 5 = 20 bytes.
    if (in.byte() != maubinh::rules::kBands)
        return std::nullopt;
    maubinh::rules::Bands bands;
    for (auto& band : bands)
        band = in.byteList();
    return in.complete() ? std::optional(bands) : std::nullopt;
}

} // namespace demo::frames
