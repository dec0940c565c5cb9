#pragma once

#include <QObject>

class QSocketNotifier;

namespace demo {

// Quits the application on SIGINT or SIGTERM. The signal handler only writes to a pipe; the
// quit happens in the event loop. One instance per process.
class TerminationWatcher : public QObject
{
    Q_OBJECT

public:
    explicit TerminationWatcher(QObject* parent = nullptr);
    ~TerminationWatcher() override;

    bool isActive() const { return m_notifier != nullptr; }

private:
    void onSignal();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace demo
