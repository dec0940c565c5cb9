// The chess games' move generators: perft leaves per second of the xiangqi and the chess rules,
// each beside a floor from the same run (copies of the position per second), and the bots'
// time for one move.
#include "games/boards/chess/rules/chess_bot.h"
#include "games/boards/chess/rules/chess_rules.h"
#include "games/boards/xiangqi/rules/xiangqi_bot.h"
#include "games/boards/xiangqi/rules/xiangqi_rules.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

namespace xq = games::boards::xiangqi::rules;
namespace ch = games::boards::chess::rules;

// Nanoseconds of one call of `work`, the best of several timed runs.
template <class Work>
double BestNanos(Work work, int calls)
{
    double best = 1e18;
    for (int run = 0; run < 7; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i)
            work();
        const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / calls);
    }
    return best;
}

// Copies per second of the whole position: what a generator that copied the board for each
// leaf would pay at least, as a plain memcpy is the encoder's floor.
template <class Position>
double FloorRate(const Position& p)
{
    const double ns = BestNanos(
        [&] {
            Position copy = p;
            benchmark::DoNotOptimize(copy);
            benchmark::ClobberMemory();
        },
        200000);
    return 1e9 / ns;
}

template <class Position>
void RunPerft(benchmark::State& state, Position p, int depth)
{
    std::uint64_t leaves = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        leaves = p.perft(depth);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(leaves);
    const double rate = double(leaves) * double(state.iterations()) / took.count();
    const double floor = FloorRate<Position>(p);
    state.counters["leaves"] = double(leaves);
    state.counters["nps"] = rate;
    state.counters["floor_nps"] = floor;
    state.counters["x_floor"] = floor / rate;
    state.SetLabel("floor: one copy of the position per leaf");
}

void BM_XiangqiPerftStart(benchmark::State& state)
{
    RunPerft<xq::Position>(state, xq::Position::start(), 3);
}
BENCHMARK(BM_XiangqiPerftStart)->Unit(benchmark::kMillisecond);

void BM_XiangqiPerftMiddleGame(benchmark::State& state)
{
    RunPerft<xq::Position>(
        state, *xq::Position::fromFen("r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/2BAKAB2 w"), 3);
}
BENCHMARK(BM_XiangqiPerftMiddleGame)->Unit(benchmark::kMillisecond);

void BM_XiangqiFaceDownPerftStart(benchmark::State& state)
{
    RunPerft<xq::Position>(state, xq::Position::start(xq::Variant::FaceDown), 3);
}
BENCHMARK(BM_XiangqiFaceDownPerftStart)->Unit(benchmark::kMillisecond);

void BM_ChessPerftStart(benchmark::State& state)
{
    RunPerft<ch::Position>(state, ch::Position::start(), 4);
}
BENCHMARK(BM_ChessPerftStart)->Unit(benchmark::kMillisecond);

void BM_ChessPerftKiwipete(benchmark::State& state)
{
    RunPerft<ch::Position>(
        state, *ch::Position::fromFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -"), 3);
}
BENCHMARK(BM_ChessPerftKiwipete)->Unit(benchmark::kMillisecond);

// Deeper than the tests go, beside the published counts (133312995 for xiangqi's start at
// depth 5, 15833292 for the chess "position 4" at depth 5); a mismatch shows, it fails nothing.
template <class Position>
void RunDeepPerft(benchmark::State& state, Position p, int depth, double published)
{
    std::uint64_t leaves = 0;
    for (auto _ : state)
        leaves = p.perft(depth);
    state.counters["leaves"] = double(leaves);
    state.counters["published"] = published;
    state.SetLabel(double(leaves) == published ? "matches the published count" : "DIFFERS from the published count");
}

void BM_XiangqiPerftStartDepth5(benchmark::State& state)
{
    RunDeepPerft(state, xq::Position::start(), 5, 133312995);
}
BENCHMARK(BM_XiangqiPerftStartDepth5)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ChessPerftPosition4Depth5(benchmark::State& state)
{
    RunDeepPerft(state, *ch::Position::fromFen("r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1"), 5,
                 15833292);
}
BENCHMARK(BM_ChessPerftPosition4Depth5)->Iterations(1)->Unit(benchmark::kMillisecond);

// What one bot move costs, the demo server's pace aside.
void BM_XiangqiBotMove(benchmark::State& state)
{
    const xq::Position p = xq::Position::start();
    std::uint64_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(xq::botMove(p, seed++));
}
BENCHMARK(BM_XiangqiBotMove)->Unit(benchmark::kMillisecond);

void BM_ChessBotMove(benchmark::State& state)
{
    const ch::Position p = *ch::Position::fromFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
    std::uint64_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ch::botMove(p, seed++));
}
BENCHMARK(BM_ChessBotMove)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
