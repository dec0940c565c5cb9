/*
 * Builds the world that the shell tests run in and reads back what the shell shows. The
 * constructor replaces process-wide services and state before it loads the scene that creates the
 * shell; the destructor puts them back. Tests then drive time by stepping the engine and compare
 * the open dialogs as a list. A separate catcher takes over Qt's message handler for its lifetime,
 * so that tests can search the log.
 */
#include "tests/core/net/ui_world.h"

#include "tests/support/engine_steps.h"
#include "core/net/server_connection.h"
#include "core/services/app_state.h"
#include "engine/preferences.h"
#include "engine/widgets/text.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace net::uitest {

ShellWorld::ShellWorld()
{
    // Comes first, so that whatever reads a setting from here on sees the temporary file.
    engine::Preferences::useFile(m_prefsDir.filePath(QStringLiteral("prefs.ini")));
    auto opener = std::make_unique<platform::RecordingAddressOpener>();
    // The plain pointer is kept for the tests to query, as ownership moves to the platform
    // services in the next step.
    m_opener = opener.get();
    platform::services().setAddressOpener(std::move(opener));
    services::AppState::instance().resetAppState();
    // A reset keeps the pending messages; each world starts without one.
    services::AppState::instance().pendingNotEnoughChip.clear();
    // Only "Main" creates the shell. The other two scenes hold a single node with the scene's
    // name, enough for rules that depend on the current scene.
    m_engine.scenes().registerScene(QStringLiteral("Main"), [](engine::Node& root) {
        root.createChild(QStringLiteral("Main"));
        entry::LoadingControl::create(root);
    });
    for (const char* name : {"Lobby", "TableList"})
        m_engine.scenes().registerScene(QString::fromLatin1(name), [name](engine::Node& root) {
            root.createChild(QString::fromLatin1(name));
        });
    loadScene(QStringLiteral("Main"));
    m_engine.step(1.0 / 60); // the shell's start
}

// The connection goes first, while the engine and shell still exist: members are destroyed only
// after this body has run.
ShellWorld::~ShellWorld()
{
    ServerConnection::Reset();
    services::AppState::instance().resetAppState();
    services::AppState::instance().pendingNotEnoughChip.clear();
    platform::services().restoreDefaults();
    engine::Preferences::useFile(QString());
}

// Looks the shell up at each call, so a test that destroyed it gets an exception and not a
// dangling reference.
entry::LoadingControl& ShellWorld::shell()
{
    entry::LoadingControl* shell = entry::LoadingControl::instance();
    if (!shell)
        throw std::logic_error("no shell");
    return *shell;
}

void ShellWorld::step(double seconds, double frame)
{
    testsupport::stepFor(m_engine, seconds, frame);
}

bool ShellWorld::stepUntil(const std::function<bool()>& done, int timeoutMs)
{
    return testsupport::stepUntil(m_engine, done, timeoutMs);
}

void ShellWorld::loadScene(const QString& name)
{
    m_engine.scenes().load(name);
    // One frame follows the load, so the new scene has been stepped once when the caller goes on.
    m_engine.step(1.0 / 60);
}

// The order of the calls below is the order of the result, and tests compare whole lists, so
// moving one can break expectations with several dialogs.
QList<Shown> shownDialogs(const entry::LoadingControl& shell)
{
    const entry::ShellLayout& l = shell.layout();
    QList<Shown> out;
    auto add = [&out](const char* dialog, const engine::Node* panel, const engine::Text* text) {
        // activeSelf is the panel's own switch. A panel without a text widget is still listed,
        // with an empty text.
        if (panel->activeSelf())
            out.append({QString::fromLatin1(dialog), text ? text->text() : QString()});
    };
    add("error", l.errorPanel, l.errorText);
    add("error2", l.errorPanel2, l.errorText2);
    add("checkVer", l.checkVerPanel, l.checkVerText);
    add("checkVer2", l.checkVerPanel2, l.checkVerText2);
    // Not a dialog yet: the message the table list shows when it next starts.
    const QString& pending = services::AppState::instance().pendingNotEnoughChip;
    // An empty message means none is pending, so it adds no entry.
    if (!pending.isEmpty())
        out.append({QStringLiteral("notEnoughChip"), pending});
    add("confirm", l.confirmDialog, l.confirmText);
    add("question", l.questionDialog, l.questionText);
    add("disconnect", l.disconnectPanel, l.disconnectText);
    return out;
}

namespace {
// Qt's message handler is a plain function pointer that can't carry an object, so the current
// catcher is found through this. Only one can be active at a time.
LogCatcher* g_catcher = nullptr;
}

LogCatcher::LogCatcher()
{
    // Set before the handler is installed, so that the first message already has somewhere to go.
    g_catcher = this;
    m_previous = qInstallMessageHandler(&LogCatcher::collect);
}

LogCatcher::~LogCatcher()
{
    // The reverse of the constructor's order: the old handler is back before the pointer is
    // cleared.
    qInstallMessageHandler(m_previous);
    g_catcher = nullptr;
}

void LogCatcher::collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (LogCatcher* c = g_catcher) {
        // Messages may come from any thread that logs, hence the lock. They are only stored and
        // not passed on to the previous handler.
        std::lock_guard lock(c->m_lock);
        c->m_lines.append(message);
    }
}

// Looks within one message at a time; a fragment spread over two messages is not found.
bool LogCatcher::contains(const QString& fragment) const
{
    std::lock_guard lock(m_lock);
    for (const QString& line : m_lines)
        if (line.contains(fragment))
            return true;
    return false;
}

} // namespace net::uitest
