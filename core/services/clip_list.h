#pragma once

#include <QString>
#include <QStringList>

namespace services {

// A list of sound clips by name, as one sound source knows them. The empty name stands for
// "no clip" in every answer.
class ClipList {
public:
    ClipList() = default;
    explicit ClipList(const QStringList& names) { setNames(names); }

    // Names that cannot name a clip file are logged and left out.
    void setNames(const QStringList& names);
    const QStringList& names() const { return m_names; }
    int size() const { return int(m_names.size()); }

    // The first clip carrying exactly this name (case-sensitive), else the empty name.
    QString byName(const QString& name) const;
    // The clip at that position, else the empty name.
    QString at(int position) const;
    bool hasPosition(int position) const { return position >= 0 && position < size(); }

private:
    QStringList m_names;
};

} // namespace services
