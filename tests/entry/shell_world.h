#pragma once

// The world the shell tests run in: an engine with the scenes "Main" (which creates the shell,
// as the application's does), "Lobby" and "TableList", a temporary preference file, and
// recording push service and address opener.
#include "engine/engine.h"
#include "entry/loading_control.h"
#include "platform/recording_address_opener.h"
#include "platform/recording_push_service.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <mutex>
#include <ostream>

namespace entry::test {

class ShellWorld {
public:
    enum class Start { Now, Later };

    // With Start::Later the shell exists but has not started: runStart() steps its first frame.
    explicit ShellWorld(Start start = Start::Now);
    ~ShellWorld();
    ShellWorld(const ShellWorld&) = delete;
    ShellWorld& operator=(const ShellWorld&) = delete;

    engine::Engine& engine() { return m_engine; }
    LoadingControl& shell();
    platform::RecordingPushService& push() { return *m_push; }
    platform::RecordingAddressOpener& opener() { return *m_opener; }

    void runStart() { m_engine.step(1.0 / 60); }
    // Steps frames of `frame` seconds for `seconds`, processing Qt events between them.
    void step(double seconds, double frame = 1.0 / 60);
    // Steps and processes events until `done` holds or the real time is up.
    bool stepUntil(const std::function<bool()>& done, int timeoutMs = 5000);
    // Loads a scene and runs the frame that builds it.
    void loadScene(const QString& name);
    // Every LoadingControl under the root, dying ones left out.
    int shellCount();

private:
    QTemporaryDir m_prefsDir;
    engine::Engine m_engine;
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

// Collects every log line while it lives.
class LogCatcher {
public:
    LogCatcher();
    ~LogCatcher();
    int count(const QString& fragment) const;

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message);
    mutable std::mutex m_lock;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace entry::test
