#pragma once

namespace platform {

// The kind of device the program runs on; some requests and file names differ by it.
enum class PlatformKind {
    Android,
    IPhone,
    MacOS,
    Desktop,
};

} // namespace platform
