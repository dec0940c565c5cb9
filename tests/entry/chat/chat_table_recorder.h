#pragma once

// A small table for the tests: it implements the table interface and notes every call the
// shell makes on it, in one journal shared by all tables of a test.
#include "entry/table_interface.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace entry::test {

class RecordingTable : public TableInterface {
public:
    struct Bubble {
        QString sender;
        QString text;
        QString emoticonCode;
        QString picture;
        friend bool operator==(const Bubble&, const Bubble&) = default;
    };

    RecordingTable(QString name, QStringList* journal) : m_name(std::move(name)), m_journal(journal) {}

    bool regQuit() const override { return m_regQuit; }
    void setRegQuit(bool on) override
    {
        m_regQuit = on;
        note(QStringLiteral("regQuit"));
    }
    void showChatPanels(const QString& sender, const QString& text, const QString& emoticonCode,
                        const QString& picture) override
    {
        bubbles.append({sender, text, emoticonCode, picture});
        note(QStringLiteral("showChatPanels"));
    }
    void showChatBox() override { note(QStringLiteral("showChatBox")); }
    void showPlayerInfo(int seat) override { note(QStringLiteral("showPlayerInfo %1").arg(seat)); }
    void balanceChanged(std::int32_t slotId, std::int64_t chips, std::int64_t second) override
    {
        note(QStringLiteral("balanceChanged %1 %2 %3").arg(slotId).arg(chips).arg(second));
    }

    QList<Bubble> bubbles;

private:
    void note(const QString& call)
    {
        if (m_journal)
            m_journal->append(m_name + u' ' + call);
    }

    QString m_name;
    bool m_regQuit = false;
    QStringList* m_journal;
};

} // namespace entry::test
