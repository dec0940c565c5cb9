/*
 * Keeps one list of named builders for the whole program and runs those of a given layer on
 * request. Adding or removing one changes only later builds; nodes already made stay.
 */
#include "entry/openers/shell_windows.h"

#include <vector>

namespace entry {

namespace {

struct Entry {
    QString name;
    ShellWindows::Layer layer;
    ShellWindows::Builder builder;
};

std::vector<Entry>& entries()
{
    // Built on the first call, so code that registers during static initialisation finds it ready.
    static std::vector<Entry> list;
    return list;
}

} // namespace

void ShellWindows::add(const QString& name, Layer layer, Builder builder)
{
    for (Entry& e : entries())
        if (e.name == name) {
            // Replaced in place: after A, B and A again, the order is still A, B.
            e.layer = layer;
            e.builder = std::move(builder);
            return;
        }
    entries().push_back(Entry{name, layer, std::move(builder)});
}

void ShellWindows::remove(const QString& name)
{
    std::erase_if(entries(), [&name](const Entry& e) { return e.name == name; });
}

QStringList ShellWindows::names()
{
    QStringList out;
    for (const Entry& e : entries())
        out.append(e.name);
    return out;
}

void ShellWindows::build(Layer layer, engine::Node& parent, LoadingControl& shell)
{
    // A copy: a builder may register others, which then wait for the next shell.
    const std::vector<Entry> list = entries();
    for (const Entry& e : list)
        if (e.layer == layer && e.builder)
            e.builder(parent, shell);
}

} // namespace entry
