#pragma once

#include <QString>
#include <QStringView>

namespace engine {

// What an input field accepts.
enum class ContentType {
    Standard,      // any printable character
    IntegerNumber, // digits, with one leading minus sign
    DecimalNumber, // digits and one point, with one leading minus sign
    Alphanumeric,  // ASCII letters and digits
};

// The part of `typed` that may go into `current` at `position` (UTF-16 index): characters the
// content type refuses and control characters are dropped, and nothing beyond `limit` UTF-16
// units (0: no limit) is taken. Characters are never split.
QString acceptedInsert(ContentType type, const QString& current, int position, QStringView typed, int limit);

// `text` as the field would hold it if typed from empty.
QString sanitizeInput(ContentType type, QStringView text, int limit);

} // namespace engine
