/*
 * Turns a clip name into the path of a WAV file. resolve() tries the search folders in the order
 * they were added, then, for a placeholder name, has a beep written into the cache folder. Its
 * answers are remembered, and a new search folder, a cache folder change or a new placeholder list
 * forgets them all, so the next lookup goes back to the disk.
 */
#include "engine/sound_clips.h"

#include "engine/log.h"
#include "engine/sound_synth.h"
#include "engine/wav_check.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace engine {

namespace {

constexpr int kMaxNameLength = 128;
constexpr int kMaxRemembered = 512;

// The short sounds the client asks for by name; music is left out on purpose, a looping beep
// is worse than silence.
const QStringList& defaultPlaceholders()
{
    static const QStringList names{"button_click", "spin",     "set_turn",        "card_drop", "card_start",
                                   "bet",          "door_close", "join_table",    "lost",      "congratulations",
                                   "sl7_click",    "win_1",    "win_2",           "win_3"};
    return names;
}

} // namespace

SoundClips::SoundClips()
{
    setPlaceholderNames(defaultPlaceholders());
}

void SoundClips::addSearchPath(const QString& folder)
{
    if (folder.isEmpty())
        return;
    // Cleaning first makes "a//b/" and "a/b" one entry: a folder given twice keeps its first place
    // in the search order, and the remembered lookups stay.
    const QString clean = QDir::cleanPath(folder);
    if (m_searchPaths.contains(clean))
        return;
    m_searchPaths.append(clean);
    m_resolved.clear();
}

void SoundClips::setCacheFolder(const QString& folder)
{
    m_cacheFolder = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
    m_resolved.clear();
}

QString SoundClips::cacheFolder() const
{
    if (!m_cacheFolder.isEmpty())
        return m_cacheFolder;
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/sounds";
}

void SoundClips::setPlaceholderNames(const QStringList& names)
{
    m_placeholders.clear();
    for (const QString& name : names)
        if (isValidName(name))
            m_placeholders.insert(name);
    m_resolved.clear();
}

QStringList SoundClips::placeholderNames() const
{
    QStringList names(m_placeholders.begin(), m_placeholders.end());
    names.sort();
    return names;
}

bool SoundClips::isValidName(const QString& name)
{
    if (name.isEmpty() || name.size() > kMaxNameLength || name == "." || name == "..")
        return false;
    // Dots inside a name are fine here: "win..1" passes, while the whole names "." and ".." were
    // turned away above.
    for (QChar c : name)
        if (c == '/' || c == '\\' || c == ':' || c.unicode() < 0x20)
            return false;
    return true;
}

QString SoundClips::resolve(const QString& name)
{
    if (!isValidName(name))
        return {};
    if (auto it = m_resolved.constFind(name); it != m_resolved.constEnd())
        return *it;
    // A full table is emptied whole: the 513th name drops the 512 before it, and those are looked
    // up afresh when next asked for.
    if (m_resolved.size() >= kMaxRemembered)
        m_resolved.clear();
    QString path = find(name);
    if (path.isEmpty() && m_placeholders.contains(name))
        path = synthesise(name);
    // An empty path is remembered too, so a missing clip costs one search, not one per request; a
    // file put into a folder later goes unseen until the table is cleared.
    m_resolved.insert(name, path);
    return path;
}

QString SoundClips::find(const QString& name) const
{
    for (const QString& folder : m_searchPaths) {
        const QString path = folder + '/' + name + ".wav";
        if (!QFileInfo(path).isFile())
            continue;
        // A broken file does not end the search: a later folder, or the placeholder beep, can
        // still supply the clip.
        if (isCompleteWav(path))
            return path;
        qCWarning(lcEngine) << "engine: ignoring a cut or unknown WAV file" << path;
    }
    return {};
}

QString SoundClips::synthesise(const QString& name) const
{
    // Made before the cache is checked, since its length is what the cached file is compared with:
    // a 120 ms tone is 2646 samples, so 44 + 5292 = 5336 bytes.
    const QByteArray wav = synthesizeWav(toneForName(name));
    const QString folder = cacheFolder();
    const QString path = folder + '/' + name + ".wav";
    // A file of the right size is an earlier run's; anything else (a cut write) is redone.
    if (QFileInfo(path).isFile() && QFileInfo(path).size() == wav.size())
        return path;
    if (!QDir().mkpath(folder)) {
        qCWarning(lcEngine) << "engine: cannot create the sound cache" << folder;
        return {};
    }
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
    // leaves no half beep under this path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size() || !file.commit()) {
        qCWarning(lcEngine) << "engine: cannot write the placeholder clip" << path;
        return {};
    }
    return path;
}

} // namespace engine
