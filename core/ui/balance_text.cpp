/*
 * Keeps text widgets in step with the player's balances: a text is written when it is bound and
 * rewritten when the event for its balance fires. The bindings sit in one list, from which show
 * and the event handlers pick entries; write reads the current value and put formats and sets it.
 * Subscriptions are made under the owner given to listen, and two flags record which events were
 * subscribed, so that stop undoes just those. Binding and listening may come in either order,
 * because a bind while listening subscribes again.
 */
#include "core/ui/balance_text.h"

#include "core/services/app_state.h"
#include "core/services/money_format.h"
#include "core/services/money_manager.h"
#include "core/ui/one_line_text.h"
#include "engine/widgets/text.h"

#include <algorithm>

namespace ui {

QString formatBalance(qint64 value, BalanceFormat format)
{
    switch (format) {
    case BalanceFormat::Money:
        return Utils::FormatMoney(value, false);
    case BalanceFormat::Grouped:
        return Utils::FormatThousands(value);
    case BalanceFormat::GroupedOrZero:
        return value < 0 ? QStringLiteral("0") : Utils::FormatThousands(value);
    case BalanceFormat::Short:
        return Utils::FormatShortMoneyB(value, false);
    }
    // Reached only by a value that is none of the enumerators, since each case above returns.
    return Utils::FormatThousands(value);
}

BalanceTexts::~BalanceTexts()
{
    // The subscribed handlers capture this object, so they must be gone before it is.
    stop();
}

void BalanceTexts::bind(engine::Text* text, Options options)
{
    if (!text)
        return;
    // Drops the text's earlier binding, so it is not written twice in two formats, and clears out
    // entries whose text has been destroyed.
    std::erase_if(m_texts, [text](const Bound& b) { return b.text.get() == text || b.text.expired(); });
    m_texts.push_back({text, options, text->fontSize()});
    write(m_texts.back());
    // The new text may need an event that no earlier binding called for.
    if (listening())
        subscribeWhatIsBound();
}

void BalanceTexts::show() const
{
    for (const Bound& bound : m_texts)
        write(bound);
}

void BalanceTexts::show(const QString& balanceName) const
{
    if (balanceName == u"man") {
        show(Balance::Man);
    } else if (balanceName == u"chip") {
        show(Balance::Chip);
        show(Balance::ShownChip);
    }
}

void BalanceTexts::show(Balance balance) const
{
    for (const Bound& bound : m_texts)
        if (bound.options.balance == balance)
            write(bound);
}

void BalanceTexts::write(const Bound& bound) const
{
    engine::Text* text = bound.text.get();
    // The text may have been destroyed since it was bound; its entry stays in the list, skipped
    // here, until the next bind removes it.
    if (!text)
        return;
    const services::AppState& state = services::AppState::instance();
    switch (bound.options.balance) {
    case Balance::Chip:
        put(bound, *text, state.chipBalance);
        break;
    case Balance::Man:
        put(bound, *text, state.manBalance);
        break;
    case Balance::ShownChip:
        // Without the money service there is no shown value: the text keeps what it shows.
        if (const services::MoneyManager* money = services::MoneyManager::instance())
            put(bound, *text, money->shownCoin());
        break;
    }
}

void BalanceTexts::put(const Bound& bound, engine::Text& text, qint64 value)
{
    const QString shown = formatBalance(value, bound.options.format);
    // The size passed is the one recorded at binding, not the current one, which a longer balance
    // may already have shrunk.
    if (bound.options.smallestFontSize > 0)
        setShrunkToWidth(text, shown, bound.fontSize, bound.options.smallestFontSize);
    else
        text.setText(shown);
}

bool BalanceTexts::shows(Balance balance) const
{
    return std::any_of(m_texts.begin(), m_texts.end(),
                       [balance](const Bound& b) { return b.options.balance == balance; });
}

void BalanceTexts::listen(const engine::Object* owner)
{
    if (!owner)
        return;
    // Must run before m_owner changes: stop unsubscribes under the old owner, whose handlers would
    // otherwise stay subscribed.
    if (m_owner && m_owner != owner)
        stop();
    m_owner = owner;
    subscribeWhatIsBound();
}

void BalanceTexts::subscribeWhatIsBound()
{
    // Only the events a bound text needs: a screen showing the shown chips alone adds no
    // listener to balanceChanged. Subscribing again replaces the owner's binding, so a binding
    // that the app state dropped (resetAppState) comes back with the next listen.
    if (shows(Balance::Chip) || shows(Balance::Man)) {
        services::AppState::instance().balanceChanged.subscribe(m_owner, [this](const QString& name) {
            if (name == u"man")
                show(Balance::Man);
            else if (name == u"chip")
                show(Balance::Chip);
        });
        m_onBalanceChanged = true;
    }
    if (shows(Balance::ShownChip)) {
        services::MoneyManager::shownCoinChanged().subscribe(m_owner, [this] { show(Balance::ShownChip); });
        m_onShownCoin = true;
    }
}

void BalanceTexts::stop()
{
    if (!m_owner)
        return;
    if (m_onBalanceChanged)
        services::AppState::instance().balanceChanged.unsubscribe(m_owner);
    if (m_onShownCoin)
        services::MoneyManager::shownCoinChanged().unsubscribe(m_owner);
    // With the owner cleared, a second stop, such as the destructor's after an explicit one,
    // returns at once.
    m_owner = nullptr;
    m_onBalanceChanged = false;
    m_onShownCoin = false;
}

} // namespace ui
