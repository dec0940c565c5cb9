#pragma once

#include "engine/sound_report.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace engine::soundmodule {

// The audio parts behind a SoundBackend: the media library's objects live in a module of their
// own, loaded on the sound thread when the first sound plays, so a program does not load the
// media library (and the sound server's and codecs' libraries under it) to start. Everything
// here is used on one sound thread only.
class Device {
public:
    using Ended = std::function<void(quint64 generation)>;

    virtual ~Device() = default;
    virtual void playEffect(const QString& name, const QString& path, double volume) = 0;
    virtual void stopEffects() = 0;
    // `generation` comes back through `ended` when a tune that does not loop ends.
    virtual void startMusic(const QString& name, const QString& path, bool loop, double volume,
                            quint64 generation) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(double volume) = 0;
};

class Factory {
public:
    virtual ~Factory() = default;
    virtual std::unique_ptr<Device> makeDevice(SoundReport report, Device::Ended ended) = 0;
};

// What the module exports, with C linkage: its one factory, alive as long as the process, or
// null when it was built for another version of this interface.
inline constexpr int kInterfaceVersion = 1;
inline constexpr const char* kEntryName = "portal_audio_factory";
using EntryPoint = Factory* (*)(int interfaceVersion);

// The factory, the module loaded on the first call (from any thread). Null, with the reason in
// `error`, when it cannot be found or loaded.
Factory* factory(QString* error = nullptr);

// The module is looked for beside the program, then in the build tree. A non-empty `path`
// replaces that search (tests point it at a missing file); empty restores it. Either forgets an
// earlier failure.
void useModuleFile(const QString& path);

} // namespace engine::soundmodule
