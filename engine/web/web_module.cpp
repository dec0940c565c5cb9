#include "engine/web/web_module.h"

#include "engine/log.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace engine::webmodule {

namespace {

constexpr const char* kFileName = "libportal_web.so";

struct State {
    QString explicitPath;
    bool tried = false;
    Factory* factory = nullptr;
    QString error;
};

State& state()
{
    static State s;
    return s;
}

QStringList candidates()
{
    const State& s = state();
    if (!s.explicitPath.isEmpty())
        return {s.explicitPath};
    const QString name = QString::fromLatin1(kFileName);
    QStringList paths;
    if (QCoreApplication::instance())
        paths << QDir(QCoreApplication::applicationDirPath()).filePath(name);
#ifdef PORTAL_WEB_MODULE_DIR
    paths << QDir(QStringLiteral(PORTAL_WEB_MODULE_DIR)).filePath(name);
#endif
    return paths;
}

Factory* load(QString* error)
{
    const QStringList paths = candidates();
    for (const QString& path : paths) {
        if (!QFileInfo(path).isFile())
            continue;
        // Destroying a QLibrary leaves its library loaded: pages made by it may live until the
        // process ends.
        QLibrary library(path);
        if (!library.load()) {
            *error = QStringLiteral("cannot load %1: %2").arg(path, library.errorString());
            return nullptr;
        }
        auto entry = reinterpret_cast<EntryPoint>(library.resolve(kEntryName));
        Factory* made = entry ? entry(kInterfaceVersion) : nullptr;
        if (!made) {
            *error = QStringLiteral("%1 is not a web module of this program").arg(path);
            return nullptr;
        }
        return made;
    }
    *error = QStringLiteral("the web module is not installed (looked for %1)").arg(paths.join(QStringLiteral(", ")));
    return nullptr;
}

} // namespace

Factory* factory(QString* error)
{
    State& s = state();
    if (!s.tried) {
        s.tried = true;
        s.factory = load(&s.error);
        if (!s.factory)
            qCWarning(lcEngine) << "web view:" << qPrintable(s.error);
    }
    if (!s.factory && error)
        *error = s.error;
    return s.factory;
}

void useModuleFile(const QString& path)
{
    State& s = state();
    s.explicitPath = path;
    s.tried = false;
    s.factory = nullptr;
    s.error.clear();
}

} // namespace engine::webmodule
