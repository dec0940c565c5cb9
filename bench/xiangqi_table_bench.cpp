// The CPU of a frame of the xiangqi table (step and paint) while a piece flies across the board,
// beside the same table at rest. The move generator's speed is rules_bench's.
#include "bench/bench_support/measure.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/view/window.h"
#include "games/boards/common/chess_table.h"
#include "games/boards/xiangqi/rules/xiangqi_rules.h"
#include "games/boards/xiangqi/xiangqi_board.h"
#include "games/boards/xiangqi/xiangqi_scene.h"

#include <QApplication>
#include <QWidget>

namespace {

namespace rules = games::boards::xiangqi::rules;

// Frames that are sampled. The loop runs 30 more ahead of them, so 330 steps of 1/60 s make about
// 5.5 simulated seconds.
constexpr int kFrames = 300;

// Lays the opening out as bytes for ChessBoardBlock::read: a count, four bytes per piece (the
// origin twice, the square, then 1), and four closing bytes. With 32 pieces that is 1 + 128 + 4 =
// 133 bytes.
QByteArray openingBlock()
{
    QByteArray block;
    const rules::Position start = rules::Position::start();
    int count = 0;
    for (int s = 0; s < rules::kSquares; ++s)
        if (!start.at(s).empty()) {
            block.append(char(start.at(s).origin)).append(char(start.at(s).origin)).append(char(s)).append(char(1));
            ++count;
        }
    // The length 4 is given because the literal begins with a zero byte; without it QByteArray
    // would stop there and append nothing.
    return char(count) + block + QByteArray("\0\0\xff\xff", 4);
}

// CPU per frame of the table with the opening laid out; `flying`: a chariot flies to and fro.
bench::Summary tableFrames(bool flying)
{
    engine::Engine e;
    games::boards::ChessTable* table = games::boards::xiangqi::buildXiangqiTable(e.root());
    auto* board = table->layout().boardArea->getComponent<games::boards::xiangqi::XiangqiBoard>();
    protocol::InPacket packet(QByteArray("\0\0", 2) + openingBlock());
    board->load(games::boards::ChessBoardBlock::read(packet), false);
    // Declared after the engine, so it is destroyed before the engine it refers to.
    engine::Window window(e, QStringLiteral("xiangqi bench"));
    window.show(QSize(1706, 960));
    QWidget* widget = engine::Window::widgetOf(e);
    std::vector<double> samples;
    bool there = false;
    for (int frame = 0; frame < kFrames + 30; ++frame) {
        // A new move is given only once the last flight is over. `there` swaps the two squares, 0
        // and 9 first, then 9 and 0, so a move starts where the previous one ended.
        if (flying && !board->flying()) {
            board->move({there ? 9 : 0, there ? 0 : 9, {}});
            there = !there;
        }
        // Read after move(), which keeps the cost of starting a flight out of the sample.
        const double t0 = bench::processCpuSeconds();
        e.step(1.0 / 60);
        // update() merely schedules a repaint; processEvents() delivers it within the timed span,
        // so the sample includes painting.
        widget->update();
        QCoreApplication::processEvents();
        if (frame >= 30) // first paints fill the caches
            samples.push_back((bench::processCpuSeconds() - t0) * 1000);
    }
    if (flying && board->movesLanded() == 0)
        qWarning("xiangqi bench: no piece flew");
    return bench::summarize(samples);
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication is constructed, since that is when Qt picks its platform
    // plugin. A value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Summary rest = tableFrames(false);
    const bench::Summary flight = tableFrames(true);
    bench::printFigure("cpu_per_frame_xiangqi_flight",
                       QStringLiteral("p50_ms=%1 p95_ms=%2 max_ms=%3 table_at_rest_p50_ms=%4 table_at_rest_p95_ms=%5 frames=%6")
                           .arg(flight.p50, 0, 'f', 3)
                           .arg(flight.p95, 0, 'f', 3)
                           .arg(flight.max, 0, 'f', 3)
                           .arg(rest.p50, 0, 'f', 3)
                           .arg(rest.p95, 0, 'f', 3)
                           .arg(flight.count));
    return 0;
}
