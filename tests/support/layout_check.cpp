#include "tests/support/layout_check.h"

#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "tests/support/screen_check.h"

#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstdio>

namespace testsupport {

namespace {

// Less than this much shared, two parts only touch: antialiased edges, a line's leading.
constexpr double kTouch = 2.0;
// A part this faint is on its way in or out, not something a player reads.
constexpr double kFaint = 0.05;

const QRectF kScreen(0, 0, engine::Engine::kReferenceWidth, engine::Engine::kReferenceHeight);

QRegularExpression patternOf(const QString& wildcard)
{
    // "*" spans "/" too, so one pattern names a part at any depth.
    QString re = QRegularExpression::escape(wildcard);
    re.replace(QStringLiteral("\\*"), QStringLiteral(".*"));
    return QRegularExpression(QRegularExpression::anchoredPattern(re));
}

bool matchesAny(const QString& path, const QStringList& patterns)
{
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const QString& p) { return patternOf(p).match(path).hasMatch(); });
}

// A local y-up rect of the node as it lands on the reference screen, y down.
QRectF screenRectOf(const engine::Node* node, const QRectF& local)
{
    const std::array corners{local.topLeft(), local.topRight(), local.bottomLeft(), local.bottomRight()};
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const QPointF& corner : corners) {
        const QPointF w = node->localToWorld(corner);
        const double y = engine::Engine::kReferenceHeight - w.y();
        left = std::min(left, w.x());
        right = std::max(right, w.x());
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Where a text's letters lie in its node's local y-up rect.
QRectF inkOf(const engine::Text& text, const QRectF& r)
{
    const QSizeF block = text.preferredSize(text.wrap() ? r.width() : 0);
    const Qt::Alignment align(text.alignment());
    double x = r.left();
    if (align & Qt::AlignHCenter)
        x = r.center().x() - block.width() / 2;
    else if (align & Qt::AlignRight)
        x = r.right() - block.width();
    // y-up: the rect's top edge is at r.bottom() in Qt's terms.
    double top = r.bottom();
    if (align & Qt::AlignVCenter)
        top = r.center().y() + block.height() / 2;
    else if (align & Qt::AlignBottom)
        top = r.top() + block.height();
    return QRectF(x, top - block.height(), block.width(), block.height());
}

class Collector {
public:
    Collector(const LayoutRules& rules) : m_rules(rules) {}

    void walk(const engine::Node& node, const QRectF& clip)
    {
        if (!node.activeInHierarchy() || node.effectiveOpacity() < kFaint)
            return;
        const QString path = node.path();
        if (matchesAny(path, m_rules.skipped))
            return;
        const QRectF own = screenRectOf(&node, node.rect());
        addPartOf(node, path, own, clip);
        const QRectF inner = node.clipsChildren() ? clip.intersected(own) : clip;
        for (const auto& child : node.children())
            walk(*child, inner);
    }

    std::vector<LayoutPart> parts;

private:
    void addPartOf(const engine::Node& node, const QString& path, const QRectF& own, const QRectF& clip)
    {
        QRectF rect;
        if (auto* text = node.getComponent<engine::Text>()) {
            if (text->shownText().trimmed().isEmpty() || text->color().alphaF() < kFaint)
                return;
            rect = screenRectOf(&node, inkOf(*text, node.rect()));
        } else if (node.getComponent<engine::Button>()) {
            rect = own;
        } else if (auto* graphic = node.getComponent<engine::Graphic>()) {
            const double share = own.width() * own.height() / (kScreen.width() * kScreen.height());
            if (graphic->color().alphaF() < kFaint || node.color().alphaF() < kFaint || share > m_rules.backdropShare
                || matchesAny(path, m_rules.backdrops))
                return;
            rect = own;
        } else {
            return;
        }
        if (matchesAny(path, m_rules.backdrops))
            return;
        rect = rect.intersected(clip);
        if (rect.width() < kTouch || rect.height() < kTouch)
            return;
        parts.push_back({path, rect, &node});
    }

    const LayoutRules& m_rules;
};

bool intended(const LayoutRules& rules, const LayoutPart& under, const LayoutPart& over)
{
    const QString& a = under.path;
    const QString& b = over.path;
    for (const IntendedOverlap& pair : rules.intended) {
        if (pair.siblings && under.node->parent() != over.node->parent())
            continue;
        const QRegularExpression pa = patternOf(pair.a);
        const QRegularExpression pb = patternOf(pair.b);
        if ((pa.match(a).hasMatch() && pb.match(b).hasMatch()) || (pa.match(b).hasMatch() && pb.match(a).hasMatch()))
            return true;
    }
    return false;
}

// The overlay a part lies in, or null.
const engine::Node* overlayOf(const LayoutPart& part, const QStringList& overlays)
{
    for (const engine::Node* n = part.node; n; n = n->parent())
        if (matchesAny(n->path(), overlays))
            return n;
    return nullptr;
}

QString describe(const QRectF& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x(), 0, 'f', 0).arg(r.y(), 0, 'f', 0).arg(r.width(), 0, 'f', 0).arg(r.height(), 0, 'f', 0);
}

struct Fault {
    QString line;
    std::vector<QRectF> rects;
};

std::vector<Fault> faultsOf(const std::vector<LayoutPart>& parts, const LayoutRules& rules)
{
    std::vector<Fault> faults;
    const QRectF screen = kScreen.adjusted(-1, -1, 1, 1);
    for (const LayoutPart& part : parts)
        if (!screen.contains(part.rect))
            faults.push_back({QStringLiteral("off screen: %1 %2").arg(part.path, describe(part.rect)), {part.rect}});
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const LayoutPart& under = parts[i];
        const engine::Node* underOverlay = overlayOf(under, rules.overlays);
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const LayoutPart& over = parts[j];
            const QRectF shared = under.rect.intersected(over.rect);
            if (shared.width() < kTouch || shared.height() < kTouch)
                continue;
            if (under.node->isAncestorOf(over.node) || over.node->isAncestorOf(under.node))
                continue;
            const engine::Node* overOverlay = overlayOf(over, rules.overlays);
            if (overOverlay && overOverlay != underOverlay)
                continue;
            if (intended(rules, under, over))
                continue;
            faults.push_back({QStringLiteral("overlap: %1 %2 under %3 %4")
                                  .arg(under.path, describe(under.rect), over.path, describe(over.rect)),
                              {under.rect, over.rect}});
        }
    }
    return faults;
}

} // namespace

std::vector<LayoutPart> layoutParts(engine::Engine& engine, const LayoutRules& rules)
{
    // Texts measure themselves in a layout the first paint makes; a frame of no time settles
    // what the last step changed without moving any clock.
    engine.step(0);
    Collector collector(rules);
    for (const auto& child : engine.root().children())
        collector.walk(*child, QRectF(-1e6, -1e6, 2e6, 2e6));
    return std::move(collector.parts);
}

QStringList layoutFaults(engine::Engine& engine, const LayoutRules& rules)
{
    QStringList lines;
    for (const Fault& fault : faultsOf(layoutParts(engine, rules), rules))
        lines << fault.line;
    return lines;
}

QStringList textsOutOfTheirParents(engine::Engine& engine, const LayoutRules& rules)
{
    const std::vector<LayoutPart> parts = layoutParts(engine, rules);
    QStringList faults;
    for (const LayoutPart& text : parts) {
        if (!text.node->getComponent<engine::Text>())
            continue;
        for (const LayoutPart& parent : parts)
            if (parent.node == text.node->parent() && !parent.rect.adjusted(-kTouch, -kTouch, kTouch, kTouch).contains(text.rect))
                faults << text.path;
    }
    return faults;
}

QStringList checkLayout(engine::Engine& engine, const LayoutRules& rules, const char* name)
{
    const std::vector<LayoutPart> parts = layoutParts(engine, rules);
    if (!qEnvironmentVariableIsEmpty("PORTAL_LAYOUT_DUMP"))
        for (const LayoutPart& part : parts)
            std::fprintf(stderr, "layout part %s %s\n", qPrintable(part.path), qPrintable(describe(part.rect)));
    const std::vector<Fault> faults = faultsOf(parts, rules);
    QStringList lines;
    for (const Fault& fault : faults)
        lines << fault.line;
    if (!qEnvironmentVariableIsEmpty("PORTAL_SCREENSHOT_DIR")) {
        QImage picture = engine::renderImage(engine);
        QPainter painter(&picture);
        painter.setBrush(Qt::NoBrush);
        for (const Fault& fault : faults)
            for (const QRectF& r : fault.rects) {
                painter.setPen(QPen(Qt::magenta, 2));
                painter.drawRect(r);
            }
        painter.end();
        keepScreenshot(picture, (QString::fromLatin1(name) + QStringLiteral(".layout.png")).toLatin1().constData());
    }
    return lines;
}

LayoutRules tableRules()
{
    LayoutRules rules;
    rules.intended = {
        // The clock's ring runs round the avatar, the owner's mark sits on its edge.
        {QStringLiteral("*/Seat*/Ring"), QStringLiteral("*/Seat*/Avatar")},
        {QStringLiteral("*/Seat*/Owner*"), QStringLiteral("*/Seat*/Avatar")},
        {QStringLiteral("*/Seat*/Owner*"), QStringLiteral("*/Seat*/Ring")},
        // The ring's round edge meets the name panel under the avatar.
        {QStringLiteral("*/Seat*/Ring"), QStringLiteral("*/Seat*/Panel")},
        // A chat bubble and an emoticon are shown for a moment over whatever is there.
        {QStringLiteral("*/Seat*/Bubble*"), QStringLiteral("*")},
        {QStringLiteral("*/Seat*/Emoticon"), QStringLiteral("*")},
        // The cards of one row lie fanned over each other.
        {QStringLiteral("*/Card*"), QStringLiteral("*/Card*"), true},
    };
    // Coins fly over the whole table for a moment, in a heap.
    rules.intended.push_back({QStringLiteral("*/CoinLayer/*"), QStringLiteral("*/CoinLayer/*")});
    rules.overlays = {QStringLiteral("LoadingControl/Areas/Extras/CoinLayer")};
    return rules;
}

QStringList partsCovered(engine::Engine& engine, const LayoutRules& rules, const QString& over, const QString& kept)
{
    const QString prefix = over + QLatin1Char('/');
    const QRegularExpression keptPattern = patternOf(kept);
    std::vector<LayoutPart> covering;
    std::vector<LayoutPart> keptParts;
    for (const LayoutPart& part : layoutParts(engine, rules)) {
        if (part.path == over || part.path.startsWith(prefix))
            covering.push_back(part);
        else if (keptPattern.match(part.path).hasMatch())
            keptParts.push_back(part);
    }
    QStringList out;
    for (const LayoutPart& a : covering)
        for (const LayoutPart& b : keptParts)
            if (const QRectF shared = a.rect.intersected(b.rect); shared.width() > kTouch && shared.height() > kTouch)
                out << QStringLiteral("%1 covers %2").arg(a.path, b.path);
    return out;
}

LayoutRules screenRules()
{
    LayoutRules rules;
    // A screen's header bar is the ground of its pieces and of the shell's floating buttons.
    rules.backdrops = {QStringLiteral("*/TopBar")};
    // A slider's track, fill and handle lie on one another.
    rules.intended = {
        {QStringLiteral("*/Track"), QStringLiteral("*/Fill"), true},
        {QStringLiteral("*/Track"), QStringLiteral("*/Handle"), true},
        {QStringLiteral("*/Fill"), QStringLiteral("*/Handle"), true},
    };
    // The shell's dialogs open over whatever screen is shown, each over the ones before it.
    for (const char* dialog : {"CheckVerPanel", "CheckVerPanel2", "ConfirmDialog", "QuestionDialog", "ErrorPanel",
                               "ErrorPanel2"})
        rules.overlays << QStringLiteral("LoadingControl/Dialogs/") + QString::fromLatin1(dialog);
    // The chat box opens over the screen, its emoticon picker over its lines; a tab's lit face
    // is the ground of its label, a partner's online dot sits on the avatar's edge.
    rules.overlays << QStringLiteral("LoadingControl/Areas/Chat/ChatBox")
                   << QStringLiteral("LoadingControl/Areas/Chat/ChatBox/EmoticonPicker");
    rules.backdrops << QStringLiteral("LoadingControl/Areas/Chat/ChatBox/Tab*/On");
    rules.intended.push_back({QStringLiteral("*/Conversations/*/Avatar"), QStringLiteral("*/Conversations/*/Dot"), true});
    return rules;
}

LayoutRules operator+(LayoutRules base, const LayoutRules& extra)
{
    base.intended.insert(base.intended.end(), extra.intended.begin(), extra.intended.end());
    base.backdrops += extra.backdrops;
    base.skipped += extra.skipped;
    base.overlays += extra.overlays;
    return base;
}

} // namespace testsupport
