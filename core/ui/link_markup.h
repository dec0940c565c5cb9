#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace ui {

// A link in a marked-up text, by its place in the characters a reader sees.
struct LinkSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    QString address; // the link's id: the address as written
};

struct MarkedLinks {
    QString markup; // the text made safe, with our colour and italics around each link
    std::vector<LinkSpan> links;
};

// Finds the web addresses ("http://", "https://" or "www." up to the last word character) in an
// untrusted text and marks them up in one pass by their place in it, so an address that starts
// another one is never rewritten inside the other's link. Everything else is escaped.
MarkedLinks markUpLinks(QStringView text);

} // namespace ui
