#include "core/services/app_state.h"

namespace services {

AppState& AppState::instance()
{
    static AppState state;
    return state;
}

void AppState::resetAppState()
{
    *this = AppState();
}

} // namespace services
