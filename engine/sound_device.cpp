// The audio module's entry: the media library's voices and tune behind the Device interface.
#include "engine/sound_module.h"
#include "engine/sound_music.h"
#include "engine/sound_voices.h"

#include <optional>

namespace {

using engine::soundmodule::Device;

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
