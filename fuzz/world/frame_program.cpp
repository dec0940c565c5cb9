/*
 * Turns raw fuzzer bytes into a bounded list of frames, and builds one-frame inputs in the same
 * layout. No input is refused; an empty one gives the defaults and no steps.
 */
#include "fuzz/world/frame_program.h"

namespace fuzzworld {

FrameProgram FrameProgram::parse(const QByteArray& input)
{
    FrameProgram program;
    if (input.isEmpty())
        return program;
    program.tableListShown = quint8(input[0]) & 1;
    program.table = quint8(input[0]) >> 1;
    qsizetype at = 1;
    // A record needs both header bytes, so a lone last byte is dropped.
    while (at + 2 <= input.size() && int(program.steps.size()) < kMaxSteps) {
        const auto control = quint8(input[at]);
        const qsizetype length = quint8(input[at + 1]);
        at += 2;
        const bool rest = length == kRestLength || at + length > input.size();
        FrameStep step;
        step.reply = control & 1;
        step.variant = control >> 1;
        step.frame = rest ? input.mid(at) : input.mid(at, length);
        at = rest ? input.size() : at + length;
        program.steps.push_back(std::move(step));
    }
    return program;
}

QByteArray FrameProgram::single(const FrameStep& step, int table)
{
    QByteArray out(1, char((table & 0x7f) << 1));
    // Variant 2 as a reply gives 1 | 4 = 5, which parse splits again.
    out.append(char((step.reply ? 1 : 0) | ((step.variant & 0x7f) << 1)));
    out.append(char(kRestLength));
    return out + step.frame;
}

} // namespace fuzzworld
