#pragma once

#include <QByteArray>
#include <vector>

namespace fuzzworld {

// One frame of an input and how it is meant.
struct FrameStep {
    // Handed in as a reply: a screen sends the frame's request first.
    bool reply = false;
    // Which of the key's ways of asking (any number; taken modulo their count).
    int variant = 0;
    QByteArray frame;
};

// One input: which scene is shown while its frames arrive, which table is open, and the frames.
struct FrameProgram {
    static constexpr int kMaxSteps = 8;
    static constexpr int kRestLength = 255;

    bool tableListShown = false;
    // Which of the table areas (table_areas.h) is open for the frames: any number, taken modulo
    // their count. The world opens it only when a frame is one of that table's.
    int table = 0;
    std::vector<FrameStep> steps;

    // The first byte: its low bit shows the table list rather than the lobby, its other seven
    // bits pick the table. Then a run of records: a control byte, a length byte and that many
    // frame bytes. The control byte's low bit asks for a reply and its other seven bits pick the
    // variant. A length of 255, or one past the end, takes the rest of the input. At most
    // kMaxSteps frames.
    static FrameProgram parse(const QByteArray& input);
    // The input of a lobby shown, table `table` picked and this one frame.
    static QByteArray single(const FrameStep& step, int table = 0);
};

} // namespace fuzzworld
