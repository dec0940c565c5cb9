/*
 * Writes and reads the betting commands in matching pairs: a writer chains its fields in the order
 * in which its reader takes them, so a change on one side needs the same change on the other.
 * Readers check only the form of a body; whether a gate, slot or multiple makes sense is left to
 * the caller.
 */
#include "tools/demo_server/xocdia/xocdia_bet_frames.h"

#include "tools/demo_server/frame_fields.h"

namespace demo::xocdia {

QByteArray betRequestFrame(const BetRequest& bet)
{
    return frames::commandFrame("BET", Fields().int16(bet.multiple).byte(bet.gate));
}

std::optional<BetRequest> readBetRequest(const QByteArray& body)
{
    frames::StrictReader in{body};
    BetRequest bet;
    bet.multiple = in.int16();
    bet.gate = in.byte();
    return frames::readWhole(in, bet);
}

QByteArray gateRequestFrame(const char* command, int gate)
{
    return frames::commandFrame(command, Fields().byte(gate));
}

std::optional<int> readGateRequest(const QByteArray& body)
{
    frames::StrictReader in{body};
    const int gate = in.byte();
    return frames::readWhole(in, gate);
}

QByteArray sideBetFrame(const SideBetFields& bet)
{
    return frames::commandFrame("SIDE_BET", Fields().byte(bet.type).byte(bet.slot).int16(bet.multiple).byte(bet.side));
}

std::optional<SideBetFields> readSideBet(const QByteArray& body)
{
    frames::StrictReader in{body};
    SideBetFields bet;
    bet.type = in.byte();
    bet.slot = in.byte();
    bet.multiple = in.int16();
    bet.side = in.byte();
    return frames::readWhole(in, bet);
}

QByteArray divideChipFrame(const DivideChip& divide)
{
    Fields f;
    f.byte(divide.counted).byte(divide.mainGate).byte(divide.sideGate).byte(int(divide.lines.size()));
    for (const auto& [slot, amount] : divide.lines)
        f.byte(slot).int32(amount);
    return frames::commandFrame("DIVIDE_CHIP", f);
}

std::optional<DivideChip> readDivideChip(const QByteArray& body)
{
    frames::StrictReader in{body};
    DivideChip d;
    d.counted = in.byte();
    d.mainGate = in.byte();
    d.sideGate = in.byte();
    const int n = in.count();
    // The loop ends at the first failed read, so a count larger than the body can fill does not
    // add a line for each claimed entry.
    for (int i = 0; i < n && !in.bad; ++i) {
        // The slot is read in a statement of its own because C++ does not fix the order in which
        // function arguments are evaluated.
        const int slot = in.byte();
        d.lines.emplace_back(slot, in.int32());
    }
    return frames::readWhole(in, std::move(d));
}

} // namespace demo::xocdia
