/*
 * Plays clips through a pool of voices kept for each clip name. play() gets a voice from
 * voiceFor(), which reuses an idle one, adds one while the pool has room, or cuts one off. Voices
 * stay in their pool after stopAll(), so a repeated clip need not be loaded again.
 */
#include "engine/sound_voices.h"

#include <QSoundEffect>
#include <QUrl>

namespace engine {

SoundVoices::SoundVoices(SoundReport report) : m_report(std::move(report)) {}

SoundVoices::~SoundVoices()
{
    // No late status signal may reach a half torn-down pool.
    for (auto& [name, pool] : m_pools)
        for (auto& voice : pool.voices)
            voice->disconnect();
}

QSoundEffect* SoundVoices::voiceFor(const QString& name, const QString& path)
{
    Pool& pool = m_pools[name];
    const QUrl source = QUrl::fromLocalFile(path);
    // An idle voice counts only if it already holds this file; one with another source is passed
    // over.
    for (auto& voice : pool.voices)
        if (!voice->isPlaying() && voice->source() == source)
            return voice.get();
    if (pool.voices.size() < kVoicesPerClip) {
        auto voice = std::make_unique<QSoundEffect>();
        QSoundEffect* raw = voice.get();
        // Connected before setSource(), so an error raised while the source is being set is
        // reported too.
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
    // With four voices the index runs 0, 1, 2, 3, 0, so cuts in a row take turns.
    pool.next = (pool.next + 1) % pool.voices.size();
    voice->stop();
    if (voice->source() != source)
        voice->setSource(source);
    return voice;
}

void SoundVoices::play(const QString& name, const QString& path, double volume)
{
    QSoundEffect* voice = voiceFor(name, path);
    voice->setVolume(float(volume));
    voice->play(); // while the clip still loads, Qt queues the play
}

void SoundVoices::stopAll()
{
    for (auto& [name, pool] : m_pools)
        for (auto& voice : pool.voices)
            voice->stop();
}

} // namespace engine
