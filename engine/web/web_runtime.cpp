/*
 * Checks whether the browser can run in this process and prepares its environment variable. The
 * checks change nothing, while the flags are written to the environment and so also reach child
 * processes.
 */
#include "engine/web/web_runtime.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QThread>
#include <unistd.h>

namespace engine::webruntime {

namespace {

constexpr const char* kFlagsVariable = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr const char* kHelperVariable = "QTWEBENGINEPROCESS_PATH";
constexpr const char* kHelperName = "QtWebEngineProcess";

bool isExecutable(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// The browser runs its pages in a helper program, looked for where the browser itself looks.
bool helperFound()
{
    const QString configured = qEnvironmentVariable(kHelperVariable);
    // A configured path settles the answer: if it is not an executable file, the usual places are
    // not tried.
    if (!configured.isEmpty())
        return isExecutable(configured);
    const QString name = QString::fromLatin1(kHelperName);
    return isExecutable(QCoreApplication::applicationDirPath() + u'/' + name)
           || isExecutable(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + u'/' + name);
}

} // namespace

QString whyCannotStart()
{
    // This test also catches a missing application object, so the thread test below can use
    // instance() without a null check.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return QStringLiteral("no widget application");
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return QStringLiteral("not on the main thread");
    if (!helperFound())
        return QStringLiteral("the browser's helper program is not installed");
    return {};
}

void prepareFlags()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    // The effective user counts, so a program started by another user but running with root's
    // rights is included.
    if (geteuid() == 0)
        qputenv(kFlagsVariable, flagsWithNoSandbox(qgetenv(kFlagsVariable)));
}

QByteArray flagsWithNoSandbox(const QByteArray& flags)
{
    // Compares whole words, so a longer flag that merely begins with the same text does not count.
    // "--a" becomes "--a --no-sandbox", blank flags become the flag alone, and flags that already
    // hold it come back unchanged.
    if (flags.simplified().split(' ').contains("--no-sandbox"))
        return flags;
    return flags.trimmed().isEmpty() ? QByteArray("--no-sandbox") : flags.trimmed() + " --no-sandbox";
}

} // namespace engine::webruntime
