// The xiangqi table's two figures: the rules' move generator counting the tree from the start
// (perft, nodes per second) beside the same tree walked without the legality test, and the CPU
// of a frame (step and paint) while a piece flies across the board beside the same table at rest.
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

constexpr int kPerftDepth = 4;
constexpr std::uint64_t kPublishedDepth4 = 3290240;
constexpr int kFrames = 300;

// Every move by the pieces' own rules, checks ignored: what generation costs before legality.
std::uint64_t pseudoTree(rules::Position& p, int depth)
{
    rules::MoveList moves;
    p.pseudoMoves(moves);
    if (depth == 1)
        return std::uint64_t(moves.size);
    std::uint64_t nodes = 0;
    for (const rules::Move& m : moves) {
        if (p.at(m.to).kind == rules::Kind::General)
            continue;
        const rules::Undo undo = p.make(m);
        nodes += pseudoTree(p, depth - 1);
        p.unmake(m, undo);
    }
    return nodes;
}

void perftFigure()
{
    rules::Position start = rules::Position::start();
    double t0 = bench::threadCpuSeconds();
    const std::uint64_t nodes = start.perft(kPerftDepth);
    const double legal = bench::threadCpuSeconds() - t0;
    t0 = bench::threadCpuSeconds();
    const std::uint64_t pseudo = pseudoTree(start, kPerftDepth);
    const double loose = bench::threadCpuSeconds() - t0;
    bench::printFigure("xiangqi_perft_start_d4",
                       QStringLiteral("nodes=%1 published=%2 nodes_per_s=%3 pseudo_nodes=%4 pseudo_nodes_per_s=%5")
                           .arg(nodes)
                           .arg(kPublishedDepth4)
                           .arg(legal > 0 ? double(nodes) / legal : 0, 0, 'f', 0)
                           .arg(pseudo)
                           .arg(loose > 0 ? double(pseudo) / loose : 0, 0, 'f', 0));
}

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
    engine::Window window(e, QStringLiteral("xiangqi bench"));
    window.show(QSize(1706, 960));
    QWidget* widget = engine::Window::widgetOf(e);
    std::vector<double> samples;
    bool there = false;
    for (int frame = 0; frame < kFrames + 30; ++frame) {
        if (flying && !board->flying()) {
            board->move({there ? 9 : 0, there ? 0 : 9, {}});
            there = !there;
        }
        const double t0 = bench::processCpuSeconds();
        e.step(1.0 / 60);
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    perftFigure();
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
