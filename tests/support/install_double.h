#pragma once

// Puts a platform double in place of a service and hands back a pointer to it, for a test world
// that keeps the double to look at what it recorded; the services own it.
#include "platform/services.h"

#include <memory>
#include <utility>

namespace testsupport {

template <class Double, class Service, class... Args>
Double* install(void (platform::Services::*set)(std::unique_ptr<Service>), Args&&... args)
{
    auto made = std::make_unique<Double>(std::forward<Args>(args)...);
    Double* kept = made.get();
    (platform::services().*set)(std::move(made));
    return kept;
}

} // namespace testsupport
