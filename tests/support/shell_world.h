#pragma once

// The world the shell tests run in: the shell test world with a recording push service and
// address opener, the screen turned landscape to the left, and the shell started (or, with
// Start::Later, created but not started yet).
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "platform/doubles/recording_address_opener.h"
#include "platform/doubles/recording_push_service.h"
#include "tests/support/log_catcher.h"
#include "tests/support/shell_test_world.h"

#include <QList>
#include <QString>
#include <ostream>

namespace testsupport {

class ShellWorld : public ShellTestWorld {
public:
    enum class Start { Now, Later };

    // With Start::Later the shell exists but has not started: runStart() steps its first frame.
    explicit ShellWorld(Start start = Start::Now, ServerOptions serverOptions = {});
    explicit ShellWorld(ServerOptions serverOptions) : ShellWorld(Start::Now, std::move(serverOptions)) {}
    ~ShellWorld() override;

    using ShellTestWorld::push;
    platform::RecordingPushService& push() { return *m_push; }
    platform::RecordingAddressOpener& opener() { return *m_opener; }
    void runStart() { engine().step(1.0 / 60); }
    // Every LoadingControl under the root, dying ones left out.
    int shellCount();

private:
    platform::RecordingPushService* m_push = nullptr;
    platform::RecordingAddressOpener* m_opener = nullptr;
};

// A shell dialog open now, with its text (or the pending not-enough-chips message, which the
// table list shows when it next starts).
struct Shown {
    QString dialog;
    QString text;
    friend bool operator==(const Shown&, const Shown&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Shown& s)
    {
        return os << s.dialog.toStdString() << ": \"" << s.text.toStdString() << '"';
    }
};
QList<Shown> shownDialogs(const entry::LoadingControl& shell);

} // namespace testsupport
