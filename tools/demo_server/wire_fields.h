#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace demo {

// Fields as the client reads them: numbers big-endian, strings a 16-bit count of UTF-16 units
// high byte first, short texts one length byte and one byte a character.
struct Fields {
    QByteArray bytes;

    Fields& byte(int v)
    {
        bytes.append(char(v & 0xff));
        return *this;
    }
    Fields& int16(int v) { return byte(v >> 8).byte(v); }
    Fields& int32(qint32 v) { return big(v); }
    Fields& int64(qint64 v) { return big(v); }
    Fields& string(const QString& text)
    {
        int16(int(text.size()));
        for (QChar c : text)
            int16(c.unicode());
        return *this;
    }
    Fields& string(const char* utf8) { return string(QString::fromUtf8(utf8)); }
    Fields& shortText(const QByteArray& ascii)
    {
        byte(int(ascii.size()));
        bytes.append(ascii);
        return *this;
    }
    Fields& append(const Fields& more)
    {
        bytes.append(more.bytes);
        return *this;
    }

private:
    template <class T>
    Fields& big(T v)
    {
        char out[sizeof(T)];
        qToBigEndian(v, out);
        bytes.append(out, sizeof(T));
        return *this;
    }
};

// Reads a request back, as far as the rules need it; a short frame reads as zeros and empties.
struct WireReader {
    QByteArray body;
    int pos = 0;

    int byte() { return pos < body.size() ? qint8(body[pos++]) : 0; }
    int int16() { return int(big<qint16>()); }
    qint32 int32() { return big<qint32>(); }
    qint64 int64() { return big<qint64>(); }
    QString string()
    {
        if (pos + 2 > body.size())
            return {};
        const int units = qFromBigEndian<quint16>(body.constData() + pos);
        pos += 2;
        QString text;
        for (int i = 0; i < units && pos + 2 <= body.size(); ++i, pos += 2)
            text.append(QChar(qFromBigEndian<quint16>(body.constData() + pos)));
        return text;
    }
    QByteArray shortText()
    {
        const int length = pos < body.size() ? quint8(body[pos++]) : 0;
        const QByteArray text = body.mid(pos, length);
        pos += length;
        return text;
    }

private:
    template <class T>
    T big()
    {
        if (pos + int(sizeof(T)) > body.size())
            return 0;
        const T v = qFromBigEndian<T>(body.constData() + pos);
        pos += int(sizeof(T));
        return v;
    }
};

} // namespace demo
