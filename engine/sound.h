#pragma once

#include "engine/sound_clips.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

namespace engine {

class SoundBackend;

// Short sounds and background music by clip name (`<name>.wav` in the search folders).
// Everything that can go wrong (a missing clip, no audio device, a backend failure) stays
// silent: it is logged once per clip name and the game goes on. The state below is what was
// asked for, whether or not a speaker exists; PORTAL_NO_AUDIO=1 keeps the Qt backend off
// entirely while still tracking it. The backend starts on the first sound actually played,
// on a thread of its own: nothing here waits on it but the teardown, and that only for a
// bounded time. Main thread only.
class Sound {
public:
    Sound();
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // The application's one instance, made on first use and torn down with the application.
    static Sound& instance();

    SoundClips& clips() { return m_clips; }
    void addSearchPath(const QString& folder) { m_clips.addSearchPath(folder); }

    // Plays a short clip over whatever else plays; false when muted or the clip is missing.
    bool play(const QString& name, double volume = 1.0);
    QString lastPlayed() const { return m_lastPlayed; }
    int playCount() const { return m_playCount; }

    // Switches the background music. A missing clip stops the music and leaves none chosen;
    // asking again for the tune already chosen leaves it running.
    bool playMusic(const QString& name, bool loop = true);
    void stopMusic();
    QString currentMusic() const { return m_music; }
    bool musicLoops() const { return m_musicLoops; }
    // A tune is chosen and music is not muted.
    bool isMusicPlaying() const { return !m_music.isEmpty() && !m_musicMuted; }

    // Muting effects cuts the ones playing; muting music stops it, unmuting starts the chosen
    // tune again from the beginning.
    void setEffectsMuted(bool muted);
    bool effectsMuted() const { return m_effectsMuted; }
    void setMusicMuted(bool muted);
    bool musicMuted() const { return m_musicMuted; }

    // Master volume 0..1; it scales every effect's own volume and the music.
    void setVolume(double volume);
    double volume() const { return m_volume; }

    bool backendStarted() const { return m_backend != nullptr; }
    bool backendAllowed() const { return m_backendAllowed; }

private:
    SoundBackend* backend();
    void startMusicBackend();
    void warnOnce(const QString& name, const QString& problem);

    SoundClips m_clips;
    QSet<QString> m_warned;
    QString m_lastPlayed;
    int m_playCount = 0;
    QString m_music;
    QString m_musicPath;
    bool m_musicLoops = true;
    bool m_effectsMuted = false;
    bool m_musicMuted = false;
    double m_volume = 1.0;
    bool m_backendAllowed = true;
    std::unique_ptr<SoundBackend> m_backend; // last: dies first, while its report target lives
};

} // namespace engine
