// The audio module's entry: the media library's voices and tune behind the Device interface.
#include "engine/sound_module.h"
#include "engine/sound_music.h"
#include "engine/sound_voices.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QAudioDevice>
#include <QMediaDevices>

#include <optional>

namespace {

using engine::soundmodule::Device;

// Qt's sound service tells on its own, as warnings without a category, that no sound server
// answers; the device says it once itself, so those warnings are held back while it asks.
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

void withoutPlainWarnings(QLoggingCategory* category)
{
    if (g_previousFilter)
        g_previousFilter(category);
    if (qstrcmp(category->categoryName(), "default") == 0)
        category->setEnabled(QtWarningMsg, false);
}

bool anySoundOutput()
{
    g_previousFilter = QLoggingCategory::installFilter(withoutPlainWarnings);
    const bool any = !QMediaDevices::audioOutputs().isEmpty();
    QLoggingCategory::installFilter(g_previousFilter);
    return any;
}

// A machine without a sound output: nothing is played (each sound would only make Qt say again
// that there is no device), a clip that is gone is still told of.
class SilentDevice : public Device {
public:
    explicit SilentDevice(engine::SoundReport report) : m_report(std::move(report))
    {
        m_report(QStringLiteral("audio"), QString::fromLatin1(engine::kNoSoundOutput));
    }
    void playEffect(const QString& name, const QString& path, double) override { check(name, path); }
    void stopEffects() override {}
    void startMusic(const QString& name, const QString& path, bool, double, quint64) override { check(name, path); }
    void stopMusic() override {}
    void setMusicVolume(double) override {}

private:
    void check(const QString& name, const QString& path)
    {
        if (!QFileInfo(path).isReadable())
            m_report(name, QStringLiteral("could not be loaded or played"));
    }
    engine::SoundReport m_report;
};

// Each part is made on its first use.
class MediaDevice : public Device {
public:
    MediaDevice(engine::SoundReport report, Ended ended) : m_report(std::move(report)), m_ended(std::move(ended)) {}

    void playEffect(const QString& name, const QString& path, double volume) override
    {
        if (!m_voices)
            m_voices.emplace(m_report);
        m_voices->play(name, path, volume);
    }
    void stopEffects() override
    {
        if (m_voices)
            m_voices->stopAll();
    }
    void startMusic(const QString& name, const QString& path, bool loop, double volume, quint64 generation) override
    {
        if (!m_music)
            m_music.emplace(m_report, m_ended);
        m_music->start(name, path, loop, volume, generation);
    }
    void stopMusic() override
    {
        if (m_music)
            m_music->stop();
    }
    void setMusicVolume(double volume) override
    {
        if (m_music)
            m_music->setVolume(volume);
    }

private:
    engine::SoundReport m_report;
    Ended m_ended;
    std::optional<engine::SoundVoices> m_voices;
    std::optional<engine::SoundMusic> m_music;
};

class MediaFactory : public engine::soundmodule::Factory {
public:
    std::unique_ptr<Device> makeDevice(engine::SoundReport report, Device::Ended ended) override
    {
        if (!anySoundOutput())
            return std::make_unique<SilentDevice>(std::move(report));
        return std::make_unique<MediaDevice>(std::move(report), std::move(ended));
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) engine::soundmodule::Factory* portal_audio_factory(int interfaceVersion)
{
    if (interfaceVersion != engine::soundmodule::kInterfaceVersion)
        return nullptr;
    static MediaFactory factory;
    return &factory;
}
