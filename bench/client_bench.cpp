// The running client, in process, against the demo server's rules on loopback: the real scenes
// in the engine's own window and frame loop (Qt paints it offscreen at 1706x960). Each screen's
// share of a core is printed beside the floor measured first in the same run (an empty Qt
// widget repainted whole every 16 ms), the median of a few windows: the lobby before and after
// the login, the table list at rest, and every built table in the middle of a match at its
// normal pace, with the main thread's CPU per frame, the tasks Qt's painting handed to thread
// pools per frame and the peak memory of each. Between them: the time from a request to its
// handler at the real frame cadence, and how the screen keeps drawing (and memory keeps
// bounded) under floods of pushed frames.
#include "bench/bench_support/floors.h"
#include "bench/bench_support/measure.h"
#include "bench/bench_support/state_meter.h"
#include "bench/client_tables.h"

#include "app/scenes.h"
#include "core/net/game_socket.h"
#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/paint_cache.h"
#include "engine/renderer.h"
#include "engine/view/window.h"
#include "engine/widgets/button.h"
#include "games/table/table_controller.h"
#include "lobby/lobby_control.h"
#include "lobby/tablelist/table_list.h"
#include "lobby/tablelist/table_list_layout.h"
#include "tests/support/shell_test_world.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/handler.h"
#include "tools/scripted_server/received_frame.h"
#include "tools/scripted_server/scripted_server.h"
#include "tools/scripted_server/session.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <memory>

namespace {

constexpr double kRequestTargetP99Ms = 17.0;
constexpr double kFloodTargetMs = 50.0;
constexpr int kRequests = 600;
constexpr int kSmallFrames = 1000000;
// The targets, as times the repaint floor.
constexpr double kGuestLobbyTarget = 0.8;
constexpr double kLobbyTarget = 0.5;
constexpr double kTableListTarget = 0.1;
constexpr double kTableTarget = 1.0;
constexpr double kFrameP95TargetMs = 2.0;
constexpr double kPeakRssTargetMiB = 70.0;

// CLIENT_BENCH_WINDOWS windows of CLIENT_BENCH_WINDOW_S seconds each state (3 of 10 s).
int windowCount()
{
    const int n = qEnvironmentVariableIntValue("CLIENT_BENCH_WINDOWS");
    return n > 0 ? n : 3;
}
double windowSeconds()
{
    bool ok = false;
    const double s = qEnvironmentVariable("CLIENT_BENCH_WINDOW_S").toDouble(&ok);
    return ok && s > 0 ? s : 10.0;
}

// CLIENT_BENCH_ONLY=<part of a figure's name> measures only the figures whose names hold it
// (the way there still runs), e.g. for a profile of one of them.
bool wanted(const char* figure)
{
    const QString only = qEnvironmentVariable("CLIENT_BENCH_ONLY");
    return only.isEmpty() || QString::fromLatin1(figure).contains(only);
}

QString windowList(const std::vector<double>& pcts)
{
    QStringList parts;
    for (double p : pcts)
        parts << QString::number(p, 'f', 2);
    return parts.join(u',');
}

// A screen's cost beside the floor: its share of a core, its frames, its thread-pool tasks and
// its peak memory.
QString costFields(const bench::StateMeter::Cost& c, double floorPct, double target)
{
    return bench::floorFields(c.pct, floorPct, target)
        + QStringLiteral(" windows_pct=%1 main_thread_p50_ms=%2 main_thread_p95_ms=%3 process_p95_ms=%4 frames=%5 paints=%6 "
                         "thread_starts_per_frame=%7 peak_rss_mib=%8 painted_kpx_per_frame=%9 picture_cache_mib=%10")
              .arg(windowList(c.windowPcts))
              .arg(c.mainThread.p50, 0, 'f', 3)
              .arg(c.mainThread.p95, 0, 'f', 3)
              .arg(c.process.p95, 0, 'f', 3)
              .arg(c.frames)
              .arg(c.paints)
              .arg(c.startsPerFrame(), 0, 'f', 3)
              .arg(c.peakRssMiB, 0, 'f', 1)
              .arg(c.frames > 0 ? c.paintedPixels / 1000 / c.frames : 0, 0, 'f', 1)
              .arg(double(engine::PaintCache::bytes()) / (1024 * 1024), 0, 'f', 1);
}

// Pushes `count` copies of a frame to the client that asks with "FEEDBACK", from the server's
// own thread, as fast as its socket takes them.
struct Flood {
    std::atomic<int> count{0};
    QByteArray frame;
    std::atomic<bool> sent{false};
    // Instead of a flood: the player's place and room forgotten.
    std::atomic<bool> resetPlace{false};
};

// A well-formed "NOTIFY_ALL"; with empty texts, the smallest one.
QByteArray notifyAll(const QString& player, const QString& game)
{
    protocol::OutPacket p(QStringLiteral("NOTIFY_ALL"));
    p.WriteHeader();
    p.WriteByte(1);
    p.WriteString(player);
    p.WriteString(player.isEmpty() ? QString() : QStringLiteral("10K"));
    p.WriteString(player.isEmpty() ? QString() : QStringLiteral("1,000,000"));
    p.WriteString(game);
    return p.ToBytes();
}

// A bench reports and never fails the run: a figure it cannot reach says why, and it ends well.
int notMeasured(const char* why)
{
    bench::printFigure("client_bench", QStringLiteral("not_measured=%1").arg(QLatin1String(why)));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("portal.net.traffic.debug=false"));
    const int windows = windowCount();
    const double seconds = windowSeconds();

    const bench::Floors floors = bench::measureFloors(windows, seconds);
    bench::printFigure("repaint_floor", QStringLiteral("pct_of_core=%1 idle_window_pct=%2 window_60hz_timer_pct=%3 windows=%4x%5s")
                                            .arg(floors.repaintPct, 0, 'f', 2)
                                            .arg(floors.idlePct, 0, 'f', 2)
                                            .arg(floors.timerPct, 0, 'f', 2)
                                            .arg(windows)
                                            .arg(seconds));

    testsupport::ShellTestWorld world;
    testsupport::ScriptedServer& server = world.server();
    auto demoWorld = std::make_shared<demo::DemoWorld>();
    demo::addAllRules(server, demoWorld);
    const quint16 probe = testsupport::ShellTestWorld::codeOf("XENG.GET_GUIDE");
    server.on(probe, testsupport::replySuccess());
    auto flood = std::make_shared<Flood>();
    server.on(testsupport::ShellTestWorld::codeOf("FEEDBACK"),
              [flood, demoWorld](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
                  if (flood->resetPlace.exchange(false)) {
                      // Between two tables of different games: the player back at the top.
                      demoWorld->closeRoom(frame.clientId);
                      demoWorld->visitor(frame.clientId).path.clear();
                      flood->sent = true;
                      return;
                  }
                  const int n = flood->count.load();
                  for (int i = 0; i < n; ++i)
                      session.send(flood->frame);
                  flood->sent = true;
              });
    if (!server.start()) {
        return notMeasured("the_demo_server_did_not_start");
    }
    net::ServerConnection::setGameServerHost(server.url().toString());
    engine::Engine& engine = world.engine();
    app::registerScenes(engine, server.url().toString());

    // Screens as measured, for a look by eye: CLIENT_BENCH_SHOTS=<folder>.
    const QString shots = qEnvironmentVariable("CLIENT_BENCH_SHOTS");
    const auto shoot = [&](const char* name) {
        if (!shots.isEmpty())
            engine::renderImage(engine, QSize(1706, 960)).save(shots + QLatin1Char('/') + QLatin1String(name) + ".png");
    };

    engine::Window window(engine, QStringLiteral("Cổng game bài"));
    window.show(QSize(1706, 960));
    bench::FrameWatch watch(engine, engine::Window::widgetOf(engine));
    bench::StateMeter meter(engine, engine::Window::widgetOf(engine));
    window.startFrameLoop();
    engine.scenes().load(QStringLiteral("Main"));

    const auto socketOpen = [] {
        net::ServerConnection* c = net::ServerConnection::Current();
        return c && c->GetSocket().IsOpen();
    };
    // The share of a core the process uses while the screen shown stays, beside the floor.
    const auto measureState = [&](const char* figure, double target, const std::function<void()>& between = {}) {
        const bench::StateMeter::Cost c = meter.measure(windows, seconds, between);
        bench::printFigure(figure, costFields(c, floors.repaintPct, target));
        return c;
    };
    if (!bench::runUntil([&] { return lobby::LobbyControl::instance() && socketOpen(); }, 15)) {
        return notMeasured("the_lobby_opened_no_connection");
    }
    bench::runFor(3.0); // the start-up checks and the lobby's entrance
    shoot("lobby_guest");
    if (wanted("cpu_lobby_guest"))
        measureState("cpu_lobby_guest", kGuestLobbyTarget);

    // The player logs in with "Chơi ngay", as a guest.
    engine::Node* playNow = lobby::LobbyControl::instance()->layout().button_PlayNow->node();
    engine.input().clickNode(playNow);
    if (!bench::runUntil([] { return services::AppState::instance().isLoggedIn; }, 15)) {
        return notMeasured("the_guest_login_did_not_finish");
    }
    bench::runFor(3.0); // the after-login requests and their replies
    shoot("lobby");
    if (wanted("cpu_lobby_logged_in")) {
        const bench::StateMeter::Cost c = measureState("cpu_lobby_logged_in", kLobbyTarget);
        bench::printFigure("peak_rss_lobby_logged_in", QStringLiteral("peak_rss_mib=%1 target<=%2 %3")
                                                           .arg(c.peakRssMiB, 0, 'f', 1)
                                                           .arg(kPeakRssTargetMiB)
                                                           .arg(c.peakRssMiB <= kPeakRssTargetMiB ? "met" : "not_met"));
    }

    // Request to handler: one request a frame, sent from the frame loop as screens send them.
    if (wanted("request_to_handler")) {
        std::vector<double> ms;
        bool inFlight = false;
        double sentAt = 0;
        auto active = std::make_shared<bool>(true);
        engine.addFrameCallback(nullptr, [&, active](double) {
            if (!*active || inFlight || int(ms.size()) >= kRequests)
                return;
            net::ServerConnection* c = net::ServerConnection::Current();
            if (!c)
                return;
            inFlight = true;
            sentAt = bench::wallSeconds();
            c->request(protocol::OutPacket::HeaderOnly(QStringLiteral("XENG.GET_GUIDE")), [&](protocol::InPacket&) {
                ms.push_back((bench::wallSeconds() - sentAt) * 1000);
                inFlight = false;
            });
        });
        bench::runUntil([&] { return int(ms.size()) >= kRequests; }, kRequests / 20.0);
        *active = false;
        const bench::Summary s = bench::summarize(ms);
        bench::printFigure("request_to_handler",
                           QStringLiteral("p50_ms=%1 p99_ms=%2 max_ms=%3 target_p99<=%4 requests=%5 frame_ms=16")
                               .arg(s.p50, 0, 'f', 2)
                               .arg(s.p99, 0, 'f', 2)
                               .arg(s.max, 0, 'f', 2)
                               .arg(kRequestTargetP99Ms)
                               .arg(s.count));
        bench::runFor(0.5);
    }

    // Back at the top of the places, to enter a game's table list from the lobby.
    const auto backToTop = [&] {
        net::ServerConnection* c = net::ServerConnection::Current();
        if (!c || !c->GetSocket().IsOpen())
            return false;
        flood->sent = false;
        flood->resetPlace = true;
        c->request(protocol::OutPacket::HeaderOnly(QStringLiteral("FEEDBACK")), [](protocol::InPacket&) {});
        return bench::runUntil([&] { return flood->sent.load(); }, 10);
    };
    // The table list of a game, as the lobby's tile opens it; true once it shows bet levels.
    const auto openTableList = [&](const QString& key, const QString& title) {
        services::AppState::instance().currentGameKey = key;
        services::AppState::instance().currentGameTitle = title;
        services::AppState::instance().currentScreen = QStringLiteral("Lobby");
        engine.scenes().load(QStringLiteral("TableList"));
        return bench::runUntil(
            [] {
                const lobby::tablelist::TableList* list = lobby::tablelist::TableList::instance();
                return list && !list->betAmounts().empty();
            },
            10);
    };

    // The table list of the first game, with nothing moving.
    if (wanted("cpu_table_list_at_rest")) {
        if (openTableList(QStringLiteral("1"), QStringLiteral("TIẾN LÊN MIỀN NAM"))) {
            bench::runFor(3.0); // the screen's entrance
            shoot("table_list");
            measureState("cpu_table_list_at_rest", kTableListTarget);
        } else {
            bench::printFigure("cpu_table_list_at_rest", QStringLiteral("not_measured=the_table_list_got_no_bet_levels"));
        }
    }

    // Every built table in the middle of a match against the demo room at its normal pace
    // (bots think about a second, turn clocks run; at Tiến lên the player plays its lowest
    // answer or passes, elsewhere a turn left to its clock is the server's to play).
    for (const clientbench::TableGame& game : clientbench::tableGames()) {
        if (!wanted(game.figure))
            continue;
        if (!socketOpen() || !services::AppState::instance().isLoggedIn) {
            bench::printFigure(game.figure, QStringLiteral("not_measured=no_logged_in_connection"));
            continue;
        }
        if (!backToTop()) {
            bench::printFigure(game.figure, QStringLiteral("not_measured=no_way_back_to_the_lobby"));
            continue;
        }
        engine.scenes().load(QStringLiteral("Lobby"));
        bench::runFor(1.0);
        if (game.enter)
            game.enter();
        if (!openTableList(game.gameKey, game.title)) {
            bench::printFigure(game.figure, QStringLiteral("not_measured=the_table_list_got_no_bet_levels"));
            continue;
        }
        lobby::tablelist::TableList::instance()->layout().betAmtButtonList.at(0)->invoke();
        // The room counts down before its first match, then deals.
        if (!bench::runUntil([&] { return clientbench::tablePlaying(engine.scenes().activeScene(), game.scene); }, 40)) {
            const games::table::TableController* live = games::table::TableController::live();
            bench::printFigure(game.figure, QStringLiteral("not_measured=no_match_dealt scene=%1 table=%2")
                                                .arg(engine.scenes().activeScene(), live ? live->setup().scene : QStringLiteral("none")));
            continue;
        }
        bench::runFor(2.0); // the deal
        shoot(game.figure);
        int passes = 0;
        int playing = 0;
        const bench::StateMeter::Cost c = meter.measure(windows, seconds, [&] {
            ++passes;
            playing += clientbench::tablePlaying(engine.scenes().activeScene(), game.scene) ? 1 : 0;
            if (game.play)
                game.play();
        });
        const bool framesMet = c.mainThread.p95 <= kFrameP95TargetMs;
        const bool threadsMet = c.threadStarts == 0;
        const bool memoryMet = c.peakRssMiB <= kPeakRssTargetMiB;
        bench::printFigure(game.figure, costFields(c, floors.repaintPct, kTableTarget)
                                            + QStringLiteral(" target_main_thread_p95<=%1 %2 target_thread_starts=0 %3 "
                                                             "target_peak_rss<=%4 %5 share_in_match=%6")
                                                  .arg(kFrameP95TargetMs)
                                                  .arg(framesMet ? "met" : "not_met")
                                                  .arg(threadsMet ? "met" : "not_met")
                                                  .arg(kPeakRssTargetMiB)
                                                  .arg(memoryMet ? "met" : "not_met")
                                                  .arg(passes > 0 ? double(playing) / passes : 0, 0, 'f', 2));
    }

    // Back to the lobby for the floods: its ticker and count-ups keep the screen drawing.
    backToTop();
    engine.scenes().load(QStringLiteral("Lobby"));
    bench::runFor(3.0);
    // Whether the client gave its connection up during a flood; pushes of a code no screen uses
    // are counted by a handler of the bench's own.
    bool closedSeen = false;
    engine.addFrameCallback(nullptr, [&closedSeen](double) { closedSeen = closedSeen || !net::ServerConnection::connected(); });
    int smallHandled = 0;
    engine::Node* counterOwner = engine.root().createChild(QStringLiteral("BenchFloodCounter"));
    counterOwner->setKeepOnLoad(true);
    const auto runFlood = [&](const char* name, int count, const QByteArray& frame, double floodSeconds) {
        if (!wanted(name))
            return;
        net::ServerConnection* c = net::ServerConnection::Current();
        if (!c || !c->GetSocket().IsOpen()) {
            bench::printFigure(name, QStringLiteral("not_measured=no_open_connection"));
            return;
        }
        const double rssBefore = bench::residentMiB();
        const bool peakReset = bench::resetPeakResident();
        closedSeen = false;
        smallHandled = 0;
        flood->count = count;
        flood->frame = frame;
        flood->sent = false;
        watch.clear();
        c->request(protocol::OutPacket::HeaderOnly(QStringLiteral("FEEDBACK")), [](protocol::InPacket&) {});
        const double start = bench::wallSeconds();
        bench::runUntil([&] { return flood->sent.load(); }, 120);
        const double pushSeconds = bench::wallSeconds() - start;
        bench::runFor(floodSeconds);
        const double peakRss = peakReset ? bench::peakResidentSinceResetMiB() : bench::residentMiB();
        bench::printFigure(name, QStringLiteral("longest_frame_ms=%1 target<=%2 longest_paint_gap_ms=%3 peak_rss_growth_mib=%4 "
                                                "rss_before_mib=%5 push_s=%6 frames=%7 connection_given_up=%8 handled=%9")
                                     .arg(watch.longestFrameGapMs(), 0, 'f', 1)
                                     .arg(kFloodTargetMs)
                                     .arg(watch.longestPaintGapMs(), 0, 'f', 1)
                                     .arg(peakRss - rssBefore, 0, 'f', 1)
                                     .arg(rssBefore, 0, 'f', 1)
                                     .arg(pushSeconds, 0, 'f', 2)
                                     .arg(watch.frames())
                                     .arg(closedSeen ? 1 : 0)
                                     .arg(count == kSmallFrames ? QString::number(smallHandled) : QStringLiteral("n/a")));
    };
    runFlood("flood_notify_all_10k", 10000, notifyAll(QStringLiteral("minh"), QStringLiteral("Tài Xỉu")), 5.0);
    if (net::ServerConnection* c = net::ServerConnection::Current())
        c->AddPersistentHandler(protocol::OutPacket::HeaderOnly(QStringLiteral("XENG.END")),
                                [&smallHandled](protocol::InPacket&) { ++smallHandled; }, QStringLiteral("XENG.END"),
                                counterOwner);
    runFlood("flood_small_frames_1m", kSmallFrames,
             testsupport::frameWithCode(testsupport::ShellTestWorld::codeOf("XENG.END"), QByteArray(4, '\x01')), 5.0);
    shoot("after_floods");

    window.stopFrameLoop();
    return 0;
}
