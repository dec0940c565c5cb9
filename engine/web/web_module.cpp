/*
 * Gives access to the browser module through one shared ProgramModule, made on first use, and
 * keeps a missing module from filling the log with the same warning.
 */
#include "engine/web/web_module.h"

#include "engine/log.h"
#include "engine/program_module.h"

#include <QDebug>
#include <utility>

namespace engine::webmodule {

namespace {
ProgramModule& module()
{
#ifdef PORTAL_WEB_MODULE_DIR
    static ProgramModule m({"libportal_web.so", PORTAL_WEB_MODULE_DIR, kEntryName, "web"});
#else
    static ProgramModule m({"libportal_web.so", nullptr, kEntryName, "web"});
#endif
    return m;
}
bool g_warned = false; // main thread only, as every web view
} // namespace

Factory* factory(QString* error)
{
    QString reason;
    Factory* made = module().factory<Factory>(kInterfaceVersion, &reason);
    // The exchange runs only when no factory was made, so a success leaves the flag alone. Later
    // failures still fill in the caller's error.
    if (!made && !std::exchange(g_warned, true))
        qCWarning(lcEngine) << "web view:" << qPrintable(reason);
    if (!made && error)
        *error = reason;
    return made;
}

void useModuleFile(const QString& path)
{
    g_warned = false;
    module().useFile(path);
}

} // namespace engine::webmodule
