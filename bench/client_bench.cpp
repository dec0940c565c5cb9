// The running client, in process, against the demo server's rules on loopback: the real scenes
// in the engine's own window and frame loop (Qt paints it offscreen at 1706x960). Prints the
// CPU the process uses at rest on the table list and on the logged-in lobby beside a bare Qt
// window, the time from a request to its handler at the real frame cadence, and how the screen
// keeps drawing (and memory keeps bounded) under floods of pushed frames; last, the CPU of a
// frame of a Tiến lên table in the middle of a match beside the lobby's frame.
#include "bench/bench_support/measure.h"

#include "app/scenes.h"
#include "core/net/game_socket.h"
#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/view/window.h"
#include "engine/widgets/button.h"
#include "games/cards/tlmn/tlmn_controler.h"
#include "games/cards/tlmn/tlmn_rules.h"
#include "lobby/lobby_control.h"
#include "lobby/tablelist/table_list.h"
#include "lobby/tablelist/table_list_layout.h"
#include "tests/support/shell_test_world.h"
#include "tools/demo_server/demo_rules.h"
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

constexpr double kRestSeconds = 6.0;
constexpr double kStaticTargetPct = 1.0;
constexpr double kLobbyTargetPct = 10.0;
constexpr double kRequestTargetP99Ms = 17.0;
constexpr double kFloodTargetMs = 50.0;
constexpr int kRequests = 600;
constexpr int kSmallFrames = 1000000;

// Share of one core the whole process used over `seconds` of wall time.
double cpuPercentOver(double seconds)
{
    const double cpu0 = bench::processCpuSeconds();
    const double wall0 = bench::wallSeconds();
    bench::runFor(seconds);
    return 100.0 * (bench::processCpuSeconds() - cpu0) / (bench::wallSeconds() - wall0);
}

// The floors: a shown Qt window of the same size that has nothing to do, and the same window
// with a timer at the frame loop's cadence that does nothing.
struct Floors {
    double idle = 0;
    double ticking = 0;
};
Floors minimalWindowPercent()
{
    QWidget w;
    w.resize(1706, 960);
    w.show();
    bench::runFor(0.5);
    Floors f;
    f.idle = cpuPercentOver(kRestSeconds);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [] {});
    tick.start(16);
    f.ticking = cpuPercentOver(kRestSeconds);
    return f;
}

// CLIENT_BENCH_ONLY=<part of a figure's name> measures only the figures whose names hold it
// (the way there still runs), e.g. for a profile of one of them.
bool wanted(const char* figure)
{
    const QString only = qEnvironmentVariable("CLIENT_BENCH_ONLY");
    return only.isEmpty() || QString::fromLatin1(figure).contains(only);
}

QString pct(double v)
{
    return QString::number(v, 'f', 2);
}

// Pushes `count` copies of a frame to the client that asks with "FEEDBACK", from the server's
// own thread, as fast as its socket takes them.
struct Flood {
    std::atomic<int> count{0};
    QByteArray frame;
    std::atomic<bool> sent{false};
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

// Process CPU per frame, as frame_bench takes it: a frame opens when the frame loop's timer
// fires and closes once its step has run and the paint it posted has been delivered.
class FrameCpu : public QObject {
public:
    explicit FrameCpu(engine::Engine& e) : m_steps(std::make_shared<int>(0))
    {
        e.addFrameCallback(nullptr, [steps = m_steps](double) { ++*steps; });
        qApp->installEventFilter(this);
    }
    ~FrameCpu() override { qApp->removeEventFilter(this); }

    // Runs the event loop until `frames` frames are measured or `seconds` pass; `between` runs
    // after each pass of the loop (outside any frame).
    struct Cost {
        bench::Summary process;    // every thread: the frame and what runs beside it
        bench::Summary mainThread; // the frame alone
    };
    Cost measure(int frames, double seconds, const std::function<void()>& between = {})
    {
        m_samples.clear();
        m_threadSamples.clear();
        m_open = false;
        const double deadline = bench::wallSeconds() + seconds;
        while (int(m_samples.size()) < frames && bench::wallSeconds() < deadline) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (m_open && *m_steps != m_stepsAtOpen) {
                QCoreApplication::sendPostedEvents();
                m_samples.push_back((bench::processCpuSeconds() - m_cpuAtOpen) * 1000);
                m_threadSamples.push_back((bench::threadCpuSeconds() - m_threadCpuAtOpen) * 1000);
                m_open = false;
            }
            if (between && !m_open)
                between();
        }
        return {bench::summarize(m_samples), bench::summarize(m_threadSamples)};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched) && !m_open) {
            m_open = true;
            m_stepsAtOpen = *m_steps;
            m_cpuAtOpen = bench::processCpuSeconds();
            m_threadCpuAtOpen = bench::threadCpuSeconds();
        }
        return false;
    }

private:
    std::shared_ptr<int> m_steps;
    std::vector<double> m_samples;
    std::vector<double> m_threadSamples;
    bool m_open = false;
    int m_stepsAtOpen = 0;
    double m_cpuAtOpen = 0;
    double m_threadCpuAtOpen = 0;
};

// The player's move at a Tiến lên table when its turn comes: the lowest answer to the last
// play, its lowest card when it leads, else a pass.
void playTlmnTurn(games::cards::tlmn::TLMNControler& table)
{
    const std::vector<int> play = games::cards::tlmn::rules::simplePlay(table.hand().cards(), table.middle().lastPlay());
    if (play.empty()) {
        table.stateBtnsAction(QStringLiteral("pass"));
        return;
    }
    table.hand().lowerAll();
    for (int id : play)
        if (games::cards::HandCardCtrl* card = table.hand().ctrlAt(table.hand().indexOf(id)))
            table.hand().tap(*card);
    table.stateBtnsAction(QStringLiteral("fire"));
}

QString frameFields(const char* prefix, const bench::Summary& s)
{
    return QStringLiteral("%1p50_ms=%2 %1p95_ms=%3 %1max_ms=%4 %1frames=%5")
        .arg(QLatin1String(prefix))
        .arg(s.p50, 0, 'f', 3)
        .arg(s.p95, 0, 'f', 3)
        .arg(s.max, 0, 'f', 3)
        .arg(s.count);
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

    const Floors floors = minimalWindowPercent();
    const QString floorFields = QStringLiteral("minimal_window=%1 minimal_window_60hz_timer=%2").arg(pct(floors.idle), pct(floors.ticking));

    testsupport::ShellTestWorld world;
    testsupport::ScriptedServer& server = world.server();
    demo::addAllRules(server);
    const quint16 probe = testsupport::ShellTestWorld::codeOf("XENG.GET_GUIDE");
    server.on(probe, testsupport::replySuccess());
    auto flood = std::make_shared<Flood>();
    server.on(testsupport::ShellTestWorld::codeOf("FEEDBACK"),
              [flood](const testsupport::ReceivedFrame&, testsupport::Session& session) {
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
    double peakRss = 0;
    engine.addFrameCallback(nullptr, [&peakRss](double) { peakRss = std::max(peakRss, bench::residentMiB()); });
    window.startFrameLoop();
    engine.scenes().load(QStringLiteral("Main"));

    const auto socketOpen = [] {
        net::ServerConnection* c = net::ServerConnection::Current();
        return c && c->GetSocket().IsOpen();
    };
    if (!bench::runUntil([&] { return lobby::LobbyControl::instance() && socketOpen(); }, 15)) {
        return notMeasured("the_lobby_opened_no_connection");
    }
    bench::runFor(1.0); // the start-up checks
    // The player logs in with "Chơi ngay", as a guest.
    engine::Node* playNow = lobby::LobbyControl::instance()->layout().button_PlayNow->node();
    engine.input().clickNode(playNow);
    if (!bench::runUntil([] { return services::AppState::instance().isLoggedIn; }, 15)) {
        return notMeasured("the_guest_login_did_not_finish");
    }
    bench::runFor(3.0); // the after-login requests and their replies

    // The share of a core the process uses while the screen shown rests, with what it drew.
    const auto measureRest = [&](const char* figure, const QString& target) {
        watch.clear();
        const double restPct = cpuPercentOver(kRestSeconds);
        bench::printFigure(figure, QStringLiteral("pct_of_core=%1 %2 %3 frames=%4 paints=%5")
                                       .arg(pct(restPct))
                                       .arg(target)
                                       .arg(floorFields)
                                       .arg(watch.frames())
                                       .arg(watch.paints()));
    };
    shoot("lobby");
    if (wanted("cpu_at_rest_lobby_logged_in")) {
        measureRest("cpu_at_rest_lobby_logged_in", QStringLiteral("target<=%1").arg(kLobbyTargetPct));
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

    // The table list of the first game, with nothing moving.
    services::AppState::instance().currentGameKey = QStringLiteral("1");
    services::AppState::instance().currentGameTitle = QStringLiteral("TIẾN LÊN MIỀN NAM");
    services::AppState::instance().currentScreen = QStringLiteral("Lobby");
    engine.scenes().load(QStringLiteral("TableList"));
    if (!wanted("cpu_at_rest_table_list")) {
    } else if (bench::runUntil(
            [] {
                const lobby::tablelist::TableList* list = lobby::tablelist::TableList::instance();
                return list && !list->betAmounts().empty();
            },
            10)) {
        bench::runFor(3.0); // the screen's entrance
        shoot("table_list");
        measureRest("cpu_at_rest_table_list", QStringLiteral("target<%1").arg(kStaticTargetPct));
    } else {
        bench::printFigure("cpu_at_rest_table_list", QStringLiteral("not_measured=the_table_list_got_no_bet_levels"));
    }

    // Back to the lobby for the floods: its ticker and count-ups keep the screen drawing.
    engine.scenes().load(QStringLiteral("Lobby"));
    bench::runFor(3.0);
    // Whether the client gave its connection up during a flood; pushes of a code no screen uses
    // are counted by a handler of the bench's own.
    bool closedSeen = false;
    engine.addFrameCallback(nullptr, [&closedSeen](double) { closedSeen = closedSeen || !net::ServerConnection::connected(); });
    int smallHandled = 0;
    engine::Node* counterOwner = engine.root().createChild(QStringLiteral("BenchFloodCounter"));
    counterOwner->setKeepOnLoad(true);
    const auto runFlood = [&](const char* name, int count, const QByteArray& frame, double seconds) {
        if (!wanted(name))
            return;
        net::ServerConnection* c = net::ServerConnection::Current();
        if (!c || !c->GetSocket().IsOpen()) {
            bench::printFigure(name, QStringLiteral("not_measured=no_open_connection"));
            return;
        }
        const double rssBefore = bench::residentMiB();
        peakRss = rssBefore;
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
        bench::runFor(seconds);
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

    // CPU per frame of a Tiến lên table in the middle of a match against the demo room at its
    // normal pace (bots think about a second, the player plays its lowest answer or passes),
    // beside the logged-in lobby's frame measured the same way. The server's thread counts too.
    if (wanted("cpu_per_frame_tlmn_mid_match")) {
        constexpr int kFrames = 600;
        FrameCpu meter(engine);
        engine.scenes().load(QStringLiteral("Lobby"));
        bench::runFor(3.0);
        namespace tlmn = games::cards::tlmn;
        const auto tableDealt = [] {
            tlmn::TLMNControler* table = tlmn::TLMNControler::instance();
            return table && table->isPlaying() && table->hand().count() == 13 && table->hand().idle();
        };
        if (!socketOpen() || !services::AppState::instance().isLoggedIn) {
            bench::printFigure("cpu_per_frame_tlmn_mid_match", QStringLiteral("not_measured=no_logged_in_lobby"));
        } else {
            const FrameCpu::Cost lobbyFrame = meter.measure(kFrames, 30);
            services::AppState::instance().currentGameKey = QStringLiteral("1");
            services::AppState::instance().currentScreen = QStringLiteral("Lobby");
            engine.scenes().load(QStringLiteral("TableList"));
            const bool listed = bench::runUntil(
                [] {
                    const lobby::tablelist::TableList* list = lobby::tablelist::TableList::instance();
                    return list && !list->betAmounts().empty();
                },
                10);
            if (listed)
                lobby::tablelist::TableList::instance()->layout().betAmtButtonList.at(0)->invoke();
            // The room counts down before its first match, then deals.
            if (!listed || !bench::runUntil(tableDealt, 40)) {
                bench::printFigure("cpu_per_frame_tlmn_mid_match", QStringLiteral("not_measured=no_match_dealt"));
            } else {
                shoot("tlmn_dealt");
                int turns = 0;
                const auto play = [&turns] {
                    tlmn::TLMNControler* table = tlmn::TLMNControler::instance();
                    if (table && table->widgets().playButtons[0]->activeSelf() && table->hand().idle()) {
                        ++turns;
                        playTlmnTurn(*table);
                    }
                };
                bench::runFor(1.0);
                const FrameCpu::Cost tableFrame = meter.measure(kFrames, 30, play);
                shoot("tlmn_mid_match");
                const tlmn::TLMNControler* table = tlmn::TLMNControler::instance();
                bench::printFigure("cpu_per_frame_tlmn_mid_match",
                                   frameFields("main_thread_", tableFrame.mainThread) + QLatin1Char(' ')
                                       + frameFields("lobby_main_thread_", lobbyFrame.mainThread)
                                       + QStringLiteral(" target_main_thread_p50<=lobby ")
                                       + frameFields("process_", tableFrame.process) + QLatin1Char(' ')
                                       + frameFields("lobby_process_", lobbyFrame.process)
                                       + QStringLiteral(" pace=normal own_turns=%1 match_still_running=%2 cards_left=%3")
                                             .arg(turns)
                                             .arg(table && table->isPlaying() ? 1 : 0)
                                             .arg(table ? table->hand().count() : -1));
            }
        }
    }

    window.stopFrameLoop();
    return 0;
}
