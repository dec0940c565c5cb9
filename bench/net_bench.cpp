// Cost of the protocol layer: building and reading typical frames beside a plain memcpy of the
// same bytes, and the latency of a request to its handler over loopback to the scripted server.
#include "core/net/game_socket.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/net/server_connection.h"
#include "engine/engine.h"
#include "tools/scripted_server/handler.h"
#include "tools/scripted_server/scripted_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

// The texts of a login request, in frame order.
QStringList LoginTexts()
{
    return {QStringLiteral("android-1.0.0"), QStringLiteral("vi-VN"), QStringLiteral("nguoichoi2024"),
            QStringLiteral("mật khẩu bí mật"), QStringLiteral("ZUDUZUD2"), QStringLiteral("VN")};
}

// A "LOGIN_EX" request as the lobby sends it for a user name and password.
QByteArray LoginRequest()
{
    static const QStringList texts = LoginTexts();
    const QString& clientTag = texts[0];
    const QString& locale = texts[1];
    const QString& user = texts[2];
    const QString& password = texts[3];
    const QString& product = texts[4];
    const QString& country = texts[5];
    protocol::OutPacket p(QStringLiteral("LOGIN_EX"));
    p.WriteHeader();
    p.WriteAsciiString(clientTag);
    p.WriteAsciiString(locale);
    p.WriteByte(0);
    p.WriteAsciiString(user);
    p.WriteString(password);
    p.WriteString(product);
    p.WriteString(country);
    return p.ToBytes();
}

constexpr int kPlayers = 10;
constexpr int kStates = 8;

// What a table's full state holds, made once so that encoding measures the packet layer only.
struct TableState {
    struct Seat {
        qint64 userId;
        QString name;
        QString avatar;
        qint64 balance;
        QList<int> cards;
        QStringList badges;
    };
    QStringList stateNames;
    QStringList stateActions;
    QList<Seat> seats;
    QList<int> board;
};

TableState MakeTableState()
{
    TableState t;
    for (int s = 0; s < kStates; ++s) {
        t.stateNames << QStringLiteral("Trạng thái %1").arg(s);
        t.stateActions << QStringLiteral("ACTION_%1").arg(s);
    }
    for (int i = 0; i < kPlayers; ++i) {
        TableState::Seat seat{7000000 + i, QStringLiteral("Người chơi số %1 ở bàn").arg(i),
                              QStringLiteral("https://cdn.example.vn/avatar/%1.png").arg(7000000 + i),
                              123456789LL * (i + 1), {}, {}};
        for (int c = 0; c < 13; ++c)
            seat.cards << (i * 13 + c) % 52;
        seat.badges << QStringLiteral("VIP %1").arg(i) << QStringLiteral("Cấp độ %1").arg(i * 2);
        t.seats << seat;
    }
    for (int c = 0; c < 52; ++c)
        t.board << c;
    return t;
}

// The texts a table state frame carries, in frame order.
QStringList TableTexts(const TableState& t)
{
    QStringList texts;
    for (int s = 0; s < t.stateNames.size(); ++s)
        texts << t.stateNames[s] << t.stateActions[s];
    for (const TableState::Seat& seat : t.seats)
        texts << seat.name << seat.avatar << seat.badges;
    return texts;
}

// The reply to "GET_TABLE_DATA_EX": status, states, the snapshot with every seat and its
// cards, the skipped slot values and the board; about 2 KB.
QByteArray EncodeTableState(const TableState& t)
{
    protocol::OutPacket p(QStringLiteral("GET_TABLE_DATA_EX"));
    p.WriteHeader();
    p.WriteByte(0);
    p.WriteByte(int(t.stateNames.size()));
    for (int s = 0; s < t.stateNames.size(); ++s) {
        p.WriteByte(s);
        p.WriteString(t.stateNames[s]);
        p.WriteAsciiString(t.stateActions[s]);
    }
    p.WriteInt(48213);
    p.WriteLong(1000000042);
    p.WriteLong(50000);
    p.WriteByte(int(t.seats.size()));
    for (int i = 0; i < t.seats.size(); ++i) {
        const TableState::Seat& seat = t.seats[i];
        p.WriteByte(i);
        p.WriteLong(seat.userId);
        p.WriteString(seat.name);
        p.WriteAsciiString(seat.avatar);
        p.WriteLong(seat.balance);
        p.WriteByte(i % 3);
        p.WriteByteList(seat.cards);
        p.WriteStringList(seat.badges);
    }
    p.WriteByte(int(t.seats.size()));
    for (int i = 0; i < t.seats.size(); ++i) {
        p.WriteByte(i);
        p.WriteInt(i * 1000);
    }
    p.WriteByteList(t.board);
    return p.ToBytes();
}

void DecodeLogin(const QByteArray& frame)
{
    protocol::InPacket p(frame);
    benchmark::DoNotOptimize(p.ReadAsciiString());
    benchmark::DoNotOptimize(p.ReadAsciiString());
    benchmark::DoNotOptimize(p.ReadByte());
    benchmark::DoNotOptimize(p.ReadAsciiString());
    benchmark::DoNotOptimize(p.ReadString());
    benchmark::DoNotOptimize(p.ReadString());
    benchmark::DoNotOptimize(p.ReadString());
}

void DecodeTableState(const QByteArray& frame)
{
    protocol::InPacket p(frame);
    benchmark::DoNotOptimize(p.ReadByte());
    const int states = p.ReadByte();
    for (int s = 0; s < states; ++s) {
        benchmark::DoNotOptimize(p.ReadByte());
        benchmark::DoNotOptimize(p.ReadString());
        benchmark::DoNotOptimize(p.ReadAsciiString());
    }
    benchmark::DoNotOptimize(p.ReadInt());
    benchmark::DoNotOptimize(p.ReadLong());
    benchmark::DoNotOptimize(p.ReadLong());
    const int players = p.ReadByte();
    for (int i = 0; i < players; ++i) {
        benchmark::DoNotOptimize(p.ReadByte());
        benchmark::DoNotOptimize(p.ReadLong());
        benchmark::DoNotOptimize(p.ReadString());
        benchmark::DoNotOptimize(p.ReadAsciiString());
        benchmark::DoNotOptimize(p.ReadLong());
        benchmark::DoNotOptimize(p.ReadByte());
        benchmark::DoNotOptimize(p.ReadByteList());
        benchmark::DoNotOptimize(p.ReadStringList());
    }
    const int slotCount = p.ReadByte();
    for (int i = 0; i < slotCount; ++i) {
        benchmark::DoNotOptimize(p.ReadByte());
        benchmark::DoNotOptimize(p.ReadInt());
    }
    benchmark::DoNotOptimize(p.ReadByteList());
}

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

// What the packet layer is held to, in GB/s of frame bytes; printed beside the measure, never enforced.
constexpr double kDecodeFloorGBps = 2.0;
constexpr double kEncodeFloorGBps = 1.0;

// Adds the rate of `work` and of a memcpy of the frame's bytes, both timed the same way, and the
// floor for `work`; the label says whether this run met it.
template <class Work>
void ReportRatio(benchmark::State& state, const QByteArray& frame, double floorGBps, Work work)
{
    std::vector<char> target(static_cast<size_t>(frame.size()));
    const double copy = BestNanos(
        [&] {
            benchmark::DoNotOptimize(frame.constData());
            std::memcpy(target.data(), frame.constData(), size_t(frame.size()));
            benchmark::ClobberMemory();
        },
        200000);
    const double own = BestNanos(work, 2000);
    state.counters["bytes"] = double(frame.size());
    state.counters["memcpy_ns"] = copy;
    state.counters["x_memcpy"] = own / copy;
    // Bytes per nanosecond are GB/s.
    const double rate = double(frame.size()) / own;
    state.counters["GBps"] = rate;
    state.counters["memcpy_GBps"] = double(frame.size()) / copy;
    state.counters["floor_GBps"] = floorGBps;
    state.SetLabel(rate >= floorGBps ? "meets floor" : "below floor");
    state.SetBytesProcessed(state.iterations() * frame.size());
}

// Decode must hand out its texts as QStrings. The rate of making just those texts by
// QString::fromUtf8 from ready UTF-8 bytes, each dropped at once as the decode drops its own,
// in frame bytes per ns: a bound that no decode making one QString per text can pass.
void ReportTextFloor(benchmark::State& state, const QByteArray& frame, const QStringList& texts)
{
    QList<QByteArray> utf8;
    for (const QString& text : texts)
        utf8.append(text.toUtf8());
    const double nanos = BestNanos(
        [&] {
            for (const QByteArray& bytes : utf8)
                benchmark::DoNotOptimize(QString::fromUtf8(bytes));
        },
        2000);
    state.counters["fromUtf8_GBps"] = double(frame.size()) / nanos;
}

void BM_MemcpyLogin(benchmark::State& state)
{
    const QByteArray frame = LoginRequest();
    std::vector<char> target(static_cast<size_t>(frame.size()));
    for (auto _ : state) {
        std::memcpy(target.data(), frame.constData(), size_t(frame.size()));
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = double(frame.size());
}
BENCHMARK(BM_MemcpyLogin);

void BM_EncodeLogin(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LoginRequest());
    ReportRatio(state, LoginRequest(), kEncodeFloorGBps, [] { benchmark::DoNotOptimize(LoginRequest()); });
}
BENCHMARK(BM_EncodeLogin);

void BM_DecodeLogin(benchmark::State& state)
{
    const QByteArray frame = LoginRequest();
    for (auto _ : state)
        DecodeLogin(frame);
    ReportRatio(state, frame, kDecodeFloorGBps, [&] { DecodeLogin(frame); });
    ReportTextFloor(state, frame, LoginTexts());
}
BENCHMARK(BM_DecodeLogin);

void BM_MemcpyTableState(benchmark::State& state)
{
    const QByteArray frame = EncodeTableState(MakeTableState());
    std::vector<char> target(static_cast<size_t>(frame.size()));
    for (auto _ : state) {
        std::memcpy(target.data(), frame.constData(), size_t(frame.size()));
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = double(frame.size());
}
BENCHMARK(BM_MemcpyTableState);

void BM_EncodeTableState(benchmark::State& state)
{
    const TableState table = MakeTableState();
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeTableState(table));
    ReportRatio(state, EncodeTableState(table), kEncodeFloorGBps, [&] { benchmark::DoNotOptimize(EncodeTableState(table)); });
}
BENCHMARK(BM_EncodeTableState);

void BM_DecodeTableState(benchmark::State& state)
{
    const TableState table = MakeTableState();
    const QByteArray frame = EncodeTableState(table);
    for (auto _ : state)
        DecodeTableState(frame);
    ReportRatio(state, frame, kDecodeFloorGBps, [&] { DecodeTableState(frame); });
    ReportTextFloor(state, frame, TableTexts(table));
}
BENCHMARK(BM_DecodeTableState);

// 10,000 requests, each to its handler and back, over loopback ws to the scripted server,
// with the main thread stepping the engine and processing events as the client does.
void BM_RoundTrip10k(benchmark::State& state)
{
    constexpr int kTrips = 10000;
    constexpr quint16 kLoginCode = 302;
    testsupport::ScriptedServer server;
    server.on(kLoginCode, testsupport::replySuccess(QByteArray(8, '\x01')));
    if (!server.start()) {
        state.SkipWithError("the scripted server did not start");
        return;
    }
    engine::Engine engine;
    net::ServerConnection::setGameServerHost(server.url().toString());
    net::ServerConnection* connection = net::ServerConnection::CreateConnection();
    bool open = false;
    connection->GetSocket().Connect(engine.root().createChild("Lobby"), [&] { open = true; });
    QElapsedTimer wait;
    wait.start();
    while (!open && wait.elapsed() < 5000) {
        QCoreApplication::processEvents();
        engine.step(0.016);
    }
    if (!open) {
        state.SkipWithError("no connection");
        return;
    }
    const QByteArray request = protocol::OutPacket::HeaderOnly(QStringLiteral("LOGIN"));
    std::vector<double> micros;
    micros.reserve(kTrips);
    for (auto _ : state) {
        micros.clear();
        for (int i = 0; i < kTrips; ++i) {
            bool done = false;
            const auto start = std::chrono::steady_clock::now();
            std::chrono::steady_clock::time_point end;
            connection->request(request, [&](protocol::InPacket& p) {
                benchmark::DoNotOptimize(p.ReadLong());
                end = std::chrono::steady_clock::now();
                done = true;
            });
            while (!done) {
                QCoreApplication::processEvents();
                engine.step(0.016);
            }
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["trips"] = double(micros.size());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
    net::ServerConnection::Reset();
    net::ServerConnection::setGameServerHost(QString());
    server.stop();
}
BENCHMARK(BM_RoundTrip10k)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("portal.net.traffic.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
