/*
 * Exports the module's single C entry point, which hands out the factory that builds WebPageParts
 * behind the engine's abstract Page interface.
 */
#include "engine/web/module/web_page_parts.h"
#include "engine/web/web_module.h"

namespace {

class PartsFactory : public engine::webmodule::Factory {
public:
    std::unique_ptr<engine::webmodule::Page> makePage(const engine::WebPolicy& policy, QWidget* host,
                                                      engine::webmodule::Page::Hooks hooks) override
    {
        return std::make_unique<engine::WebPageParts>(policy, host, std::move(hooks));
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) engine::webmodule::Factory* portal_web_factory(int interfaceVersion)
{
    if (interfaceVersion != engine::webmodule::kInterfaceVersion)
        return nullptr;
    // Built on the first call with a matching version; later calls return the same object, which
    // callers must not delete.
    static PartsFactory factory;
    return &factory;
}
