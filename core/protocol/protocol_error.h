#pragma once

#include <stdexcept>
#include <string>

namespace protocol {

// Raised for any frame we cannot read or build: a read past the end, a bad length field,
// an unknown command name, or a field value the wire format cannot carry.
class ProtocolError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace protocol
