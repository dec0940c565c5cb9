/*
 * Finds a library on disk, loads it and keeps the factory its entry point returns. load() holds
 * the lock for the whole attempt, so concurrent first callers wait and share one result; the entry
 * point runs under it too and must not call back into the same ProgramModule. A failure is
 * remembered like a success, until useFile() resets the state.
 */
#include "engine/program_module.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace engine {

void* ProgramModule::load(const std::function<void*(QFunctionPointer)>& callEntry, QString* error)
{
    const std::lock_guard lock(m_lock);
    if (!m_tried) {
        m_tried = true;
        m_factory = tryLoad(callEntry);
    }
    if (!m_factory && error)
        *error = m_error;
    return m_factory;
}

void* ProgramModule::tryLoad(const std::function<void*(QFunctionPointer)>& callEntry)
{
    const QString name = QString::fromLatin1(m_facts.fileName);
    QStringList paths;
    if (!m_explicitPath.isEmpty()) {
        paths << m_explicitPath;
    } else {
        if (QCoreApplication::instance())
            paths << QDir(QCoreApplication::applicationDirPath()).filePath(name);
        if (m_facts.buildFolder)
            paths << QDir(QString::fromUtf8(m_facts.buildFolder)).filePath(name);
    }
    const QString kind = QString::fromLatin1(m_facts.kind);
    // The first path that is a file decides: if it cannot be loaded or gives no factory, later
    // paths are not tried.
    for (const QString& path : paths) {
        if (!QFileInfo(path).isFile())
            continue;
        // Destroying a QLibrary leaves its library loaded, as what its factory made needs.
        QLibrary library(path);
        if (!library.load()) {
            m_error = QStringLiteral("cannot load %1: %2").arg(path, library.errorString());
            return nullptr;
        }
        const QFunctionPointer entry = library.resolve(m_facts.entryName);
        void* made = entry ? callEntry(entry) : nullptr;
        // Covers both a missing entry point and one that returned null; kind "audio" reads "is not
        // an audio module".
        if (!made)
            m_error = QStringLiteral("%1 is not %2 %3 module of this program")
                          .arg(path, QString::fromLatin1(QByteArray("aeiou").contains(m_facts.kind[0]) ? "an" : "a"), kind);
        return made;
    }
    m_error = QStringLiteral("the %1 module is not installed (looked for %2)").arg(kind, paths.join(QStringLiteral(", ")));
    return nullptr;
}

void ProgramModule::useFile(const QString& path)
{
    const std::lock_guard lock(m_lock);
    m_explicitPath = path;
    m_tried = false;
    m_factory = nullptr;
    m_error.clear();
}

} // namespace engine
