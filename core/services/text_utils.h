#pragma once

#include <QString>

namespace Utils {

// Removes every tag, each shortest stretch from a "<" to the next ">"; a "<" that is
// never closed stays as it is.
QString StripRichText(const QString& text);

// The first max characters followed by "..." when the text is longer than max, else the
// text. A cut never splits a surrogate pair: it then keeps one unit less. A negative max
// counts as 0.
QString CutText(const QString& text, int max);

// The avatar reference of built-in picture n: "fake" and n in decimal. The name is unused.
QString FakeName(const QString& name, int n);

} // namespace Utils
