#pragma once

#include <QByteArray>

#include <initializer_list>
#include <string>

namespace protocol::test {

inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

// Readable failure output for byte comparisons.
inline std::string Hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toStdString();
}

} // namespace protocol::test
