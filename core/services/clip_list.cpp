/*
 * Keeps the valid names of a sound source in their given order, duplicates included, and answers a
 * failed lookup with the empty name.
 */
#include "core/services/clip_list.h"

#include "core/services/services_log.h"
#include "engine/sound_clips.h"

#include <QDebug>

namespace services {

void ClipList::setNames(const QStringList& names)
{
    m_names.clear();
    for (const QString& name : names) {
        // A refused name takes no position: if the second of three is refused, the third is at(1).
        if (engine::SoundClips::isValidName(name))
            m_names.append(name);
        else
            qCWarning(lcServices) << "services: sound: not a clip name:" << name.left(64);
    }
}

QString ClipList::byName(const QString& name) const
{
    return m_names.contains(name) ? name : QString();
}

QString ClipList::at(int position) const
{
    return hasPosition(position) ? m_names.at(position) : QString();
}

} // namespace services
