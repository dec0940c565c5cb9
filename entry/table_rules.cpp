#include "entry/table_rules.h"

#include "core/protocol/out_packet.h"

namespace entry::table_rules {

void writePairs(protocol::OutPacket& request, const Pairs& pairs)
{
    request.WriteByte(int(pairs.size()));
    for (const auto& [name, value] : pairs) {
        request.WriteAsciiString(name);
        request.WriteString(value);
    }
}

Pairs seats(int seats)
{
    return {{QStringLiteral("formattedName"), {}}, {QStringLiteral("password"), {}},
            {QStringLiteral("maxNumberOfSlot"), QString::number(seats)}};
}

Pairs maxBet(std::int32_t maxBet)
{
    return {{QStringLiteral("formattedName"), {}}, {QStringLiteral("maxBet"), QString::number(maxBet)},
            {QStringLiteral("password"), {}}};
}

Pairs plain()
{
    return {{QStringLiteral("formattedName"), {}}, {QStringLiteral("password"), {}}};
}

} // namespace entry::table_rules
