#include "games/cards/chan/chan_lines.h"

#include "engine/node.h"
#include "engine/tween.h"
#include "games/cards/chan/chan_deck.h"
#include "games/cards/common/card_motion.h"
#include "games/cards/common/card_node.h"
#include "games/table/games_log.h"

#include <algorithm>

namespace games::cards::chan {

namespace {
int aliveChildren(const engine::Node* row)
{
    if (!row)
        return -1;
    return int(std::count_if(row->children().begin(), row->children().end(),
                             [](const std::unique_ptr<engine::Node>& c) { return !c->isDestroying(); }));
}
} // namespace

// The rows are kept as plain pointers and must outlive their use here; the middle and the marker
// are held weakly and may go first.
ChanLines::ChanLines(const std::array<SeatRows, kSeats>& rows, engine::Node* middle, engine::Node* marker)
    : m_rows(rows), m_middle(middle), m_marker(marker)
{}

bool ChanLines::runsLeft(int seat, int line)
{
    return seat == 1 || (seat == 0 && line == 1) || (seat == 2 && line == 2);
}

// With a spacing of 60, k = 2 is x = -120 for seat 1 and x = 120 for seat 3.
QPointF ChanLines::placeOf(int seat, int line, int k)
{
    const double x = kSpacing * k;
    return QPointF(runsLeft(seat, line) ? -x : x, 0);
}

engine::Node* ChanLines::rowOf(int seat, int line) const
{
    if (seat == kMiddle)
        return line == 0 ? m_middle.get() : nullptr;
    if (seat < 0 || seat >= kSeats)
        return nullptr;
    const SeatRows& r = m_rows[std::size_t(seat)];
    // Every line number other than 1 and 2 falls to the lower row, not to null.
    return line == 1 ? r.pairs : line == 2 ? r.discards : r.lower;
}

int ChanLines::rowCount(int seat, int line) const
{
    return aliveChildren(rowOf(seat, line));
}

engine::Node* ChanLines::makeCard(engine::Node* row, int id, bool left)
{
    engine::Node* card = m_cards.make(row, id, CardSide::Face, chanDeck());
    if (left)
        card->setAsFirstSibling();
    card->setScale(kScale);
    return card;
}

void ChanLines::place(int seat, int line, const std::vector<int>& ids)
{
    // Null covers a seat out of range too, so past the check the seat is the middle or 0 to 3, and
    // the latter can index the arrays.
    engine::Node* row = rowOf(seat, line);
    if (!row) {
        qCWarning(games::lcGames) << "chan: line" << line << "of seat" << seat << "has no row, skipped";
        return;
    }
    // Counted once before the loop: the cards added below raise the row's own count, and i already
    // accounts for them.
    const int n = aliveChildren(row);
    for (int i = 0; i < int(ids.size()); ++i) {
        const int id = ids[std::size_t(i)];
        if (seat == kMiddle) {
            if (n + i >= kMaxRowCards)
                break;
            makeCard(row, id, false);
            continue;
        }
        const SeatRows& rows = m_rows[std::size_t(seat)];
        if (line == 2) {
            if (n + i >= kMaxRowCards)
                break;
            engine::Node* card = makeCard(row, id, runsLeft(seat, 2));
            card->setPosition(placeOf(seat, 2, n + i));
            m_discards[std::size_t(seat)].emplace_back(card);
        } else if (line == 1) {
            // Two ids share one place: with n = 2 the first four ids go to upper 2, lower 2, upper
            // 3 and lower 3. Without a lower row the odd ones are left out.
            if (n + i / 2 >= kMaxRowCards)
                break;
            engine::Node* into = i % 2 == 0 ? row : rows.lower;
            if (!into)
                continue;
            makeCard(into, id, runsLeft(seat, 1))->setPosition(placeOf(seat, 1, n + i / 2));
        } else {
            if (n + i >= kMaxRowCards)
                break;
            makeCard(row, id, runsLeft(seat, line));
        }
    }
}

void ChanLines::fly(int seat, const std::vector<int>& ids)
{
    engine::Node* row = rowOf(seat, 2);
    if (!row || seat == kMiddle) {
        qCWarning(games::lcGames) << "chan: cards to seat" << seat << "skipped";
        return;
    }
    const int n = aliveChildren(row);
    const engine::Node* middle = m_middle.get();
    for (int i = 0; i < int(ids.size()) && n + i < kMaxRowCards; ++i) {
        const int id = ids[std::size_t(i)];
        // Made with -1 it shows the template; the real face comes with the turn below.
        engine::Node* card = m_cards.make(row, -1, CardSide::Face, chanDeck());
        if (runsLeft(seat, 2))
            card->setAsFirstSibling();
        if (middle)
            card->setWorldPosition(middle->worldPosition());
        card->setScale(kScale);
        m_discards[std::size_t(seat)].emplace_back(card);
        flightStarted();
        m_inFlight.push_back({engine::Weak<engine::Node>(card), id});
        // The callback holds the lines as a plain pointer, so it looks at this weak handle first,
        // which expires together with them.
        std::weak_ptr<int> alive = m_alive;
        motion::slideTo(card, placeOf(seat, 2, n + i), kSlide + kSlideStep * i, [this, alive, card] {
            if (alive.expired())
                return;
            std::erase_if(m_inFlight, [card](const Flight& f) { return !f.card.get() || f.card.get() == card; });
            flightLanded();
        });
        motion::turnToFace(card, id, kTurn + kTurnStep * i, kTurnBack, {}, chanDeck());
    }
}

bool ChanLines::eat(int fromSeat, int toSeat, std::optional<int> partner)
{
    if (fromSeat < 0 || fromSeat >= kSeats || toSeat < 0 || toSeat >= kSeats)
        return false;
    auto& record = m_discards[std::size_t(fromSeat)];
    // Drops the handles of cards gone, so that back() below is the newest living discard.
    std::erase_if(record, [](const engine::Weak<engine::Node>& c) { return !c.get() || c.get()->isDestroying(); });
    engine::Node* row = rowOf(toSeat, 1);
    if (record.empty() || !row)
        return false;
    // Counted before the card joins the row, so n is its own place and that of the partner under
    // it.
    const int n = aliveChildren(row);
    if (n >= kMaxRowCards)
        return false;
    engine::Node* card = record.back().get();
    record.pop_back();
    if (engine::Node* marker = m_marker.get())
        marker->setActive(false);
    card->setParent(row, true);
    if (runsLeft(toSeat, 1))
        card->setAsFirstSibling();
    // A card eaten in flight lands here instead: its flight is over.
    const auto flying =
        std::find_if(m_inFlight.begin(), m_inFlight.end(), [card](const Flight& f) { return f.card.get() == card; });
    if (flying != m_inFlight.end()) {
        // The id is copied before the erase ends the iterator. The card may still show the
        // template, so its face is put on at once.
        const int id = flying->id;
        m_inFlight.erase(flying);
        engine::tween::kill(card);
        showFace(card, id, chanDeck());
        flightLanded();
    }
    card->setScale(kScale);
    if (partner && m_rows[std::size_t(toSeat)].lower)
        makeCard(m_rows[std::size_t(toSeat)].lower, *partner, runsLeft(toSeat, 1))->setPosition(placeOf(toSeat, 1, n));
    // This callback holds the marker weakly and not the lines, so it needs no check that they
    // still exist.
    motion::slideTo(card, placeOf(toSeat, 1, n), kEatSlide, [marker = m_marker] {
        if (engine::Node* m = marker.get())
            m->setActive(false);
    });
    return true;
}

void ChanLines::clear()
{
    m_cards.clear();
    for (auto& record : m_discards)
        record.clear();
    m_inFlight.clear();
    m_flights = 0;
    if (engine::Node* marker = m_marker.get())
        marker->setActive(false);
}

int ChanLines::discardCount(int seat) const
{
    if (seat < 0 || seat >= kSeats)
        return 0;
    const auto& record = m_discards[std::size_t(seat)];
    return int(std::count_if(record.begin(), record.end(),
                             [](const engine::Weak<engine::Node>& c) { return c.get() && !c.get()->isDestroying(); }));
}

std::vector<engine::Node*> ChanLines::discards(int seat) const
{
    std::vector<engine::Node*> out;
    if (seat < 0 || seat >= kSeats)
        return out;
    for (const engine::Weak<engine::Node>& c : m_discards[std::size_t(seat)])
        if (c.get() && !c.get()->isDestroying())
            out.push_back(c.get());
    return out;
}

void ChanLines::flightStarted()
{
    if (m_flights++ == 0)
        if (engine::Node* marker = m_marker.get())
            marker->setActive(true);
}

void ChanLines::flightLanded()
{
    // Three flights hide the marker on the third landing; the check above zero keeps a landing
    // that comes after clear() from taking the count negative.
    if (m_flights > 0 && --m_flights == 0)
        if (engine::Node* marker = m_marker.get())
            marker->setActive(false);
}

} // namespace games::cards::chan
