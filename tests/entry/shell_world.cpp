/*
 * Builds the shell's test world and the helpers that observe it. The constructor swaps
 * process-wide services and preferences for recording and temporary ones, registers the scenes and
 * loads "Main", which creates the shell; the destructor puts the shared state back. Tests then
 * move time by stepping the engine and read the result through shownDialogs(), shellCount() or a
 * LogCatcher.
 */
#include "tests/entry/shell_world.h"

#include "tests/support/engine_steps.h"
#include "core/net/server_connection.h"
#include "core/services/app_state.h"
#include "engine/preferences.h"
#include "engine/widgets/text.h"
#include "entry/screen_orientation.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <atomic>
#include <stdexcept>

namespace entry::test {

namespace {
// Runs at both ends of a world's life, because this state belongs to the process and would
// otherwise pass from one test to the next.
void resetState()
{
    services::AppState& state = services::AppState::instance();
    state.resetAppState();
    // A reset keeps these; each world starts without them.
    state.pendingNotEnoughChip.clear();
    state.currentGameKey.clear();
    state.verifiedPhone.clear();
    state.activationRequested = false;
    screen::setOrientation(ScreenOrientation::LandscapeLeft);
}
} // namespace

ShellWorld::ShellWorld(Start start)
{
    engine::Preferences::useFile(m_prefsDir.filePath(QStringLiteral("prefs.ini")));
    auto push = std::make_unique<platform::RecordingPushService>();
    // The raw pointer is kept before the move gives ownership to the services, so push() is usable
    // only while they hold this object.
    m_push = push.get();
    platform::services().setPush(std::move(push));
    auto opener = std::make_unique<platform::RecordingAddressOpener>();
    m_opener = opener.get();
    platform::services().setAddressOpener(std::move(opener));
    resetState();
    m_engine.scenes().registerScene(QStringLiteral("Main"), [](engine::Node& root) {
        root.createChild(QStringLiteral("Main"));
        LoadingControl::create(root);
    });
    for (const char* name : {"Lobby", "TableList"})
        m_engine.scenes().registerScene(QString::fromLatin1(name), [name](engine::Node& root) {
            root.createChild(QString::fromLatin1(name));
        });
    // Needs the scenes, services and preferences above in place. The frame inside loadScene()
    // builds the shell, and runStart() steps the one in which it starts.
    loadScene(QStringLiteral("Main"));
    if (start == Start::Now)
        runStart();
}

ShellWorld::~ShellWorld()
{
    net::ServerConnection::Reset();
    resetState();
    platform::services().restoreDefaults();
    engine::Preferences::useFile(QString());
}

LoadingControl& ShellWorld::shell()
{
    LoadingControl* shell = LoadingControl::instance();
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
    m_engine.step(1.0 / 60);
}

// Looks only at the direct children of the root, where a shell that is being destroyed may still
// be listed.
int ShellWorld::shellCount()
{
    int shells = 0;
    for (const auto& child : m_engine.root().children())
        if (!child->isDestroying() && child->getComponent<LoadingControl>())
            ++shells;
    return shells;
}

QList<Shown> shownDialogs(const LoadingControl& shell)
{
    const ShellLayout& l = shell.layout();
    QList<Shown> out;
    // The order of the calls below is the order of the result, and tests compare whole lists. A
    // panel without a text widget, such as the spinner, gets an empty text.
    auto add = [&out](const char* dialog, const engine::Node* panel, const engine::Text* text) {
        if (panel->activeSelf())
            out.append({QString::fromLatin1(dialog), text ? text->text() : QString()});
    };
    add("error", l.errorPanel, l.errorText);
    add("error2", l.errorPanel2, l.errorText2);
    add("checkVer", l.checkVerPanel, l.checkVerText);
    add("checkVer2", l.checkVerPanel2, l.checkVerText2);
    add("confirm", l.confirmDialog, l.confirmText);
    add("question", l.questionDialog, l.questionText);
    add("processing", l.processing, nullptr);
    add("disconnect", l.disconnectPanel, l.disconnectText);
    return out;
}

namespace {
// Qt takes a plain function as its message handler, so the current catcher is found through this
// pointer. It holds one catcher at a time.
std::atomic<LogCatcher*> g_catcher{nullptr};
}

LogCatcher::LogCatcher()
{
    QLoggingCategory::setFilterRules(QStringLiteral("portal.net.traffic.debug=true"));
    // Set before the handler is installed, so that the first message already finds its catcher.
    g_catcher = this;
    m_previous = qInstallMessageHandler(&LogCatcher::collect);
}

LogCatcher::~LogCatcher()
{
    qInstallMessageHandler(m_previous);
    g_catcher = nullptr;
}

void LogCatcher::collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (LogCatcher* c = g_catcher.load()) {
        // Messages can come from any thread, so the list is locked here and in count(). They are
        // not passed on to the previous handler.
        std::lock_guard lock(c->m_lock);
        c->m_lines.append(message);
    }
}

int LogCatcher::count(const QString& fragment) const
{
    std::lock_guard lock(m_lock);
    int n = 0;
    for (const QString& line : m_lines)
        n += line.contains(fragment) ? 1 : 0;
    return n;
}

} // namespace entry::test
