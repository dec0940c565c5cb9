#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace engine {

// Finds the file of a clip by name: `<name>.wav` in the first search folder that has it, or
// else, for a known placeholder name, a beep synthesised once into the cache folder.
class SoundClips {
public:
    SoundClips();

    void addSearchPath(const QString& folder);
    QStringList searchPaths() const { return m_searchPaths; }

    // Empty means the application's cache location.
    void setCacheFolder(const QString& folder);
    QString cacheFolder() const;

    void setPlaceholderNames(const QStringList& names);
    QStringList placeholderNames() const;

    // The clip's file, or empty when there is none. Lookups are remembered until the folders
    // or the placeholders change.
    QString resolve(const QString& name);

    // A name is one file name part: no folders, no "..", nothing a caller could escape with.
    static bool isValidName(const QString& name);

private:
    QString find(const QString& name) const;
    QString synthesise(const QString& name) const;

    QStringList m_searchPaths;
    QString m_cacheFolder;
    QSet<QString> m_placeholders;
    QHash<QString, QString> m_resolved;
};

} // namespace engine
