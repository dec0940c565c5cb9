/*
 * Builds the node tree of the two-page slide and hands back the nodes, images and buttons its user
 * drives. It lays out the two headers, then the events page, then the top-pots page with its tabs
 * and row list. The slide starts with the top-pots page chosen: that page is active and its header
 * lit, while the events page is hidden. The header pictures come from a painter that is registered
 * ahead of the images naming them.
 */
#include "lobby/slides/layout.h"

#include "engine/layout.h"
#include "engine/sprites.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_layout.h"
#include "entry/shell_style.h"
#include "lobby/lobby_style.h"

#include <QPainter>

namespace lobby {

namespace {
const QColor kChosen{70, 120, 190};
const QColor kNotChosen{30, 54, 90};

// The header pictures are drawn, not files: a chosen page's button is lit.
void registerHeaderPainter()
{
    // A function-local static runs its initialiser once, so building the slide again registers no
    // second painter.
    static const bool registered = [] {
        engine::Sprites::registerPainter(QStringLiteral("slide_"), [](QPainter& painter, const QRectF& rect,
                                                                      const QString& name) {
            // The save and restore pair gives the painter back with the hint, pen and brush it
            // came with.
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            // The ending of the name alone picks the colour: slide_top_on is lit, slide_top_off is
            // dark.
            painter.setBrush(name.endsWith(QLatin1String("_on")) ? kChosen : kNotChosen);
            painter.drawRoundedRect(rect, 10, 10);
            painter.restore();
        });
        return true;
    }();
    (void)registered;
}

// Adds one of the four tabs, which as a group are centred on the bar. Highlight and Marker are
// found by their place among the children, so they must stay the first and second added. Both
// start hidden, so a fresh tab does not look chosen.
engine::Node* addTab(engine::Layout& bar, int index, const QString& caption, double width)
{
    engine::Layout tab = bar.add(QStringLiteral("Tab%1").arg(index));
    // With a width of 52 the offsets are -78, -26, 26 and 78, and tabs 48 wide leave 4 between
    // neighbours.
    tab.pos(-1.5 * width + index * width, 0).size(width - 4, 36).rect(kNotChosen, 8).with<engine::Button>();
    tab.add("Highlight").stretch().rect(kChosen, 8).active(false);
    tab.add("Marker").pos(0, -16).size(width - 16, 4).rect(look::kTileEdge).active(false);
    tab.add("Caption").stretch().text(caption, 16, entry::style::kBody);
    return tab.node();
}
} // namespace

SlideParts buildSlideLayout(engine::Node& area)
{
    registerHeaderPainter();
    SlideParts parts;
    parts.headerSprites = {QStringLiteral("slide_events_on"), QStringLiteral("slide_events_off"),
                           QStringLiteral("slide_top_on"), QStringLiteral("slide_top_off")};
    engine::Layout root(&area);
    engine::Layout slide = root.add("Slide");
    slide.stretch().rect(look::kBar, 14);

    // The two header buttons; their pictures tell which page is chosen.
    engine::Layout events = slide.add("EventsHeader");
    // Index 1 is the unlit events picture and index 2, used below, the lit top-pots one, to match
    // the page that starts active. The headers are 104 wide and 108 apart, which leaves a gap of
    // 4.
    events.anchor(0.5, 1).pos(-54, -24).size(104, 40).image(parts.headerSprites[1]).with<engine::Button>();
    events.add("Caption").stretch().text(QStringLiteral("Sự kiện"), 18, entry::style::kBody);
    // Looked up after image() above, which is what gives the node its Image.
    parts.eventsHeader = events.node()->getComponent<engine::Image>();
    engine::Layout top = slide.add("TopPotsHeader");
    top.anchor(0.5, 1).pos(54, -24).size(104, 40).image(parts.headerSprites[2]).with<engine::Button>();
    top.add("Caption").stretch().text(QStringLiteral("Top hũ"), 18, entry::style::kBody);
    parts.topPotsHeader = top.node()->getComponent<engine::Image>();

    engine::Layout eventsPage = slide.add("EventsPage");
    eventsPage.pos(0, -25).size(210, 500).active(false).keep(parts.eventsPage);
    eventsPage.add("Text").pos(0, 160).size(200, 120).text(QStringLiteral("Sự kiện đang diễn ra"), 18,
                                                             entry::style::kBody);
    parts.eventsButton = entry::style::addButton(eventsPage, QStringLiteral("Events"), QStringLiteral("Sự kiện"), 0, 40,
                                                 look::kLogin, 190);
    parts.fanPageButton = entry::style::addButton(eventsPage, QStringLiteral("FanPage"), QStringLiteral("Fan page"),
                                                  0, -50, look::kLogin, 190);
    parts.authenButton = entry::style::addButton(eventsPage, QStringLiteral("Authen"), QStringLiteral("Nhận thưởng"),
                                                 0, -140, look::kRegister, 190);

    engine::Layout topPage = slide.add("TopPotsPage");
    topPage.pos(0, -25).size(210, 500).keep(parts.topPotsPage);
    engine::Layout bar = topPage.add("Tabs");
    bar.anchor(0.5, 1).pos(0, -20).size(208, 40);
    // In the order of PotTable::kLevels, so that a tab's index is its level position. Four tabs at
    // 52 each fill the bar's 208.
    static const std::array<const char*, 4> captions{"100", "500", "1K", "10K"};
    for (int i = 0; i < 4; ++i)
        parts.tabs[size_t(i)] = addTab(bar, i, QString::fromLatin1(captions[size_t(i)]), 52);

    engine::Layout rows = topPage.add("Rows");
    rows.pos(0, -22).size(210, 456).keep(parts.rows);
    auto* list = rows.component<engine::ListLayout>();
    // Seven rows of 58 with 6 between them and 4 of padding at top and bottom take 406 + 36 + 8 =
    // 450 of the 456 available.
    list->setSpacing(6);
    list->setPadding(QMarginsF(0, 4, 0, 4));
    list->setExpandChildren(true);
    // Added before any other child, because the template is expected as the first child of Rows.
    // It is inactive, with empty texts and picture, so it does not show as a row itself.
    engine::Layout row = rows.add("Row");
    row.size(200, 58).rect(look::kTile, 10).active(false).with<engine::Button>().keep(parts.rowTemplate);
    row.add("Title").anchor(0, 0.5).pivot(0, 0.5).pos(64, 12).size(140, 24).text(QString(), 16, entry::style::kBody,
                                                                                  Qt::AlignLeft | Qt::AlignVCenter);
    row.add("Value").anchor(0, 0.5).pivot(0, 0.5).pos(64, -14).size(140, 26).text(QString(), 18, look::kBalance,
                                                                                   Qt::AlignLeft | Qt::AlignVCenter);
    row.add("Picture").anchor(0, 0.5).pos(32, 0).size(52, 52).image(QString());
    return parts;
}

} // namespace lobby
