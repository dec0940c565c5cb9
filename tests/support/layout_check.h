#pragma once

// The layout check: what a player sees of a screen, taken apart into its parts (every shown
// text by its letters, every button, card, seat panel, pill and popup by its rect), and the
// pairs of parts that cover one another or run off the screen. A screen declares the pairs it
// means to overlap (a card on its line's neighbour, a badge on its avatar); any other is a fault.
//
//   testsupport::LayoutRules rules = testsupport::tableRules();
//   rules.intended.push_back({"*/Seat*/Badge", "*/Seat*/Avatar"});
//   EXPECT_LAYOUT_CLEAN(world.engine(), rules, "phom_result");
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace engine {
class Engine;
class Node;
}

namespace testsupport {

// Two parts meant to overlap, each named by a wildcard pattern over its node path ("*" spans
// path separators too). Either order matches.
struct IntendedOverlap {
    QString a;
    QString b;
    // Only between parts of one parent: the cards of one fanned row, not of two rows.
    bool siblings = false;
};

struct LayoutRules {
    std::vector<IntendedOverlap> intended;
    // Nodes that are no parts (their subtrees still are): a backdrop, a dimmer.
    QStringList backdrops;
    // Subtrees left out entirely (a modal panel's own check runs on its screen).
    QStringList skipped;
    // A picture covering more of the screen than this share is a backdrop.
    double backdropShare = 0.2;
    // Parts drawn after these may cover anything drawn before them: a modal panel over the screen.
    QStringList overlays;
};

struct LayoutPart {
    QString path;
    QRectF rect; // on the reference screen, y down
    const engine::Node* node = nullptr;
};

// The parts of the shown screen in drawing order.
std::vector<LayoutPart> layoutParts(engine::Engine& engine, const LayoutRules& rules);
// Every undeclared overlap and every part off the screen, one line each; empty when clean.
QStringList layoutFaults(engine::Engine& engine, const LayoutRules& rules);
// The same, and with PORTAL_SCREENSHOT_DIR set the screen kept under `name` with each fault's
// parts outlined.
QStringList checkLayout(engine::Engine& engine, const LayoutRules& rules, const char* name);

// The texts whose letters run out of the part they lie on (a text in a pill, a row, a button):
// the check itself lets a part cover its own parent. One path each.
QStringList textsOutOfTheirParents(engine::Engine& engine, const LayoutRules& rules);

// The parts matching `kept` (a wildcard pattern) that a part under `over` (a node path) covers,
// one line a pair; empty when `over` leaves them all in sight. For an overlay the screen lets
// cover its body but never, say, its top bar.
QStringList partsCovered(engine::Engine& engine, const LayoutRules& rules, const QString& over, const QString& kept);

// What every table shares: the seat pieces that lie on one another by design.
LayoutRules tableRules();
// What every screen shares: the shell's own corner pieces.
LayoutRules screenRules();
// `extra` added to `base`.
LayoutRules operator+(LayoutRules base, const LayoutRules& extra);

} // namespace testsupport

#define EXPECT_LAYOUT_CLEAN(engine, rules, name)                                                      \
    do {                                                                                              \
        const QStringList layoutFaults_ = ::testsupport::checkLayout((engine), (rules), (name));       \
        EXPECT_TRUE(layoutFaults_.isEmpty())                                                           \
            << "layout of " << (name) << ":\n" << layoutFaults_.join(QLatin1Char('\n')).toStdString(); \
    } while (false)
