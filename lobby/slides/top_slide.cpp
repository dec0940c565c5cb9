/*
 * Turns button presses and a timer into ranked rows of pots. A tab change restarts the timer,
 * marks the tab and fetches rows for its level: growing placeholders without a login, otherwise a
 * server request whose reply is read, sorted and shown. Both paths clear the old rows first, and
 * that clearing raises m_rowsGeneration, by which a late reply is recognised. Nodes and widgets
 * are kept as Weak handles and tested at each use.
 */
#include "lobby/slides/top_slide.h"

#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/services/money_format.h"
#include "core/ui/count_up.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_template.h"
#include "entry/game_catalog.h"
#include "entry/shell.h"
#include "lobby/lobby_log.h"
#include "lobby/openers/feature.h"
#include "lobby/pots/all_request.h"
#include "lobby/pots/panel.h"
#include "lobby/pots/table.h"
#include "lobby/slides/pot_records.h"
#include "platform/services.h"

#include <QDebug>
#include <exception>
#include <limits>

namespace lobby {

namespace {
engine::SingleLive<TopSlide, engine::Newcomer::DestroysItsNode> s_instance;

void setInteractable(engine::Node* node, bool on)
{
    if (node)
        if (auto* button = node->getComponent<engine::Button>())
            button->setInteractable(on);
}

// A node with too few children is left as it is. Only the upper bound is tested, so index must not
// be negative; the calls here pass 0 and 1.
void setChildActive(engine::Node* node, int index, bool on)
{
    if (node && index < node->childCount())
        node->child(index)->setActive(on);
}

// Null covers three cases alike: no row, no child of that name, or a child without a Text.
engine::Text* rowText(engine::Node* row, const char* name)
{
    engine::Node* child = row ? row->findChild(QString::fromLatin1(name)) : nullptr;
    return child ? child->getComponent<engine::Text>() : nullptr;
}
} // namespace

TopSlide::TopSlide(const SlideParts& parts)
    : m_eventsPage(parts.eventsPage), m_topPotsPage(parts.topPotsPage), m_eventsHeader(parts.eventsHeader),
      m_topPotsHeader(parts.topPotsHeader), m_headerSprites(parts.headerSprites), m_rows(parts.rows),
      m_rowTemplate(parts.rowTemplate)
{
    for (std::size_t i = 0; i < parts.tabs.size(); ++i)
        m_tabs[i] = parts.tabs[i];
    bindButtons(parts);
}

TopSlide* TopSlide::instance()
{
    return s_instance.get();
}

void TopSlide::awake()
{
    s_instance.claim(this);
}

void TopSlide::onDestroy()
{
    s_instance.release(this);
}

void TopSlide::bindButtons(const SlideParts& parts)
{
    // The buttons keep these closures, possibly longer than the slide lives, so each holds a Weak
    // handle and does nothing once it has expired.
    engine::Weak<TopSlide> self(this);
    auto bind = [self](engine::Node* node, std::function<void(TopSlide&)> action) {
        if (!node)
            return;
        if (auto* button = node->getComponent<engine::Button>())
            button->addOnClick([self, action] {
                if (TopSlide* me = self.get())
                    action(*me);
            });
    };
    bind(parts.eventsHeader ? parts.eventsHeader->node() : nullptr, [](TopSlide& s) { s.OpenEventSlide(); });
    bind(parts.topPotsHeader ? parts.topPotsHeader->node() : nullptr, [](TopSlide& s) { s.OpenTopSlide(); });
    for (int tab = 0; tab < 4; ++tab)
        bind(parts.tabs[std::size_t(tab)], [tab](TopSlide& s) { s.ChangeTopSlide(tab); });
    const std::array<std::pair<engine::Button*, const char*>, 3> slideButtons{
        {{parts.eventsButton, "events"}, {parts.fanPageButton, "fanpage"}, {parts.authenButton, "authen"}}};
    for (const auto& [button, name] : slideButtons)
        if (button)
            bind(button->node(), [name = QString::fromLatin1(name)](TopSlide& s) { s.OpenSlideControl(name); });
}

void TopSlide::OpenTopSlide()
{
    if (!FeatureOpeners::requireLogin())
        return;
    // Sprites 0 and 1 are the events header open and closed, 2 and 3 the top-pots header open and
    // closed. OpenEventSlide sets the other pair, 0 and 3.
    if (engine::Image* img = m_eventsHeader.get())
        img->setSprite(m_headerSprites[1]);
    if (engine::Image* img = m_topPotsHeader.get())
        img->setSprite(m_headerSprites[2]);
    if (engine::Node* page = m_eventsPage.get())
        page->setActive(false);
    if (engine::Node* page = m_topPotsPage.get())
        page->setActive(true);
    // The open page's header takes no press, so a second click cannot throw the tab back to 3.
    setInteractable(m_topPotsHeader ? m_topPotsHeader->node() : nullptr, false);
    setInteractable(m_eventsHeader ? m_eventsHeader->node() : nullptr, true);
    ChangeTopSlide(3);
}

// Only pages and headers change here: the tab index, its rows and the running advance stay as they
// are.
void TopSlide::OpenEventSlide()
{
    if (!FeatureOpeners::requireLogin())
        return;
    if (engine::Image* img = m_eventsHeader.get())
        img->setSprite(m_headerSprites[0]);
    if (engine::Image* img = m_topPotsHeader.get())
        img->setSprite(m_headerSprites[3]);
    if (engine::Node* page = m_eventsPage.get())
        page->setActive(true);
    if (engine::Node* page = m_topPotsPage.get())
        page->setActive(false);
    setInteractable(m_eventsHeader ? m_eventsHeader->node() : nullptr, false);
    setInteractable(m_topPotsHeader ? m_topPotsHeader->node() : nullptr, true);
}

// Zero means no routine. The id is zeroed even without an engine, so a repeated call does nothing.
void TopSlide::stopRoutine(engine::RoutineId& id)
{
    if (id && engine())
        engine()->routines().stop(id);
    id = 0;
}

void TopSlide::ChangeTopSlide(int tab)
{
    m_topSlideIndex = tab;
    // Stopping before starting keeps a single timer, so a pressed tab gets its full 10 s. When the
    // advance itself calls this, m_advance is the routine now running, so that call has to stay
    // its last statement.
    stopRoutine(m_advance);
    if (engine())
        m_advance = engine()->routines().start(this, TopSlideAdvanceRoutine());
    for (const auto& weakTab : m_tabs) {
        setInteractable(weakTab.get(), true);
        setChildActive(weakTab.get(), 0, false);
    }
    // An index outside 0..3 leaves no tab marked and loads nothing, though the advance is already
    // started.
    if (tab < 0 || tab >= int(m_tabs.size()))
        return;
    engine::Node* chosen = m_tabs[std::size_t(tab)].get();
    setInteractable(chosen, false);
    setChildActive(chosen, 1, true);
    setChildActive(chosen, 0, true);
    try {
        GetValueTopPot(tab);
    } catch (const std::exception& error) {
        // The tab keeps the rows made so far; the advance goes on.
        qCWarning(lcLobby) << "lobby: top slide tab" << tab << "failed:" << error.what();
    }
}

engine::Routine TopSlide::TopSlideAdvanceRoutine()
{
    // One wait and one step, not a loop: ChangeTopSlide starts the next wait. After 3 comes (3 +
    // 1) % 4 = 0; an index outside 0..3 is kept.
    co_await engine::WaitSeconds{kAdvanceSeconds};
    int next = m_topSlideIndex;
    if (next >= 0 && next <= 3)
        next = (next + 1) % 4;
    ChangeTopSlide(next);
}

void TopSlide::clearRows()
{
    // Rows asked for before are no longer wanted: their reply would add them to these.
    ++m_rowsGeneration;
    m_topPotRows.clear();
    // The template shares its parent with the copies and must be spared, or makeRow would have
    // nothing to clone.
    if (engine::Node* rows = m_rows.get())
        engine::clearExceptTemplate(rows, m_rowTemplate.get());
}

void TopSlide::GetValueTopPot(int level)
{
    if (!services::AppState::instance().isLoggedIn) {
        showPlaceholderTopPots(level);
        return;
    }
    clearRows();
    m_topPotLevel = level;
    engine::Weak<TopSlide> self(this);
    // Taken after clearRows has raised it; a value read earlier would make every reply look late.
    // If tab 2 is asked at generation 5 and tab 3 then raises it to 6, the reply for tab 2 still
    // carries 5 and is dropped.
    const int generation = m_rowsGeneration;
    PotsAllRequest::ask(this, [self, level, generation](protocol::InPacket& reply) {
        TopSlide* me = self.get();
        if (!me)
            return;
        if (me->m_rowsGeneration != generation) {
            qCDebug(lcLobby) << "lobby: top pots of tab" << level << "dropped, another tab is shown";
            return;
        }
        me->PotListHandler(level, reply);
    });
}

// Null means no copy could be made. A position outside the table, such as the -1 of an unknown
// game, skips title and picture but still sets the value.
engine::Node* TopSlide::makeRow(int gamePosition, std::int32_t value)
{
    engine::Node* row = engine::cloneFromTemplate(m_rowTemplate.get(), m_rows.get());
    if (!row)
        return nullptr;
    if (gamePosition >= 0 && gamePosition < PotTable::kGameCount) {
        const PotTable::Game& game = PotTable::games()[std::size_t(gamePosition)];
        if (engine::Text* title = rowText(row, "Title"))
            title->setText(game.title);
        if (engine::Node* picture = row->findChild(u"Picture"))
            if (auto* image = picture->getComponent<engine::Image>())
                image->setSprite(game.picture);
    }
    if (engine::Text* text = rowText(row, "Value"))
        text->setText(Utils::FormatThousands(qint64(value)));
    return row;
}

void TopSlide::setRowAction(engine::Node* row, int gamePosition)
{
    auto* button = row ? row->getComponent<engine::Button>() : nullptr;
    if (!button)
        return;
    // Clearing first leaves the row with this one handler, whatever the copy came with.
    button->clearOnClick();
    engine::Weak<TopSlide> self(this);
    button->addOnClick([self, gamePosition] {
        TopSlide* me = self.get();
        if (!me || !me->engine())
            return;
        if (gamePosition < 0 || gamePosition >= PotTable::kGameCount)
            return;
        // A game with a window opens it; a game with a scene of its own is entered at once.
        const QString code = QString::fromLatin1(PotTable::games()[std::size_t(gamePosition)].code);
        const entry::GameRow* game = entry::GameCatalog::instance().byGameKey(code);
        if (!game)
            return;
        if (game->window) {
            if (FeatureOpeners* openers = FeatureOpeners::instance())
                openers->OpenMiniGame(game->gameKey);
            else
                qCWarning(lcLobby) << "lobby: no feature openers for a top slide row";
        } else if (!game->entryScene.isEmpty()) {
            me->engine()->scenes().load(game->entryScene);
        }
    });
}

void TopSlide::PotListHandler(int level, protocol::InPacket& reply)
{
    // The level indexes potByLevel and potSlots below, so it is checked before the reply is read.
    if (level < 0 || level >= int(PotTable::kLevels.size())) {
        qCWarning(lcLobby) << "lobby: top pots for a bad level" << level;
        return;
    }
    // Everything is read and sorted before the first row is made, so a short frame throws without
    // adding any. Rows are not moved afterwards: the order of making them is the ranking.
    std::vector<PotRecord> records = readPotRecords(reply, level);
    sortPotRecords(records, level);
    PotsPanel* panel = PotsPanel::live();
    for (const PotRecord& record : records) {
        const std::int32_t pot = record.potByLevel[std::size_t(level)];
        // A record still at its defaults holds 0 at level 0 and 1 at level 1, and both are dropped
        // here.
        if (pot <= 1)
            continue;
        const auto position = PotTable::positionOf(record.gameCode);
        engine::Node* row = makeRow(position.value_or(-1), pot);
        if (!row)
            return;
        if (!position) {
            // An unknown game keeps its copy, hidden.
            row->setActive(false);
            continue;
        }
        setRowAction(row, *position);
        const int slot = PotTable::games()[std::size_t(*position)].potSlots[std::size_t(level)];
        if (panel && slot >= 0)
            panel->setTopPotText(slot, rowText(row, "Value"));
    }
}

void TopSlide::showPlaceholderTopPots(int level)
{
    if (level < 0 || level > 3)
        return;
    m_topPotLevel = level;
    // The growth must end before the rows and text handles it works on are replaced.
    stopPlaceholderGrowth();
    stopRoutine(m_lastRoll);
    clearRows();
    m_fakeTopPotTexts = {};
    // Level 1 has placeholders for positions 0 to 2 only. PlaceholderTopPotRoutine repeats this
    // choice and must agree with it, and m_fakeTopPotTexts has room for 7.
    const int games = level == 1 ? 3 : PotTable::kGameCount;
    std::vector<engine::Node*> made(std::size_t(games), nullptr);
    for (int p = 0; p < games; ++p) {
        const std::int32_t* value = m_placeholders.value(level, p);
        engine::Node* row = makeRow(p, value ? *value : 0);
        if (!row)
            return;
        // Placeholder rows have no action.
        if (auto* button = row->getComponent<engine::Button>())
            button->clearOnClick();
        m_topPotRows.emplace_back(row);
        m_fakeTopPotTexts[std::size_t(p)] = rowText(row, "Value");
        made[std::size_t(p)] = row;
    }
    // Falling order of the made-up values, the template staying first.
    const std::vector<int>& order = SlidePlaceholderPots::order(level);
    // The order lists game positions, so {2, 0, 1} puts game 2 at child 1, game 0 at child 2 and
    // game 1 at child 3. Each entry must be below the number of rows made.
    for (std::size_t i = 0; i < order.size(); ++i)
        if (engine::Node* row = made[std::size_t(order[i])])
            row->setSiblingIndex(int(i) + 1);
    if (engine())
        m_growth = engine()->routines().start(this, PlaceholderTopPotRoutine(level));
}

// Runs until stopped and grows the given level only. The amounts live in m_placeholders, not in
// the rows, so a tab shown again goes on from the amount it had reached.
engine::Routine TopSlide::PlaceholderTopPotRoutine(int level)
{
    const int games = level == 1 ? 3 : PotTable::kGameCount;
    const std::int32_t step = SlidePlaceholderPots::step(level);
    co_await engine::WaitSeconds{kGrowthSeconds};
    for (;;) {
        for (int p = 0; p < games; ++p) {
            // The limit is tested by subtraction because adding first could itself overflow. With
            // a step of 100, 2147483547 may still grow to 2147483647 and then stays there.
            std::int32_t* value = m_placeholders.value(level, p);
            // A lobby left open for weeks stops growing rather than overflow.
            if (!value || *value > std::numeric_limits<std::int32_t>::max() - step)
                continue;
            engine::Text* text = m_fakeTopPotTexts[std::size_t(p)].get();
            if (text && text->node() && engine()) {
                // Quick: a random wait of 0.5 to 1 s; the count ends with its row.
                const double delay = platform::services().random().real(0.5, 1.0);
                // Started before the step is added below, so that it counts from the old amount to
                // the new one. Each game overwrites m_lastRoll, which ends up naming the last
                // count started.
                m_lastRoll = engine()->routines().start(
                    text->node(), Utils::CountUpRoutine(text, *value, qint64(*value) + step, 1.0, 1.2, delay));
            }
            *value += step;
        }
        co_await engine::WaitSeconds{kGrowthSeconds};
    }
}

// Ends the loop only: counts already started are not stopped here, and the amounts keep what they
// reached.
void TopSlide::stopPlaceholderGrowth()
{
    stopRoutine(m_growth);
}

void TopSlide::OpenSlideControl(const QString& name)
{
    if (!FeatureOpeners::requireLogin())
        return;
    if (name == QLatin1String("events")) {
        if (services::AppState::instance().eventOpen)
            if (entry::LoadingControl* shell = entry::LoadingControl::instance())
                if (shell->loadingGojList.has(FeatureOpeners::kEventsButtonSlot))
                    shell->loadingGojList.get(FeatureOpeners::kEventsButtonSlot)->setActive(false);
        return;
    }
    FeatureOpeners* openers = FeatureOpeners::instance();
    // Only the two names that need the openers are refused without them. Any other name fails both
    // comparisons below, so the null pointer is never followed.
    if (!openers && (name == QLatin1String("fanpage") || name == QLatin1String("authen"))) {
        qCWarning(lcLobby) << "lobby: no feature openers for the slide button" << name;
        return;
    }
    if (name == QLatin1String("fanpage"))
        openers->OpenFanPage();
    else if (name == QLatin1String("authen"))
        openers->OpenExchange(true);
}

} // namespace lobby
