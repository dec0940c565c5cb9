#include "core/services/sound_manager.h"

#include "core/services/services_log.h"
#include "engine/widgets/button.h"

#include "core/services/default_clips.h"

#include "engine/sound.h"

#include <QDebug>

namespace services {

SoundManager& SoundManager::instance()
{
    static SoundManager service;
    return service;
}

SoundManager::SoundManager()
{
    // The index is cast straight to a source, so the enum's values must run from 0 without gaps
    // and kSoundSourceCount must match them.
    for (int i = 0; i < kSoundSourceCount; ++i)
        m_lists[i].setNames(defaultClips(SoundSource(i)));
}

void SoundManager::playButtonClicks()
{
    engine::Button::setClickSoundPlayer([](const QString& clip) { instance().PlayUISound(clip); });
}

SoundManager::SoundManager(engine::Sound& sound) : SoundManager()
{
    // The layer is borrowed, not owned, so it must outlive this service.
    m_ownSound = &sound;
}

engine::Sound& SoundManager::sound()
{
    // The application's layer is looked up each time: it is made on first use.
    engine::Sound& s = m_ownSound ? *m_ownSound : engine::Sound::instance();
    // m_configured starts null and setClips nulls it again, so names are registered on first use,
    // after a list change and when the layer is a different one.
    if (&s != m_configured)
        registerPlaceholders(s);
    return s;
}

void SoundManager::registerPlaceholders(engine::Sound& sound)
{
    // Our names are joined to those the layer already has, because the call below hands over the
    // whole list; without this, names registered elsewhere would be missing from it.
    QStringList names = sound.clips().placeholderNames() + allClipNames();
    names.removeDuplicates();
    sound.clips().setPlaceholderNames(names);
    m_configured = &sound;
}

QStringList SoundManager::allClipNames() const
{
    QStringList names;
    for (const ClipList& l : m_lists)
        names += l.names();
    names.removeDuplicates();
    return names;
}

void SoundManager::setClips(SoundSource source, const QStringList& names)
{
    m_lists[sourceIndex(source)].setNames(names);
    m_configured = nullptr; // the new names need their stand-ins
}

QString SoundManager::GetGameplayAudioClipByID(int position) const
{
    if (!list(SoundSource::Gameplay).hasPosition(position)) {
        qCWarning(lcServices).noquote() << "Out of list suggestion";
        return {};
    }
    return list(SoundSource::Gameplay).at(position);
}

void SoundManager::playShort(SoundSource source, const QString& clip)
{
    held(source) = clip;
    sound().play(clip);
}

void SoundManager::PlayUISound(const QString& name)
{
    // The source takes the clip (or none) even while sound is off.
    held(SoundSource::UI) = GetSpeechAudioClipFromName(name);
    if (m_enableMusic && !held(SoundSource::UI).isEmpty())
        sound().play(held(SoundSource::UI));
}

// Unlike the overload by name, this leaves the held clip as it was when sound is off or the
// position is outside the list.
void SoundManager::PlayUISound(int position)
{
    if (!m_enableMusic)
        return;
    if (!list(SoundSource::UI).hasPosition(position)) {
        qCWarning(lcServices) << "services: sound: no interface sound at position" << position;
        return;
    }
    playShort(SoundSource::UI, GetSpeechAudioClipByID(position));
}

void SoundManager::PlayEffectSound(const QString& name)
{
    held(SoundSource::Effect) = GetEffectAudioClipFromName(name);
    if (m_enableMusic && !held(SoundSource::Effect).isEmpty())
        sound().play(held(SoundSource::Effect));
}

void SoundManager::PlayGameplaySound(const QString& name)
{
    // Both sources take the result, even an empty one, so a name found only among the effects
    // empties the gameplay source and plays from the effect source. A name in both lists is heard
    // once, as gameplay.
    held(SoundSource::Gameplay) = GetGameplayAudioClipFromName(name);
    held(SoundSource::Effect) = GetEffectAudioClipFromName(name);
    if (!m_enableMusic)
        return;
    if (!held(SoundSource::Gameplay).isEmpty())
        sound().play(held(SoundSource::Gameplay));
    else if (!held(SoundSource::Effect).isEmpty())
        sound().play(held(SoundSource::Effect));
}

void SoundManager::playSuggestion(int position)
{
    if (!m_enableMusic)
        return;
    const QString clip = GetGameplayAudioClipByID(position);
    if (!clip.isEmpty())
        playShort(SoundSource::Gameplay, clip);
}

void SoundManager::playParralaxEffect(const QString& name)
{
    if (!m_enableMusic)
        return;
    const QString clip = getParralaxAudioClipFromName(name);
    if (!clip.isEmpty())
        playShort(SoundSource::Parallax, clip);
}

void SoundManager::setIsEnableMusic(bool on)
{
    m_enableMusic = on;
    // Cuts the short sounds playing and keeps new ones out; the music goes on either way.
    sound().setEffectsMuted(!on);
}

void SoundManager::setIsEnableBGM(bool on)
{
    m_enableBGM = on;
    sound().setMusicMuted(!on);
    if (!on) {
        // Both flags are cleared, so a pause does not outlast switching the music off: switching
        // it on again starts the held clip whether or not it was paused before.
        m_backgroundPlaying = false;
        m_backgroundPaused = false;
    } else if (!held(SoundSource::Background).isEmpty()) {
        startBackground(); // the master switch is not asked
    }
}

void SoundManager::PlayBackgroundSound(const QString& name)
{
    const QString clip = GetBackgroundAudioClipFromName(name);
    // Asking for the clip already held skips the stop but still reaches the start below.
    if (clip != held(SoundSource::Background)) {
        held(SoundSource::Background) = clip; // a new clip cuts the old tune
        stopBackground();
    }
    // With either switch off the clip is only remembered; setIsEnableBGM can start it later from
    // the held value.
    if (m_enableMusic && m_enableBGM && !clip.isEmpty())
        startBackground();
}

void SoundManager::PauseBackgroundSound(bool pause)
{
    if (!m_enableMusic)
        return;
    // Only playing music can be paused and only paused music resumed, so a repeated call does
    // nothing.
    if (pause && m_backgroundPlaying) {
        sound().stopMusic();
        m_backgroundPlaying = false;
        m_backgroundPaused = true;
    } else if (!pause && m_backgroundPaused) {
        m_backgroundPaused = false;
        if (m_enableBGM && !held(SoundSource::Background).isEmpty())
            startBackground();
    }
}

void SoundManager::startBackground()
{
    engine::Sound& s = sound();
    const QString& clip = held(SoundSource::Background);
    // A stand-in beep plays once; a looping beep would be worse than silence.
    const QString path = s.clips().resolve(clip);
    const bool standIn = !path.isEmpty() && path.startsWith(s.clips().cacheFolder() + '/');
    s.playMusic(clip, !standIn);
    m_backgroundPlaying = true;
    m_backgroundPaused = false;
}

void SoundManager::stopBackground()
{
    sound().stopMusic();
    m_backgroundPlaying = false;
    m_backgroundPaused = false;
}

} // namespace services
