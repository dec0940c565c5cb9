#pragma once

#include "platform/push_service.h"

namespace platform {

// The desktop has no push service: the set-up is logged and nothing ever arrives.
class DesktopPushService : public PushService {
public:
    void begin(const QString& applicationId, OpenedHandler onOpened) override;
    void endSetUp() override;
    void setInFocusDisplay(InFocusDisplay display) override;
};

} // namespace platform
