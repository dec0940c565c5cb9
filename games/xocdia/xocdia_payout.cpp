/*
 * Plays the end of a round as a chain of timed steps. open() lays the coins and lifts the lid at
 * once, then queues the lighting, the settling of a sold gate, the banker's collecting and paying,
 * the winners' chips going home and the summary. The steps share the chips on the gates, so their
 * order decides whose seat the chips move to. close() and reset() both undo the lid and the
 * lights, but reset() also cancels pending steps and hides the figures.
 */
#include "games/xocdia/xocdia_payout.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/table/frame_widgets.h"
#include "games/xocdia/gate_chips.h"
#include "games/xocdia/xocdia_scene.h"

#include <QRandomGenerator>

namespace games::xocdia {

namespace {
constexpr double kCoinSide = 40;
// The lid rests beside the plate while the bowl is open.
constexpr QPointF kLidAside{-190, 0};
constexpr double kLidDownSeconds = 2.0;
constexpr double kHomeSeconds = 1.0;
constexpr double kCollectSeconds = 0.5;
// The figures of the seats at the screen's edges stay on it at the top of their pulse.
constexpr double kPulse = 1.15;
const QColor kGain{250, 210, 80};
const QColor kLoss{150, 170, 200};

// Each coin in its own quarter of the plate, apart enough never to cover another.
QPointF coinSpot(int k)
{
    auto* random = QRandomGenerator::global();
    // bounded(30) gives 0 to 29, so each offset lies between 25 and 54. Centres in neighbouring
    // quarters are thus at least 50 apart, which leaves a gap of 10 between coins 40 wide.
    const double x = 25 + random->bounded(30);
    const double y = 25 + random->bounded(30);
    // Clockwise from the top left: 0 top left, 1 top right, 2 bottom right, 3 bottom left.
    const bool left = k == 0 || k == 3;
    const bool top = k < 2;
    return QPointF(left ? -x : x, top ? y : -y);
}
} // namespace

void XocDiaPayout::open(const Divide& divide, const Sale& sale, std::optional<int> bankerSeat, int collectSeat,
                        std::vector<Figure> figures, std::optional<bool> ownWon, std::function<void()> onSummary)
{
    layCoins(divide.counted);
    table::playUiSound("open_bowl");
    if (m_w.lid) {
        // Taken at the first opening and kept: at a later one the lid may still be moving or
        // aside, and that place would become its rest.
        if (!m_lidRest)
            m_lidRest = m_w.lid->position();
        engine::tween::kill(m_w.lid);
        engine::tween::move(m_w.lid, *m_lidRest + kLidAside, kLidSeconds);
    }
    m_lidUp = true;
    const bool sold = sale.gate >= 0;
    const bool buyerPays = sold && sale.bought && sale.gate == divide.mainGate;
    // Without a sale the banker collects at 3 s, pays at 4 s and the chips go home at 5 s. A sale
    // the buyer need not pay for shifts this to 3.5, 4.5 and 5.5, one the buyer pays for to 4, 5
    // and 6. The summary stays at 5 s, so it can show before the last chips leave.
    const double collectAt = buyerPays ? kSaleAt + 2.0 : sold ? kSaleAt + 1.5 : kSaleAt + 1.0;
    const int payer = bankerSeat.value_or(collectSeat);
    m_sequence.restart();
    // The steps run after open() has returned, so they hold copies of the divide and the sale, not
    // the caller's references.
    m_sequence.at(kLidSeconds, [this, divide] { light(divide, true); });
    if (sold)
        m_sequence.at(kSaleAt, [this, divide, sale] { settleSale(divide, sale); });
    if (buyerPays)
        m_sequence.at(kSaleAt + 0.5, [this, sale] { m_chips.sendHome(sale.gate, GateChips::kAnySeat, kHomeSeconds); });
    m_sequence.at(collectAt, [this, divide, collectSeat] { bankerCollects(divide, collectSeat); });
    m_sequence.at(collectAt + 1.0, [this, divide, payer] { bankerPays(divide, payer); });
    m_sequence.at(collectAt + 2.0, [this, divide, sale] { winnersPaid(divide, sale); });
    m_sequence.at(kSummaryAt, [this, figures = std::move(figures), ownWon, onSummary = std::move(onSummary)] {
        if (onSummary)
            onSummary();
        if (ownWon)
            table::playUiSound(*ownWon ? "win" : "lost");
        showFigures(figures);
    });
}

void XocDiaPayout::layCoins(int counted)
{
    if (!m_w.coins)
        return;
    // The last round's coins are still lying here, since close() leaves them.
    m_w.coins->destroyChildren();
    for (int k = 0; k < 4; ++k) {
        const QPointF at = coinSpot(k);
        // With `counted` 3, coins 0 to 2 take picture 0 and coin 3 takes picture 1.
        engine::Layout(m_w.coins, QStringLiteral("Coin%1").arg(k))
            .pos(at.x(), at.y())
            .size(kCoinSide, kCoinSide)
            .image(m_w.coinPictures[k < counted ? 0 : 1]);
    }
}

std::vector<int> XocDiaPayout::winners(const Divide& divide) const
{
    std::vector<int> gates{divide.mainGate};
    // A side gate of -1 means none and fails this test, which leaves the main gate alone.
    if (divide.sideGate > 1)
        gates.push_back(divide.sideGate);
    return gates;
}

void XocDiaPayout::light(const Divide& divide, bool on)
{
    // The coins say which main gate shows; the message says which pays.
    const int shown = divide.counted % 2 == 0 ? 0 : 1;
    for (int gate = 0; gate < rules::kGates; ++gate) {
        engine::Image* look = m_w.gateLooks[std::size_t(gate)];
        if (!look)
            continue;
        const bool lit = on && (gate == shown || gate == divide.sideGate);
        look->setColor(lit ? m_w.gateLitColour : m_w.gateColour);
    }
    // Kept so that close() and reset(), which receive no result, can darken the gates. They pass
    // *m_lit itself as `divide`, so this assignment must stay after the last use of it.
    m_lit = on ? std::optional<Divide>(divide) : std::nullopt;
}

void XocDiaPayout::settleSale(const Divide& divide, const Sale& sale)
{
    if (!sale.bought || !sale.buyerSeat) {
        // Nobody bought it (or the buyer sits nowhere): the bets go back.
        m_chips.sendHome(sale.gate, GateChips::kAnySeat, kCollectSeconds);
        return;
    }
    // On a sold gate the buyer stands in for the banker: paying onto it when it wins, taking its
    // bets when it loses.
    if (sale.gate == divide.mainGate)
        m_chips.payOnto(sale.gate, *sale.buyerSeat);
    else
        m_chips.sendTo(sale.gate, *sale.buyerSeat, kHomeSeconds);
}

void XocDiaPayout::bankerCollects(const Divide& divide, int collectSeat)
{
    const std::vector<int> won = winners(divide);
    // A losing gate that was sold is named here too, but settleSale dealt with its chips 1.5 s
    // earlier.
    for (int gate = 0; gate < rules::kGates; ++gate)
        if (std::find(won.begin(), won.end(), gate) == won.end())
            m_chips.sendTo(gate, collectSeat, kCollectSeconds);
}

void XocDiaPayout::bankerPays(const Divide& divide, int fromSeat)
{
    for (int gate : winners(divide))
        m_chips.payOnto(gate, fromSeat);
}

void XocDiaPayout::winnersPaid(const Divide& divide, const Sale&)
{
    for (int gate : winners(divide))
        m_chips.sendHome(gate, GateChips::kAnySeat, kHomeSeconds);
}

void XocDiaPayout::showFigures(const std::vector<Figure>& figures)
{
    for (const Figure& f : figures) {
        if (f.amount == 0 || f.seat < 0 || f.seat >= XocDiaWidgets::kSeats)
            continue;
        engine::Text* text = m_w.figures[std::size_t(f.seat)];
        if (!text)
            continue;
        // Widened before the sign is turned, because -2147483648 has no positive counterpart in 32
        // bits.
        const qint64 size = f.amount < 0 ? -qint64(f.amount) : qint64(f.amount);
        text->setText((f.amount > 0 ? QStringLiteral("+") : QStringLiteral("-")) + QString::number(size));
        text->setColor(f.amount > 0 ? kGain : kLoss);
        // The pill the text lies on shows and pulses with it.
        engine::Node* node = text->node()->parent() ? text->node()->parent() : text->node();
        node->setActive(true);
        node->setScale(1.0);
        engine::tween::kill(node);
        // Repeats without end; reset() is what stops the pulse and restores the scale.
        engine::tween::scale(node, kPulse, 0.5).loops(-1, engine::LoopType::Yoyo);
    }
}

// Leaves the sequence alone, so payout steps still pending play on after the lid starts down.
void XocDiaPayout::close()
{
    if (m_w.lid && m_lidRest) {
        engine::tween::kill(m_w.lid);
        engine::tween::move(m_w.lid, *m_lidRest, kLidDownSeconds);
        m_w.lid->setAsLastSibling();
    }
    m_lidUp = false;
    if (m_lit)
        light(*m_lit, false);
}

void XocDiaPayout::reset()
{
    // Cancelled first, so that no pending step can light gates or show figures again after the
    // clearing below.
    m_sequence.cancel();
    if (m_w.lid && m_lidRest) {
        engine::tween::kill(m_w.lid);
        m_w.lid->setPosition(*m_lidRest);
    }
    m_lidUp = false;
    if (m_lit)
        light(*m_lit, false);
    for (engine::Text* text : m_w.figures)
        if (text) {
            engine::Node* pill = text->node()->parent() ? text->node()->parent() : text->node();
            engine::tween::kill(pill);
            pill->setScale(1.0);
            pill->setActive(false);
        }
    for (engine::Text* text : m_w.boughtTexts)
        if (text && text->node()->parent())
            text->node()->parent()->setActive(false);
}

} // namespace games::xocdia
