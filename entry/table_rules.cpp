/*
 * Builds the name and value pairs of a create-table request and wraps them in the callbacks that a
 * game's create facts hold. A pair list is made by one of the small builders and goes onto the
 * wire through writePairs. samePairs fixes its list when the facts are made, while maxBetTables
 * builds a new one at each request from the bet it is given.
 */
#include "entry/table_rules.h"

#include "core/protocol/out_packet.h"

namespace entry::table_rules {

void writePairs(protocol::OutPacket& request, const Pairs& pairs)
{
    // The count is a single byte and comes first, so the list must stay short enough to fit it.
    request.WriteByte(int(pairs.size()));
    for (const auto& [name, value] : pairs) {
        request.WriteAsciiString(name);
        request.WriteString(value);
    }
}

Pairs seats(int seats)
{
    // The number travels as text: seats(4) gives three pairs, the last with the value "4".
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

CreateTableFacts samePairs(Pairs pairs, std::int64_t levelDivisor)
{
    CreateTableFacts create;
    // Captured by value, because the callback outlives this function's parameter. The bet limit is
    // ignored, and the result is false.
    create.writeDefault = [pairs](protocol::OutPacket& request, std::int32_t) {
        writePairs(request, pairs);
        return false;
    };
    create.writePanel = [pairs](protocol::OutPacket& request, const CreateChoices&) { writePairs(request, pairs); };
    create.levelDivisor = levelDivisor;
    create.players = CreateTableFacts::Players::Hidden;
    return create;
}

CreateTableFacts maxBetTables(std::int64_t levelDivisor)
{
    CreateTableFacts create;
    create.writeDefault = [](protocol::OutPacket& request, std::int32_t limit) {
        writePairs(request, maxBet(limit));
        // True here, where the limit was written into the request, against false in samePairs.
        return true;
    };
    create.writePanel = [](protocol::OutPacket& request, const CreateChoices& choices) {
        writePairs(request, maxBet(choices.maxBet));
    };
    create.levelDivisor = levelDivisor;
    create.players = CreateTableFacts::Players::Hidden;
    create.sendsMaxBet = true;
    return create;
}

} // namespace entry::table_rules
