#include "tests/support/log_catcher.h"

#include <QLoggingCategory>
#include <atomic>
#include <mutex>

namespace testsupport {

namespace {

std::atomic<LogCatcher*> g_catcher{nullptr};
// Held while a message goes to the catcher: a thread's message must not reach a catcher its
// test has just ended.
std::mutex g_catching;
QtMessageHandler g_previous = nullptr;

void catchMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        std::lock_guard lock(g_catching);
        if (LogCatcher* c = g_catcher.load())
            c->add(message);
    }
    // The traffic log is loud; only warnings and worse go on to the console.
    if (g_previous && type != QtDebugMsg && type != QtInfoMsg)
        g_previous(type, context, message);
}

} // namespace

LogCatcher::LogCatcher()
{
    QLoggingCategory::setFilterRules(QStringLiteral("portal.net.traffic.debug=true"));
    g_catcher = this;
    g_previous = qInstallMessageHandler(catchMessage);
}

LogCatcher::~LogCatcher()
{
    qInstallMessageHandler(g_previous);
    std::lock_guard lock(g_catching);
    g_catcher = nullptr;
}

void LogCatcher::add(const QString& line)
{
    std::lock_guard lock(m_lock);
    m_lines.append(line);
}

int LogCatcher::count(const QString& fragment) const
{
    std::lock_guard lock(m_lock);
    int n = 0;
    for (const QString& line : m_lines)
        n += line.contains(fragment) ? 1 : 0;
    return n;
}

std::string LogCatcher::text() const
{
    std::lock_guard lock(m_lock);
    return m_lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace testsupport
