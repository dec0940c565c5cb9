#pragma once

// The world the shell tests run in: an engine with the scenes "Main" (which creates the shell,
// as the application's does), "Lobby" and "TableList", a temporary preference file, and
// recording push service and address opener.
#include "engine/engine.h"
#include "entry/shell.h"
#include "platform/recording_address_opener.h"
#include "platform/recording_push_service.h"
#include "tests/support/log_catcher.h"
#include "tests/support/shell_test_world.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

namespace entry::test {

class ShellWorld : public testsupport::ShellTestWorld {
public:
    enum class Start { Now, Later };

    // With Start::Later the shell exists but has not started: runStart() steps its first frame.
    explicit ShellWorld(Start start = Start::Now);
    ~ShellWorld() override;

    LoadingControl& shell() { return ShellTestWorld::shell(); }
    platform::RecordingPushService& push() { return *m_push; }
    platform::RecordingAddressOpener& opener() { return *m_opener; }
    void runStart() { engine().step(1.0 / 60); }
    // Every LoadingControl under the root, dying ones left out.
    int shellCount();

private:
    platform::RecordingPushService* m_push = nullptr;
    platform::RecordingAddressOpener* m_opener = nullptr;
};

// A shell dialog open now, with its text.
struct Shown {
    QString dialog;
    QString text;
    friend bool operator==(const Shown&, const Shown&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Shown& s)
    {
        return os << s.dialog.toStdString() << ": \"" << s.text.toStdString() << '"';
    }
};
QList<Shown> shownDialogs(const LoadingControl& shell);

using testsupport::LogCatcher;

} // namespace entry::test
