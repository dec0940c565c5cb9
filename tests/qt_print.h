/*
 * Prints Qt strings, string lists and points as text; GoogleTest finds the overloads by
 * argument-dependent lookup, so they stay in the Qt types' global namespace.
 */
#pragma once

// Readable GoogleTest failure messages for Qt values.
#include <QPointF>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(", ").toStdString() << ']';
}

inline void PrintTo(const QPointF& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}
