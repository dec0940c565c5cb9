/*
 * Writes each set-up call as a line of text and keeps the opened handler so that a test can
 * trigger it.
 */
#include "platform/doubles/recording_push_service.h"

namespace platform {

void RecordingPushService::begin(const QString& applicationId, OpenedHandler onOpened)
{
    // Stored before record runs, so a probe called for "begin" can already use openNotification.
    m_onOpened = std::move(onOpened);
    record(QStringLiteral("begin ") + applicationId);
}

void RecordingPushService::endSetUp()
{
    record(QStringLiteral("endSetUp"));
}

void RecordingPushService::setInFocusDisplay(InFocusDisplay display)
{
    record(QStringLiteral("inFocus ") + displayName(display));
}

bool RecordingPushService::openNotification(const QString& payload)
{
    if (!m_onOpened)
        return false;
    m_onOpened(payload);
    return true;
}

void RecordingPushService::record(const QString& call)
{
    m_calls.append(call);
    if (m_probe)
        m_probe(call);
}

} // namespace platform
