#include "engine/sound_backend.h"

#include "engine/sound_music.h"
#include "engine/sound_thread.h"
#include "engine/sound_voices.h"

#include <optional>

namespace engine {

// What the sound thread holds; each part is made there on its first use.
struct SoundWorker {
    SoundReport report;
    SoundMusic::Ended ended;
    std::optional<SoundVoices> voices;
    std::optional<SoundMusic> music;

    SoundVoices& effects()
    {
        if (!voices)
            voices.emplace(report);
        return *voices;
    }
    SoundMusic& tune()
    {
        if (!music)
            music.emplace(report, ended);
        return *music;
    }
};

SoundBackend::SoundBackend(SoundReport report) : m_thread(std::make_unique<SoundThread>())
{
    const SoundThread::Reply reply = m_thread->reply();
    m_worker = new SoundWorker{
        .report = [reply, report = std::move(report)](const QString& name, const QString& problem) {
            reply([report, name, problem] { report(name, problem); });
        },
        .ended = [reply, this](quint64 generation) { reply([this, generation] { musicEnded(generation); }); },
        .voices = {},
        .music = {},
    };
}

SoundBackend::~SoundBackend()
{
    post([](SoundWorker& worker) { delete &worker; });
}

void SoundBackend::post(std::function<void(SoundWorker&)> command)
{
    m_thread->post([worker = m_worker, command = std::move(command)] { command(*worker); });
}

void SoundBackend::runOnSoundThread(std::function<void()> task)
{
    m_thread->post(std::move(task));
}

void SoundBackend::playEffect(const QString& name, const QString& path, double volume)
{
    post([name, path, volume](SoundWorker& w) { w.effects().play(name, path, volume); });
}

void SoundBackend::stopEffects()
{
    post([](SoundWorker& w) {
        if (w.voices)
            w.voices->stopAll();
    });
}

void SoundBackend::startMusic(const QString& name, const QString& path, bool loop, double volume)
{
    const quint64 generation = ++m_musicGeneration;
    post([=](SoundWorker& w) { w.tune().start(name, path, loop, volume, generation); });
}

void SoundBackend::stopMusic()
{
    ++m_musicGeneration;
    post([](SoundWorker& w) {
        if (w.music)
            w.music->stop();
    });
}

void SoundBackend::setMusicVolume(double volume)
{
    post([volume](SoundWorker& w) {
        if (w.music)
            w.music->setVolume(volume);
    });
}

void SoundBackend::musicEnded(quint64 generation)
{
    if (generation == m_musicGeneration && onMusicEnded)
        onMusicEnded();
}

} // namespace engine
