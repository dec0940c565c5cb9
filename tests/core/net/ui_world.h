#pragma once

// The world the shell tests run in: an engine with the real shell, the dispatcher, a
// temporary preference file and an address opener that records instead of opening.
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/loading_control.h"
#include "platform/recording_address_opener.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <mutex>
#include <ostream>

namespace net::uitest {

class ShellWorld {
public:
    // Scenes "Main" (which creates a shell, as the application's does), "Lobby" and
    // "TableList" are registered; the shell is created and has started.
    ShellWorld();
    ~ShellWorld();
    ShellWorld(const ShellWorld&) = delete;
    ShellWorld& operator=(const ShellWorld&) = delete;

    engine::Engine& engine() { return m_engine; }
    entry::LoadingControl& shell();
    platform::RecordingAddressOpener& opener() { return *m_opener; }

    // Steps frames of `frame` seconds for `seconds`, processing Qt events between them.
    void step(double seconds, double frame = 1.0 / 60);
    // Steps and processes events until `done` holds or the real time is up.
    bool stepUntil(const std::function<bool()>& done, int timeoutMs = 5000);
    // Loads a scene and runs the frame that builds it.
    void loadScene(const QString& name);

private:
    QTemporaryDir m_prefsDir;
    engine::Engine m_engine;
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

// Collects every log line while it lives.
class LogCatcher {
public:
    LogCatcher();
    ~LogCatcher();
    bool contains(const QString& fragment) const;

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message);
    mutable std::mutex m_lock;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace net::uitest
