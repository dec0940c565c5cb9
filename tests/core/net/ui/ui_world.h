#pragma once

// The world the shell tests run in: an engine with the real shell, the dispatcher, a
// temporary preference file and an address opener that records instead of opening.
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "platform/recording_address_opener.h"
#include "tests/support/log_catcher.h"
#include "tests/support/shell_test_world.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

namespace net::uitest {

class ShellWorld : public testsupport::ShellTestWorld {
public:
    // The shell is created and has started.
    ShellWorld();

    platform::RecordingAddressOpener& opener() { return *m_opener; }

private:
    platform::RecordingAddressOpener* m_opener = nullptr;
};

// One dialog of the shell that is open now, with its text (or the pending not-enough-chips
// message, which the table list shows when it next starts).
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

using testsupport::LogCatcher;

} // namespace net::uitest
