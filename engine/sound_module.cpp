#include "engine/sound_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <mutex>

namespace engine::soundmodule {

namespace {

constexpr const char* kFileName = "libportal_audio.so";

struct State {
    std::mutex lock;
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

QStringList candidates(const QString& explicitPath)
{
    if (!explicitPath.isEmpty())
        return {explicitPath};
    const QString name = QString::fromLatin1(kFileName);
    QStringList paths;
    if (QCoreApplication::instance())
        paths << QDir(QCoreApplication::applicationDirPath()).filePath(name);
#ifdef PORTAL_AUDIO_MODULE_DIR
    paths << QDir(QStringLiteral(PORTAL_AUDIO_MODULE_DIR)).filePath(name);
#endif
    return paths;
}

Factory* load(const QString& explicitPath, QString* error)
{
    const QStringList paths = candidates(explicitPath);
    for (const QString& path : paths) {
        if (!QFileInfo(path).isFile())
            continue;
        // Destroying a QLibrary leaves its library loaded, as the devices made by it need.
        QLibrary library(path);
        if (!library.load()) {
            *error = QStringLiteral("cannot load %1: %2").arg(path, library.errorString());
            return nullptr;
        }
        auto entry = reinterpret_cast<EntryPoint>(library.resolve(kEntryName));
        Factory* made = entry ? entry(kInterfaceVersion) : nullptr;
        if (!made)
            *error = QStringLiteral("%1 is not an audio module of this program").arg(path);
        return made;
    }
    *error = QStringLiteral("the audio module is not installed (looked for %1)").arg(paths.join(QStringLiteral(", ")));
    return nullptr;
}

} // namespace

Factory* factory(QString* error)
{
    State& s = state();
    const std::lock_guard lock(s.lock);
    if (!s.tried) {
        s.tried = true;
        s.factory = load(s.explicitPath, &s.error);
    }
    if (!s.factory && error)
        *error = s.error;
    return s.factory;
}

void useModuleFile(const QString& path)
{
    State& s = state();
    const std::lock_guard lock(s.lock);
    s.explicitPath = path;
    s.tried = false;
    s.factory = nullptr;
    s.error.clear();
}

} // namespace engine::soundmodule
