/*
 * Prints one line for each frame handed to the observer and flushes it at once, so a piped log
 * stays current.
 */
#include "tools/demo_server/frame_logger.h"

namespace demo {

testsupport::FrameObserver frameLogger(std::FILE* out)
{
    return [out](const testsupport::ReceivedFrame& frame) {
        std::fprintf(out, "client %llu: frame %u (%lld bytes)\n",
                     static_cast<unsigned long long>(frame.clientId), static_cast<unsigned>(frame.code),
                     static_cast<long long>(frame.bytes.size()));
        std::fflush(out);
    };
}

} // namespace demo
