// Cold start and memory of the release client beside a minimal Qt window program.
// Cold start: from spawning the program to its report that the first frame (the client's: of
// the lobby) has been painted; the median of several runs. Memory: the peak resident size of
// a run that stays a few seconds after that frame. Both programs run on the offscreen
// platform at the client's window size. The client connects to the local demo server when
// the build has one; it does not log in, so its lobby is the first lobby screen.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 7;
constexpr double kLingerSeconds = 3.0;
constexpr double kStartTargetMs = 120;
// And beside the minimal window's first frame, measured the same way in the same run.
constexpr double kStartTargetTimesMinimal = 2;
constexpr double kRssTargetMb = 75;
constexpr int kTimeoutMs = 30000;

struct Run {
    bool ok = false;
    double firstFrameMs = 0;
    double peakRssMb = 0;
};

// Spawns `args`, times it to its "first-frame" line, then waits for it to end and takes its
// peak resident size. A program that does not report in time is killed and the run fails.
Run runOnce(const std::vector<std::string>& args)
{
    Run run;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return run;
    }

    std::string seen;
    bool reported = false;
    char buffer[4096];
    for (;;) {
        pollfd p{out[0], POLLIN, 0};
        const int left = kTimeoutMs - int(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (left <= 0 || poll(&p, 1, left) <= 0)
            break;
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        if (!reported) {
            seen.append(buffer, size_t(n));
            if (seen.find("first-frame\n") != std::string::npos) {
                run.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                reported = true;
            }
        }
    }
    close(out[0]);
    if (!reported)
        kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.peakRssMb = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    run.ok = reported && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!run.ok)
        std::fprintf(stderr, "%s did not report its first frame and quit cleanly\n", argv[0]);
    return run;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct Figures {
    bool ok = false;
    double startMs = 0;
    double peakRssMb = 0;
};

Figures measure(std::vector<std::string> args)
{
    Figures f;
    runOnce(args); // warms the page cache: what follows is a process's cold start, not the disk's
    std::vector<double> starts;
    for (int i = 0; i < kRuns; ++i) {
        const Run r = runOnce(args);
        if (!r.ok)
            return f;
        starts.push_back(r.firstFrameMs);
    }
    args.push_back("--linger");
    args.push_back(std::to_string(kLingerSeconds));
    const Run stay = runOnce(args);
    if (!stay.ok)
        return f;
    f.ok = true;
    f.startMs = median(starts);
    f.peakRssMb = stay.peakRssMb;
    return f;
}

// The local demo server on a free loopback port, its log going to a file; stopped when done.
class DemoServer {
public:
    explicit DemoServer(const std::string& program)
    {
        if (!fs::exists(program))
            return;
        m_log = (fs::temp_directory_path() / ("startup_bench_demo_" + std::to_string(getpid()) + ".log")).string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, m_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args = {program, "--port", "0"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            m_pid = 0;
            return;
        }
        // "listening on ws://127.0.0.1:PORT", within a few seconds.
        for (int i = 0; i < 100 && m_address.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::ifstream log(m_log);
            std::string line;
            while (std::getline(log, line))
                if (line.rfind("listening on ", 0) == 0)
                    m_address = line.substr(13);
        }
        if (!m_address.empty() && m_address.find("/ws/") == std::string::npos)
            m_address += (m_address.back() == '/' ? "" : "/") + std::string("ws/gameServer");
    }
    ~DemoServer()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
        if (!m_log.empty())
            fs::remove(m_log);
    }
    DemoServer(const DemoServer&) = delete;
    DemoServer& operator=(const DemoServer&) = delete;

    // Empty when there is no server.
    const std::string& address() const { return m_address; }

private:
    pid_t m_pid = 0;
    std::string m_log;
    std::string m_address;
};

const char* verdict(bool ok, double value, double target)
{
    return !ok ? "failed" : value <= target ? "met" : "not met";
}

} // namespace

int main(int argc, char** argv)
{
    // Beside this program in the build tree: bench/ and app/.
    const fs::path here = fs::absolute(fs::path(argv[0])).parent_path();
    std::string client = (here.parent_path() / "app" / "portal-client").string();
    std::string minimal = (here / "minimal_window").string();
    std::string demo = (here.parent_path() / "tools" / "demo_server" / "portal-demo-server").string();
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--client") == 0)
            client = argv[++i];
        else if (std::strcmp(argv[i], "--minimal") == 0)
            minimal = argv[++i];
        else if (std::strcmp(argv[i], "--demo-server") == 0)
            demo = argv[++i];
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    const DemoServer server(demo);
    std::vector<std::string> clientArgs = {client, "--report-first-frame", "--size", "1706x960"};
    if (!server.address().empty()) {
        clientArgs.push_back("--server");
        clientArgs.push_back(server.address());
    }
    const Figures c = measure(clientArgs);
    const Figures m = measure({minimal});
    std::printf("startup: the client's first lobby screen (not logged in), %s; %d runs each, median\n",
                server.address().empty() ? "no demo server in this build" : "connected to the local demo server",
                kRuns);
    std::printf("cold_start_ms  client=%.1f minimal_window=%.1f target<=%.0f  %s\n", c.startMs, m.startMs,
                kStartTargetMs, verdict(c.ok && m.ok, c.startMs, kStartTargetMs));
    const double timesMinimal = m.startMs > 0 ? c.startMs / m.startMs : 0;
    std::printf("cold_start_x_minimal  x_minimal=%.2f target<=%.0f  %s\n", timesMinimal, kStartTargetTimesMinimal,
                verdict(c.ok && m.ok && m.startMs > 0, timesMinimal, kStartTargetTimesMinimal));
    std::printf("peak_rss_mb    client=%.1f minimal_window=%.1f target<=%.0f  %s  (in the lobby %.0f s)\n",
                c.peakRssMb, m.peakRssMb, kRssTargetMb, verdict(c.ok && m.ok, c.peakRssMb, kRssTargetMb),
                kLingerSeconds);
    return c.ok && m.ok ? 0 : 1;
}
