#pragma once

#include "core/services/clip_list.h"
#include "core/services/sound_source.h"

#include <QString>
#include <QStringList>
#include <array>

namespace engine {
class Sound;
}

namespace services {

// The one sound service: short sounds by clip name or list position, and the background
// music, under two switches. `isEnableMusic` is the master switch: off, it cuts the short
// sounds and plays no new sound, but leaves running music alone. `isEnableBGM` starts and
// stops the music itself, whatever the master switch says. Each source remembers the clip it
// was last given, even when nothing played. Plays through the engine's sound layer, so with
// no audio device (or a clip missing) it is simply silent. Main thread only.
class SoundManager {
public:
    // The application's service, on the application's sound layer.
    // Every button's press plays its click sound through this service (so the switches
    // apply). The shell turns it on at start-up.
    static void playButtonClicks();
    static SoundManager& instance();

    // A service on the application's sound layer, or on one of its own (tests).
    SoundManager();
    explicit SoundManager(engine::Sound& sound);
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    const QStringList& clips(SoundSource source) const { return m_lists[sourceIndex(source)].names(); }
    // Replaces a source's clip list; every listed name gets a stand-in beep until its
    // recording is added.
    void setClips(SoundSource source, const QStringList& names);
    // The clip the source holds now; empty for none.
    QString sourceClip(SoundSource source) const { return m_clips[sourceIndex(source)]; }
    // The music was started and not stopped or paused since.
    bool isBackgroundPlaying() const { return m_backgroundPlaying; }
    bool isBackgroundPaused() const { return m_backgroundPaused; }

    void PlayUISound(const QString& name);
    // A position outside the list is logged and plays nothing.
    void PlayUISound(int position);
    void PlayEffectSound(const QString& name);
    // An unknown (or empty) name leaves the music source empty, which silences it.
    void PlayBackgroundSound(const QString& name);
    // A gameplay clip of that name if there is one, else an effect clip of that name.
    void PlayGameplaySound(const QString& name);
    void playSuggestion(int position);
    void playParralaxEffect(const QString& name);
    // Pauses or resumes the music (resumed from its start); only while the master switch is on.
    void PauseBackgroundSound(bool pause);

    bool isEnableMusic() const { return m_enableMusic; }
    void setIsEnableMusic(bool on);
    bool isEnableBGM() const { return m_enableBGM; }
    void setIsEnableBGM(bool on);

    QString GetSpeechAudioClipFromName(const QString& name) const { return list(SoundSource::UI).byName(name); }
    QString GetEffectAudioClipFromName(const QString& name) const { return list(SoundSource::Effect).byName(name); }
    QString GetGameplayAudioClipFromName(const QString& name) const { return list(SoundSource::Gameplay).byName(name); }
    QString GetBackgroundAudioClipFromName(const QString& name) const { return list(SoundSource::Background).byName(name); }
    QString getParralaxAudioClipFromName(const QString& name) const { return list(SoundSource::Parallax).byName(name); }
    QString GetSpeechAudioClipByID(int position) const { return list(SoundSource::UI).at(position); }
    QString GetGameplayAudioClipByID(int position) const;

    // Every clip name of the five lists, once each.
    QStringList allClipNames() const;

private:
    const ClipList& list(SoundSource source) const { return m_lists[sourceIndex(source)]; }
    QString& held(SoundSource source) { return m_clips[sourceIndex(source)]; }
    engine::Sound& sound();
    void registerPlaceholders(engine::Sound& sound);
    // Puts the clip into a short-sound source and plays it.
    void playShort(SoundSource source, const QString& clip);
    void startBackground();
    void stopBackground();

    engine::Sound* m_ownSound = nullptr;   // null: the application's
    engine::Sound* m_configured = nullptr; // the layer that knows our placeholder names
    std::array<ClipList, kSoundSourceCount> m_lists;
    std::array<QString, kSoundSourceCount> m_clips;
    bool m_enableMusic = true;
    bool m_enableBGM = true;
    bool m_backgroundPlaying = false;
    bool m_backgroundPaused = false;
};

} // namespace services
