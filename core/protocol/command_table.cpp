/*
 * Loads the command list once into two lookups: a hash from code to name, and a fixed array of
 * name slots probed linearly. Filling and searching share one hash function and the same
 * wrap-around walk, so they must change together. The other name lookups build on the non-throwing
 * one.
 */
#include "core/protocol/command_table.h"

#include "core/protocol/command_list.h"
#include "core/protocol/protocol_error.h"

#include <cstring>
#include <string>

namespace protocol {

const CommandTable& CommandTable::GetInstance()
{
    static const CommandTable table;
    return table;
}

CommandTable::CommandTable()
{
    FillTable();
}

void CommandTable::FillTable()
{
    const auto commands = CommandList();
    // At most half full, so a miss ends at an empty slot after a probe or two.
    Q_ASSERT(2 * qsizetype(commands.size()) <= kNameSlots);
    m_codeToName.reserve(qsizetype(commands.size()));
    for (const CommandEntry& entry : commands) {
        const QString name = QString::fromLatin1(entry.name);
        // A code listed twice would keep only its later name here, while both names would still be
        // found.
        m_codeToName.insert(entry.code, name);
        const quint64 hash = HashOfName(name);
        // The slot count is a power of two, so the mask is a modulo: hash 2047 starts at slot 1023
        // and the next probe wraps to 0.
        qsizetype at = qsizetype(hash & (kNameSlots - 1));
        while (m_nameSlots[at].name)
            at = (at + 1) & (kNameSlots - 1);
        // The slot borrows the entry's text, which must outlive the table.
        m_nameSlots[at] = NameSlot{hash, entry.name, qsizetype(std::strlen(entry.name)), entry.code};
    }
}

quint64 CommandTable::HashOfName(QStringView name)
{
    constexpr quint64 kMul = 0x9E3779B97F4A7C15ull;
    const auto mix = [](quint64 h) {
        h *= kMul;
        return h ^ (h >> 29);
    };
    const char16_t* units = reinterpret_cast<const char16_t*>(name.data());
    const qsizetype n = name.size();
    quint64 h = mix(quint64(n) + 1);
    qsizetype i = 0;
    // Four units to a word: names are a few words long.
    for (; i + 4 <= n; i += 4) {
        quint64 word;
        std::memcpy(&word, units + i, sizeof word);
        h = mix(h ^ word);
    }
    // One to three units are left; the zeroed word fixes the bytes they do not fill.
    if (i < n) {
        quint64 word = 0;
        std::memcpy(&word, units + i, size_t(n - i) * sizeof(char16_t));
        h = mix(h ^ word);
    }
    return h;
}

QString CommandTable::CodeOfName(const QString& name) const
{
    return QString::number(CodeOf(name));
}

int CommandTable::CodeOf(const QString& name) const
{
    const auto code = FindCode(name);
    if (!code)
        throw ProtocolError("unknown command name: \"" + name.toStdString() + "\"");
    return *code;
}

std::optional<int> CommandTable::FindCode(const QString& name) const
{
    const quint64 hash = HashOfName(name);
    const char16_t* units = reinterpret_cast<const char16_t*>(name.constData());
    const qsizetype length = name.size();
    // Ends at a match or an empty slot, so the array must never be full.
    for (qsizetype at = qsizetype(hash & (kNameSlots - 1));; at = (at + 1) & (kNameSlots - 1)) {
        const NameSlot& slot = m_nameSlots[at];
        if (!slot.name)
            return std::nullopt;
        // Equal hashes do not prove equal names, so the text is still compared.
        if (slot.hash != hash || slot.length != length)
            continue;
        // Names are ASCII: a unit matches only the very same byte.
        qsizetype i = 0;
        while (i < length && units[i] == char16_t(quint8(slot.name[i])))
            ++i;
        if (i == length)
            return slot.code;
    }
}

QString CommandTable::NameOfCode(int code) const
{
    return m_codeToName.value(code);
}

} // namespace protocol
