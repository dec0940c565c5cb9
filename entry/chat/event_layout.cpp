/*
 * Builds the node tree of the event panel, hidden and without events, and returns pointers to the
 * nodes its controller works on. A dimmed cover holds two halves, each placed at its off-screen
 * position and each with a clipped scroll area made by the same helper. The list gets one inactive
 * template row, which the controller copies for its events. Within a builder the order matters
 * wherever a line looks up a child or uses a pointer stored just before.
 */
#include "entry/chat/event_layout.h"

#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "entry/chat/event_row_style.h"
#include "entry/floating_cover.h"
#include "entry/shell_style.h"

#include <QMarginsF>

namespace entry {

namespace {

constexpr double kHeight = 880;
constexpr double kListWidth = 500;
constexpr double kDetailWidth = 1000;
constexpr double kRowHeight = 150;
constexpr double kRowInset = 10;
constexpr double kTextInset = 16;
const QColor kHalf(24, 38, 72, 240);
const QColor kRow(36, 56, 100);

// A scrolling area whose "Content" stacks its children top down.
engine::Layout addScrollArea(engine::Layout& parent, const QString& name, double inset, double bottom,
                             engine::ScrollView*& scroll, double spacing)
{
    engine::Layout view = parent.add(name);
    view.anchors(0, 0, 1, 1).clip();
    // With stretched anchors the size delta is added to the parent's size. For the detail body,
    // inset 40 and bottom 130 give a delta of -80 by -170, so 880 leaves 710; moving the centre up
    // by (130 - 40) / 2 = 45 then puts the larger gap at the bottom.
    view.node()->setSizeDelta(QSizeF(-2 * inset, -inset - bottom));
    view.node()->setPosition(0, (bottom - inset) / 2);
    scroll = view.component<engine::ScrollView>();
    scroll->setHorizontal(false);
    engine::Layout content = view.add(QStringLiteral("Content"));
    // Anchored and pivoted at the top edge, so the content grows downwards as the list fits it to
    // its children.
    content.anchors(0, 1, 1, 1).pivot(0.5, 1);
    content.node()->setSizeDelta(QSizeF(0, 0));
    auto* list = content.component<engine::ListLayout>();
    list->setSpacing(spacing);
    list->setFitToContent(true);
    return content;
}

void buildRowTemplate(engine::Layout& rows, EventLayout& out)
{
    engine::Layout row = rows.add(QStringLiteral("EventRow"));
    row.size(kListWidth - 2 * kRowInset, kRowHeight).rect(kRow, 14).active(false).keep(out.rowTemplate);
    // The template's button has no handler; the controller adds one to each copy, bound to that
    // copy's event.
    row.component<engine::Button>();
    // Titles and summaries come from the server: drawn literally.
    row.add(QStringLiteral("Title"))
        .anchors(0, 1, 1, 1)
        .pivot(0.5, 1)
        .pos(0, -8)
        .plainText(QString(), eventrow::kTitleSize, style::kBody, int(Qt::AlignLeft | Qt::AlignVCenter));
    engine::Node* title = row.node()->findChild(u"Title");
    title->setSizeDelta(QSizeF(-2 * kTextInset, 52));
    // A title is cut to a length that fits one line.
    title->getComponent<engine::Text>()->setWrap(false);
    row.add(QStringLiteral("Summary"))
        .anchors(0, 0, 1, 1)
        .plainText(QString(), eventrow::kPlainSummarySize, style::kBody, int(Qt::AlignLeft | Qt::AlignTop));
    engine::Node* summary = row.node()->findChild(u"Summary");
    // The summary fills the row below the title: 150 - 70 leaves 80, and the shift of -31 starts
    // it 66 below the row's top. The title ends at 8 + 52 = 60, so 6 stay free between them.
    summary->setSizeDelta(QSizeF(-2 * kTextInset, -70));
    summary->setPosition(0, -31);
    // Needs both child texts in place and the template pointer already stored by keep above.
    eventrow::applyStyle(out.rowTemplate, false);
}

void buildListHalf(engine::Layout& panel, EventLayout& out)
{
    engine::Layout half = panel.add(QStringLiteral("EventList"));
    // The pivot is the left edge, so at x = -500 a half 500 wide ends exactly at the screen's
    // edge.
    half.anchor(0, 1).pivot(0, 1).size(kListWidth, kHeight).pos(EventLayout::kListOut, EventLayout::kTop);
    half.rect(kHalf, 24).keep(out.listHalf);
    engine::Layout rows = addScrollArea(half, QStringLiteral("Rows"), kRowInset, kRowInset, out.rowScroll, 12);
    out.rowContainer = rows;
    buildRowTemplate(rows, out);
}

void buildDetailHalf(engine::Layout& panel, EventLayout& out)
{
    engine::Layout half = panel.add(QStringLiteral("EventDetail"));
    half.anchor(0.5, 1).pivot(0.5, 1).size(kDetailWidth, kHeight).pos(EventLayout::kDetailOut, EventLayout::kTop);
    half.rect(kHalf, 24).keep(out.detailHalf);
    // The bottom gap of 130 keeps the text clear of the link button, whose centre sits 65 above
    // the half's lower edge, the middle of that strip.
    engine::Layout body = addScrollArea(half, QStringLiteral("Body"), 40, 130, out.bodyScroll, 0);
    body.node()->getComponent<engine::ListLayout>()->setSizeFromText(true);
    // The event's text is the server's: drawn literally.
    engine::Layout text = body.add(QStringLiteral("Text"));
    text.size(kDetailWidth - 80, 60).plainText(QString(), 30, style::kBody, int(Qt::AlignLeft | Qt::AlignTop));
    out.bodyText = text.node()->getComponent<engine::Text>();
    out.linkButton = style::addButton(half, QStringLiteral("BtnLink"), QStringLiteral("Xem chi tiết"), 0,
                                      -kHeight / 2 + 65, style::kOkButton, 280);
    // Stays hidden until an event that has a link is selected.
    out.linkButton->node()->setActive(false);
    // Beside the half's top-right corner, clear of the text; it slides with the half.
    out.closeButton = style::addButton(half, QStringLiteral("BtnClose"), QStringLiteral("X"), kDetailWidth / 2 + 55,
                                       kHeight / 2 - 35, style::kCancelButton, 70);
}

} // namespace

EventLayout buildEventLayout(engine::Layout& area)
{
    EventLayout out;
    engine::Layout panel = area.add(QStringLiteral("EventPanel"));
    panel.stretch().rect(style::kDim).active(false).keep(out.panel);
    panel.component<FloatingCover>();
    buildListHalf(panel, out);
    buildDetailHalf(panel, out);
    return out;
}

} // namespace entry
