/*
 * Keeps what was asked of effects and music and passes it to a backend made only when something is
 * to be heard. Names are resolved to files first, so a missing clip is reported without starting
 * the backend. A tune chosen while muted stays recorded for a later start. Missing clips and
 * backend problems go through the same log filter.
 */
#include "engine/sound.h"

#include "engine/log.h"
#include "engine/sound_backend.h"

#include <QCoreApplication>
#include <QDebug>

namespace engine {

namespace {

constexpr int kMaxWarnedNames = 256;

double unitRange(double v)
{
    return v >= 0 ? (v <= 1 ? v : 1.0) : 0.0; // NaN lands on 0
}

bool audioSwitchedOff()
{
    // Unset, empty and "0" leave audio on; any other value turns it off.
    const QByteArray value = qgetenv("PORTAL_NO_AUDIO");
    return !value.isEmpty() && value != "0";
}

Sound* g_instance = nullptr;

} // namespace

Sound::Sound() : m_backendAllowed(!audioSwitchedOff()) {}

Sound::~Sound() = default;

Sound& Sound::instance()
{
    if (!g_instance) {
        g_instance = new Sound;
        // Torn down while QCoreApplication still lives: Qt Multimedia must not outlive it.
        qAddPostRoutine([] {
            delete g_instance;
            g_instance = nullptr;
        });
    }
    return *g_instance;
}

SoundBackend* Sound::backend()
{
    // Stays null while audio is switched off or no application object exists; in the second case a
    // later call tries again.
    if (!m_backend && m_backendAllowed && QCoreApplication::instance()) {
        m_backend = std::make_unique<SoundBackend>(
            [this](const QString& name, const QString& problem) { warnOnce(name, problem); });
        // A tune that ran out is forgotten, so asking for it again starts it instead of counting
        // as already chosen.
        m_backend->onMusicEnded = [this] {
            m_music.clear();
            m_musicPath.clear();
        };
    }
    return m_backend.get();
}

void Sound::warnOnce(const QString& name, const QString& problem)
{
    // The set stops growing at 257 names: the 257th brings the closing notice, later ones nothing.
    if (m_warned.contains(name) || m_warned.size() > kMaxWarnedNames)
        return;
    m_warned.insert(name);
    if (problem == QLatin1String(kNoSoundOutput))
        qCInfo(lcEngine) << "engine: sound:" << kNoSoundOutput;
    else if (m_warned.size() > kMaxWarnedNames)
        qCWarning(lcEngine) << "engine: sound: too many failing clips, no more are logged";
    else
        qCWarning(lcEngine) << "engine: sound" << name.left(64) << qPrintable(problem);
}

bool Sound::play(const QString& name, double volume)
{
    if (m_effectsMuted)
        return false;
    const QString path = m_clips.resolve(name);
    if (path.isEmpty()) {
        warnOnce(name, "has no clip");
        return false;
    }
    m_lastPlayed = name;
    ++m_playCount;
    // The two volumes multiply: 0.5 under a master volume of 0.5 plays at 0.25.
    if (SoundBackend* b = backend())
        b->playEffect(name, path, unitRange(volume) * m_volume);
    return true;
}

bool Sound::playMusic(const QString& name, bool loop)
{
    if (name == m_music && loop == m_musicLoops && !m_music.isEmpty())
        return true;
    const QString path = m_clips.resolve(name);
    stopMusic();
    if (path.isEmpty()) {
        if (!name.isEmpty())
            warnOnce(name, "has no clip");
        return false;
    }
    m_music = name;
    m_musicPath = path;
    m_musicLoops = loop;
    // While muted the tune is only recorded; setMusicMuted(false) starts it.
    if (!m_musicMuted)
        startMusicBackend();
    return true;
}

void Sound::stopMusic()
{
    m_music.clear();
    m_musicPath.clear();
    // Uses the member, not backend(), so that stopping does not create a backend.
    if (m_backend)
        m_backend->stopMusic();
}

void Sound::startMusicBackend()
{
    if (SoundBackend* b = backend())
        b->startMusic(m_music, m_musicPath, m_musicLoops, m_volume);
}

void Sound::setEffectsMuted(bool muted)
{
    m_effectsMuted = muted;
    if (muted && m_backend)
        m_backend->stopEffects();
}

void Sound::setMusicMuted(bool muted)
{
    if (muted == m_musicMuted)
        return;
    m_musicMuted = muted;
    if (muted) {
        if (m_backend)
            m_backend->stopMusic();
    } else if (!m_music.isEmpty()) {
        startMusicBackend();
    }
}

void Sound::setVolume(double volume)
{
    m_volume = unitRange(volume);
    if (m_backend)
        m_backend->setMusicVolume(m_volume);
}

} // namespace engine
