#include "engine/sound_backend.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

namespace engine {

SoundBackend::SoundBackend(Report report) : m_report(std::move(report)) {}

SoundBackend::~SoundBackend()
{
    // No late status signal may reach a half torn-down backend.
    for (auto& [name, pool] : m_pools)
        for (auto& voice : pool.voices)
            voice->disconnect();
    if (m_player)
        m_player->disconnect();
}

QSoundEffect* SoundBackend::voiceFor(const QString& name, const QString& path)
{
    Pool& pool = m_pools[name];
    const QUrl source = QUrl::fromLocalFile(path);
    for (auto& voice : pool.voices)
        if (!voice->isPlaying() && voice->source() == source)
            return voice.get();
    if (pool.voices.size() < kVoicesPerClip) {
        auto voice = std::make_unique<QSoundEffect>();
        QSoundEffect* raw = voice.get();
        QObject::connect(raw, &QSoundEffect::statusChanged, raw, [this, raw, name] {
            if (raw->status() == QSoundEffect::Error)
                m_report(name, "could not be loaded or played");
        });
        raw->setSource(source);
        pool.voices.push_back(std::move(voice));
        return raw;
    }
    // Every voice is busy: cut the oldest.
    QSoundEffect* voice = pool.voices[pool.next].get();
    pool.next = (pool.next + 1) % pool.voices.size();
    voice->stop();
    if (voice->source() != source)
        voice->setSource(source);
    return voice;
}

void SoundBackend::playEffect(const QString& name, const QString& path, double volume)
{
    QSoundEffect* voice = voiceFor(name, path);
    voice->setVolume(float(volume));
    voice->play(); // while the clip still loads, Qt queues the play
}

void SoundBackend::stopEffects()
{
    for (auto& [name, pool] : m_pools)
        for (auto& voice : pool.voices)
            voice->stop();
}

void SoundBackend::createPlayer()
{
    m_output = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_output.get());
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, m_player.get(),
                     [this](QMediaPlayer::Error, const QString& text) { m_report(m_musicName, text); });
    QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, m_player.get(),
                     [this](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia && m_player->loops() != QMediaPlayer::Infinite &&
                             onMusicEnded)
                             onMusicEnded();
                     });
}

void SoundBackend::startMusic(const QString& name, const QString& path, bool loop, double volume)
{
    if (!m_player)
        createPlayer();
    m_musicName = name;
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->setLoops(loop ? QMediaPlayer::Infinite : 1);
    m_output->setVolume(float(volume));
    m_player->play();
}

void SoundBackend::stopMusic()
{
    if (m_player)
        m_player->stop();
}

void SoundBackend::setMusicVolume(double volume)
{
    if (m_output)
        m_output->setVolume(float(volume));
}

} // namespace engine
