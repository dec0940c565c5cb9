/*
 * Encodes and decodes the two frames in which the Phỏm table departs from the shared ones. Each
 * reader takes the fields in the order its writer put them, then lets complete() decide whether
 * the body was well formed, so a damaged body gives nullopt and not a half-read value.
 */
#include "tools/demo_server/phom/phom_frames.h"

#include "tools/demo_server/frame_fields.h"

namespace demo::phom::frames {

QByteArray moveFrame(const CardMove& move)
{
    Fields f;
    demo::frames::writeByteList(f, move.cards);
    f.byte(move.fromSlot).byte(move.fromLine).byte(move.toSlot).byte(move.toLine).byte(move.index);
    return demo::frames::commandFrame("MOVE", f);
}

std::optional<CardMove> readMove(const QByteArray& body)
{
    demo::frames::StrictReader in{body};
    CardMove move;
    move.cards = in.byteList();
    move.fromSlot = in.byte();
    move.fromLine = in.byte();
    move.toSlot = in.byte();
    move.toLine = in.byte();
    move.index = in.byte();
    if (!in.complete())
        return std::nullopt;
    return move;
}

QByteArray gameOverFrame(const std::vector<Placing>& placings)
{
    Fields f;
    f.byte(int(placings.size()));
    for (const Placing& p : placings)
        f.byte(p.slot).byte(p.placing).int64(p.money);
    f.string(QString());
    return demo::frames::commandFrame("GAMEOVER", f);
}

std::optional<std::vector<Placing>> readGameOver(const QByteArray& body)
{
    demo::frames::StrictReader in{body};
    std::vector<Placing> out;
    const int n = in.byte();
    // A negative count is refused outright; the loop would otherwise skip it and treat it as no
    // placings.
    if (n < 0)
        return std::nullopt;
    for (int i = 0; i < n && !in.bad; ++i) {
        Placing p;
        p.slot = in.byte();
        p.placing = in.byte();
        p.money = in.int64();
        out.push_back(p);
    }
    // Read only to move past the closing text, which complete() would otherwise find unread.
    in.string();
    if (!in.complete())
        return std::nullopt;
    return out;
}

} // namespace demo::phom::frames
