/*
 * Turns markup into runs of equally styled text in one pass from left to right. A stack of styles
 * follows the open tags: each start tag pushes a changed copy of the top, each end tag pops one,
 * and characters gather in a buffer that takes the top style when it is flushed. Whatever is not
 * recognised stays in the text as it is.
 */
#include "engine/widgets/markup.h"

namespace engine {

namespace {

struct Style {
    QColor color;
    bool bold = false;
    bool italic = false;
    int size = 0;
};

QColor parseColor(QStringView value)
{
    QString v = value.toString().trimmed();
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    if (v.startsWith(u'#') && v.size() == 9) // #rrggbbaa
        v = u'#' + v.right(2) + v.mid(1, 6);
    return QColor(v);
}

// Tries to read one known tag at `pos`; on success applies it and moves past it.
bool applyTag(QStringView s, qsizetype& pos, std::vector<Style>& stack)
{
    const qsizetype close = s.indexOf(u'>', pos);
    if (close < 0)
        return false;
    const QStringView tag = s.mid(pos + 1, close - pos - 1);
    Style top = stack.back();
    auto push = [&](Style st) {
        stack.push_back(st);
        pos = close + 1;
        return true;
    };
    auto pop = [&] {
        // The base style stays on the stack, so back() is valid even after a stray end tag, which
        // is still swallowed. An end tag undoes the latest open tag, whichever kind that was.
        if (stack.size() > 1)
            stack.pop_back();
        pos = close + 1;
        return true;
    };
    if (tag == u"b") {
        top.bold = true;
        return push(top);
    }
    if (tag == u"i") {
        top.italic = true;
        return push(top);
    }
    if (tag == u"/b" || tag == u"/i" || tag == u"/color" || tag == u"/size")
        return pop();
    if (tag.startsWith(u"color=")) {
        const QColor c = parseColor(tag.mid(6));
        // An unknown colour refuses the whole tag, which is then drawn as text.
        if (!c.isValid())
            return false;
        top.color = c;
        return push(top);
    }
    if (tag.startsWith(u"size=")) {
        bool ok = false;
        const int n = tag.mid(5).toInt(&ok);
        if (!ok || n <= 0 || n > 400)
            return false;
        top.size = n;
        return push(top);
    }
    return false;
}

} // namespace

std::vector<TextRun> parseMarkup(QStringView s)
{
    std::vector<TextRun> runs;
    std::vector<Style> stack{Style{}};
    QString current;
    auto flush = [&] {
        if (current.isEmpty())
            return;
        const Style& st = stack.back();
        // Text on both sides of a refused tag joins up again here: a<x>b is flushed at the
        // bracket, yet ends as one run.
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.color == st.color && last.bold == st.bold && last.italic == st.italic && last.size == st.size) {
                last.text += current;
                current.clear();
                return;
            }
        }
        runs.push_back(TextRun{current, st.color, st.bold, st.italic, st.size});
        current.clear();
    };
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar ch = s[i];
        if (ch == u'<') {
            qsizetype at = i;
            // Must come before applyTag, which changes the top style that the buffered text still
            // needs.
            flush();
            if (applyTag(s, at, stack)) {
                i = at;
                continue;
            }
        } else if (ch == u'&') {
            static const struct { const char16_t* name; char16_t ch; } escapes[] = {
                {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&amp;", u'&'}};
            bool matched = false;
            for (const auto& e : escapes) {
                const QStringView name(e.name);
                if (s.mid(i).startsWith(name)) {
                    // The result goes straight to the buffer and is not scanned again, so an
                    // escaped bracket can't open a tag and &amp;lt; gives the text &lt;.
                    current += QChar(e.ch);
                    i += name.size();
                    matched = true;
                    break;
                }
            }
            if (matched)
                continue;
        }
        // Only this one character is taken as text after a refused tag. In "5 < 6 <b>x" the first
        // bracket fails, and the scan still finds the real tag further on.
        current += ch;
        ++i;
    }
    flush();
    return runs;
}

QString escapeMarkup(QStringView plain)
{
    QString out;
    out.reserve(plain.size());
    for (QChar c : plain) {
        // The ampersand is escaped too, or text that already contains &lt; would come out as a
        // bracket. A lone > has no meaning to the parser and stays.
        if (c == u'&')
            out += u"&amp;";
        else if (c == u'<')
            out += u"&lt;";
        else
            out += c;
    }
    return out;
}

QString markupToPlain(QStringView source)
{
    QString out;
    for (const TextRun& r : parseMarkup(source))
        out += r.text;
    return out;
}

} // namespace engine
