#include "bench/bench_support/thread_starts.h"

#include <QByteArray>
#include <QThreadPool>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <execinfo.h>
#include <functional>
#include <unistd.h>

namespace {

std::atomic<std::uint64_t> g_starts{0};
// BENCH_THREAD_STACKS=N prints the call stacks of the first N starts to stderr.
std::atomic<int> g_stacksLeft{-1};

using Start = void (*)(QThreadPool*, std::function<void()>, int);

Start realStart()
{
    static const Start real =
        reinterpret_cast<Start>(dlsym(RTLD_NEXT, "_ZN11QThreadPool5startESt8functionIFvvEEi"));
    return real;
}

void printStack()
{
    int left = g_stacksLeft.load();
    if (left < 0) {
        const QByteArray wanted = qgetenv("BENCH_THREAD_STACKS");
        left = wanted.isEmpty() ? 0 : std::atoi(wanted.constData());
        g_stacksLeft = left;
    }
    if (left <= 0 || g_stacksLeft.fetch_sub(1) <= 0)
        return;
    void* frames[24];
    const int n = backtrace(frames, 24);
    std::fprintf(stderr, "thread pool start:\n");
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
}

} // namespace

// Qt's GUI library calls this through its symbol table, so the program's own definition comes
// first; it counts, then hands the task to Qt's.
void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    g_starts.fetch_add(1, std::memory_order_relaxed);
    printStack();
    if (const Start real = realStart())
        real(this, std::move(functionToRun), priority);
    else
        functionToRun();
}

namespace bench {

std::uint64_t threadPoolStarts()
{
    return g_starts.load(std::memory_order_relaxed);
}

} // namespace bench
