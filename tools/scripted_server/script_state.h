#pragma once

#include "tools/scripted_server/handler.h"
#include "tools/scripted_server/received_frame.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace testsupport {

// What a scripted server has been told to do and what it has seen so far. Thread-safe: the
// server thread routes and records, test threads script, read and wait.
class ScriptState
{
public:
    void setRule(quint16 code, Handler handler);
    void removeRule(quint16 code);
    Handler rule(quint16 code) const;
    void setFallback(Handler handler);
    void setObserver(FrameObserver observer);
    FrameObserver observer() const;
    void setLeaveObserver(LeaveObserver observer);
    LeaveObserver leaveObserver() const;

    void addExpectation(quint16 code, Handler handler);
    int pendingExpectations() const;
    bool waitForExpectations(int timeoutMs);

    // Who answers a frame: the next expectation when it is for this code, else the lasting
    // rule, else the fallback while nothing is expected. A frame nobody should get is recorded
    // as a failure. An empty result means: nothing to run.
    Handler route(const ReceivedFrame& frame);

    void recordFrame(const ReceivedFrame& frame);
    QList<ReceivedFrame> frames() const;
    void clearFrames();
    // The oldest frame of this code not handed out before, now or within the timeout.
    std::optional<ReceivedFrame> takeFrame(quint16 code);
    std::optional<ReceivedFrame> waitForFrame(quint16 code, int timeoutMs);

    void recordFailure(const QString& failure);
    QStringList failures() const;
    void clearFailures();

    void connectionOpened(const QString& path);
    // `clientCloseCode`: the code the client's close frame carried (the normal code also when
    // it sent none), or none when the line was lost.
    void connectionClosed(std::optional<int> clientCloseCode = std::nullopt);
    QList<int> clientCloseCodes() const;
    int connectionCount() const;
    int acceptedCount() const;
    QStringList requestPaths() const;
    bool waitForConnections(int count, int timeoutMs);

private:
    struct Expectation
    {
        quint16 code;
        Handler handler;
    };
    struct Entry
    {
        ReceivedFrame frame;
        bool taken = false;
    };

    std::optional<ReceivedFrame> takeFrameLocked(quint16 code);
    template <typename Predicate>
    bool waitLocked(std::unique_lock<std::mutex>& lock, int timeoutMs, Predicate done);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<quint16, Handler> m_rules;
    Handler m_fallback;
    FrameObserver m_observer;
    LeaveObserver m_leaveObserver;
    std::deque<Expectation> m_expectations;
    std::vector<Entry> m_frames;
    QStringList m_failures;
    int m_connections = 0;
    QStringList m_paths;
    QList<int> m_clientCloseCodes;
};

} // namespace testsupport
