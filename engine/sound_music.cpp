#include "engine/sound_music.h"

#include <QSoundEffect>
#include <QUrl>

namespace engine {

SoundMusic::SoundMusic(SoundReport report, Ended ended) : m_report(std::move(report)), m_ended(std::move(ended)) {}

SoundMusic::~SoundMusic()
{
    stop();
}

void SoundMusic::start(const QString& name, const QString& path, bool loop, double volume, quint64 generation)
{
    stop();
    m_tune = std::make_unique<QSoundEffect>();
    QSoundEffect* tune = m_tune.get();
    QObject::connect(tune, &QSoundEffect::statusChanged, tune, [this, tune, name] {
        if (tune->status() == QSoundEffect::Error)
            m_report(name, "could not be loaded or played");
    });
    if (!loop) {
        // Only a fall of `playing` after it rose is the tune's end; our own stops cut the
        // connection first.
        auto onPlaying = [this, tune, generation, started = false]() mutable {
            if (tune->isPlaying())
                started = true;
            else if (started && m_ended)
                m_ended(generation);
        };
        QObject::connect(tune, &QSoundEffect::playingChanged, tune, onPlaying);
    }
    tune->setSource(QUrl::fromLocalFile(path));
    tune->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    tune->setVolume(float(volume));
    tune->play(); // while the clip still loads, Qt queues the play
}

void SoundMusic::stop()
{
    if (!m_tune)
        return;
    m_tune->disconnect();
    m_tune->stop();
    m_tune.reset();
}

void SoundMusic::setVolume(double volume)
{
    if (m_tune)
        m_tune->setVolume(float(volume));
}

} // namespace engine
