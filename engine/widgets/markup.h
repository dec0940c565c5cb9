#pragma once

#include <QColor>
#include <QString>
#include <QStringView>
#include <vector>

namespace engine {

// Our own small text markup: <color=#rrggbb[aa]> or <color=name>, <b>, <i>, <size=N>, each
// closed by its end tag, and the escapes &lt; &gt; &amp;. Nothing else is interpreted: any
// other tag is drawn as the characters it is made of. It is never handed to an HTML engine.
struct TextRun {
    QString text;
    QColor color;   // invalid: the text's own colour
    bool bold = false;
    bool italic = false;
    int size = 0;   // 0: the text's own size
};

std::vector<TextRun> parseMarkup(QStringView source);
// Makes any text (a player's name, a server message) safe to put inside markup.
QString escapeMarkup(QStringView plain);
// The characters a reader sees, without tags and with the escapes resolved.
QString markupToPlain(QStringView source);

} // namespace engine
