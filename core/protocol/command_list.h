#pragma once

#include <span>

namespace protocol {

struct CommandEntry
{
    int code;
    const char* name;
};

// Every command the server knows, in code order. Codes are fixed by the server: never renumber.
std::span<const CommandEntry> CommandList();

} // namespace protocol
