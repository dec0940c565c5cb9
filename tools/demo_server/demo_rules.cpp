#include "tools/demo_server/demo_rules.h"

namespace demo {

void addAllRules(testsupport::ScriptedServer& server)
{
    using AddRules = void (*)(testsupport::ScriptedServer&);
    static constexpr AddRules areas[] = {
        addDefaultRules,
        addLobbyRoadRules,
        addLoginRules,
        addNoticeRules,
        addChatRules,
        addTableListRules,
        addTableRules,
    };
    for (const AddRules add : areas)
        add(server);
}

} // namespace demo
