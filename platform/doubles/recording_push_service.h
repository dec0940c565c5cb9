#pragma once

#include "platform/push_service.h"

#include <QStringList>

namespace platform {

// For tests: records each call ("begin <id>", "endSetUp", "inFocus <display>") and can play
// the player opening a notification.
class RecordingPushService : public PushService {
public:
    void begin(const QString& applicationId, OpenedHandler onOpened) override;
    void endSetUp() override;
    void setInFocusDisplay(InFocusDisplay display) override;

    const QStringList& calls() const { return m_calls; }
    // Runs at each call, after it is recorded: lets a test look at the world at that moment.
    void setProbe(std::function<void(const QString& call)> probe) { m_probe = std::move(probe); }
    // Hands the payload to the handler given to begin; false when there is none.
    bool openNotification(const QString& payload);

private:
    void record(const QString& call);

    QStringList m_calls;
    OpenedHandler m_onOpened;
    std::function<void(const QString&)> m_probe;
};

} // namespace platform
