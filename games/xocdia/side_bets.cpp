/*
 * Drives the side-bet panel, the offer pop-up and the seat labels through widgets held by
 * reference. The slider panel supplies both the chip amount and the multiple, and maxSteps() above
 * 0 is the test that it has something to give. A received offer is stored apart from the slider,
 * so answering it does not depend on where the slider stands.
 */
#include "games/xocdia/side_bets.h"

#include "engine/node.h"
#include "engine/widgets/text.h"
#include "games/xocdia/xocdia_scene.h"

namespace games::xocdia {

QString sideName(int side)
{
    return side != 0 ? QStringLiteral("LẺ") : QStringLiteral("CHẴN");
}

SideBets::SideBets(const XocDiaWidgets& widgets)
    : m_w(widgets), m_panel({widgets.sideBetPanel, widgets.sideBetSlider, widgets.sideBetAmount})
{
}

bool SideBets::open(std::int64_t tableBet, const std::vector<std::pair<int, QString>>& seats)
{
    // The slider keeps where it was left from one opening to the next.
    const int last = m_panel.maxSteps() > 0 ? m_panel.steps() : 1;
    if (!m_panel.open(tableBet, kMaxMultiple, last))
        return false;
    // Rows are switched off first, so a seat that emptied since the last opening does not keep its
    // old name.
    for (const XocDiaWidgets::SideBetRow& row : m_w.sideBetRows)
        if (row.row)
            row.row->setActive(false);
    for (const auto& [seat, name] : seats) {
        if (seat < 0 || seat >= XocDiaWidgets::kSeats)
            continue;
        const XocDiaWidgets::SideBetRow& row = m_w.sideBetRows[std::size_t(seat)];
        if (!row.row)
            continue;
        row.name->setText(name);
        row.row->setActive(true);
    }
    return true;
}

void SideBets::close()
{
    m_panel.close();
}

void SideBets::hideRow(int seat)
{
    if (seat >= 0 && seat < XocDiaWidgets::kSeats)
        if (engine::Node* row = m_w.sideBetRows[std::size_t(seat)].row)
            row->setActive(false);
}

std::int64_t SideBets::amount() const
{
    return m_panel.maxSteps() > 0 ? m_panel.amount() : 0;
}

int SideBets::multiple() const
{
    // A slider standing at 0 still gives 1, the smallest multiple an offer carries.
    return m_panel.maxSteps() > 0 ? std::max(1, m_panel.steps()) : 1;
}

void SideBets::showOffer(const QString& text, const Offer& offer)
{
    m_pending = offer;
    if (m_w.offerText)
        m_w.offerText->setText(text);
    if (m_w.offerPopup)
        m_w.offerPopup->setActive(true);
}

void SideBets::hideOffer()
{
    // Only the view goes: m_pending stays, so the answer can still be read after the pop-up is
    // hidden.
    if (m_w.offerPopup)
        m_w.offerPopup->setActive(false);
}

void SideBets::label(int seat, const QString& text)
{
    if (seat < 0 || seat >= XocDiaWidgets::kSeats)
        return;
    engine::Text* label = m_w.sideBetLabels[std::size_t(seat)];
    if (!label)
        return;
    label->setText(text);
    // The label's parent is what shows and hides; hideLabels() switches off the same node.
    if (engine::Node* pill = label->node()->parent())
        pill->setActive(true);
}

void SideBets::hideLabels()
{
    for (engine::Text* label : m_w.sideBetLabels)
        if (label && label->node()->parent())
            label->node()->parent()->setActive(false);
}

} // namespace games::xocdia
