/*
 * Walks the text once from left to right, cutting it into plain stretches and matched addresses.
 * Both kinds are escaped, and colour and italic tags go around the addresses only.
 */
#include "core/ui/link_markup.h"

#include "engine/widgets/markup.h"

#include <QRegularExpression>

namespace ui {

namespace {
const QString kOpen = QStringLiteral("<color=#40A0FF><i>");
const QString kClose = QStringLiteral("</i></color>");
} // namespace

MarkedLinks markUpLinks(QStringView text)
{
    static const QRegularExpression address(QStringLiteral(R"(\b(?:https?://|www\.)\S+\b)"));
    MarkedLinks out;
    qsizetype done = 0;
    auto it = address.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const qsizetype start = match.capturedStart();
        const qsizetype length = match.capturedLength();
        if (length <= 0 || start < done)
            continue;
        out.markup += engine::escapeMarkup(text.mid(done, start - done));
        const QStringView found = text.mid(start, length);
        out.markup += kOpen + engine::escapeMarkup(found) + kClose;
        out.links.push_back(LinkSpan{start, length, found.toString()});
        done = start + length;
    }
    out.markup += engine::escapeMarkup(text.mid(done));
    return out;
}

} // namespace ui
