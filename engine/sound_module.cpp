/*
 * Keeps the one ProgramModule that stands for the audio module and passes factory requests and
 * file overrides on to it.
 */
#include "engine/sound_module.h"

#include "engine/program_module.h"

namespace engine::soundmodule {

namespace {
ProgramModule& module()
{
#ifdef PORTAL_AUDIO_MODULE_DIR
    // Made on the first call, and once only even when two threads arrive together.
    static ProgramModule m({"libportal_audio.so", PORTAL_AUDIO_MODULE_DIR, kEntryName, "audio"});
#else
    static ProgramModule m({"libportal_audio.so", nullptr, kEntryName, "audio"});
#endif
    return m;
}
} // namespace

Factory* factory(QString* error)
{
    return module().factory<Factory>(kInterfaceVersion, error);
}

void useModuleFile(const QString& path)
{
    module().useFile(path);
}

} // namespace engine::soundmodule
