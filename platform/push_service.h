#pragma once

#include <QString>
#include <functional>

namespace platform {

// The device's push-notification service: messages the operator sends while the game is
// closed or in the background. Set-up is three calls, in this order: begin, endSetUp, then
// the display setting. Main thread only.
class PushService {
public:
    // How a notification that arrives while the game is in front is shown.
    enum class InFocusDisplay { None, InAppAlert, Notification };
    // Runs when the player opens a notification; `payload` is the notification's data.
    using OpenedHandler = std::function<void(const QString& payload)>;

    virtual ~PushService() = default;

    // Registers the device under the application's identifier at the service.
    virtual void begin(const QString& applicationId, OpenedHandler onOpened) = 0;
    virtual void endSetUp() = 0;
    virtual void setInFocusDisplay(InFocusDisplay display) = 0;

    static QString displayName(InFocusDisplay display);
};

} // namespace platform
