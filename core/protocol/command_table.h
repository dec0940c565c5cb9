#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace protocol {

// Maps command names to their codes and back. Screens name commands by text and never
// write codes; received frames are routed by command key, not looked up here.
class CommandTable
{
public:
    // The one shared table, filled on first use (thread-safe construction).
    static const CommandTable& GetInstance();

    // Decimal code text of a name ("PONG" -> "300"); exact match, throws ProtocolError if unknown.
    QString CodeOfName(const QString& name) const;
    // Same lookup as a number; throws ProtocolError if unknown.
    int CodeOf(const QString& name) const;
    // Non-throwing lookup for callers that handle a missing name themselves.
    std::optional<int> FindCode(const QString& name) const;
    // Name of a code, or the empty text for a code the table does not hold (safe for logging).
    QString NameOfCode(int code) const;

    qsizetype Size() const { return m_codeToName.size(); }

    CommandTable(const CommandTable&) = delete;
    CommandTable& operator=(const CommandTable&) = delete;

private:
    CommandTable();
    void FillTable();

    // Every packet built looks its name up here, so names go to an open-addressed table of
    // their own: a hash of the text a word at a time, then one compare, no allocation.
    struct NameSlot
    {
        quint64 hash = 0;
        const char* name = nullptr;
        qsizetype length = 0;
        int code = 0;
    };
    static constexpr qsizetype kNameSlots = 1024;
    static quint64 HashOfName(QStringView name);

    QHash<int, QString> m_codeToName;
    // Built together with the code map, so lookups never mutate the shared table.
    std::array<NameSlot, kNameSlots> m_nameSlots{};
};

} // namespace protocol
