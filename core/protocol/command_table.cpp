#include "core/protocol/command_table.h"

#include "core/protocol/command_list.h"
#include "core/protocol/protocol_error.h"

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
    m_codeToName.reserve(qsizetype(commands.size()));
    m_nameToCode.reserve(qsizetype(commands.size()));
    for (const CommandEntry& entry : commands) {
        const QString name = QString::fromLatin1(entry.name);
        m_codeToName.insert(entry.code, name);
        m_nameToCode.insert(name, entry.code);
    }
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
    const auto it = m_nameToCode.constFind(name);
    if (it == m_nameToCode.constEnd())
        return std::nullopt;
    return it.value();
}

QString CommandTable::NameOfCode(int code) const
{
    return m_codeToName.value(code);
}

} // namespace protocol
