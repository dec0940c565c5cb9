#pragma once

#include "core/ui/balance_text.h"

#include <QString>

namespace lobby::tablelist {

class TableList;

// The table list's top bar: the game's title, the player's name and picture, and the two
// balances, which follow AppState's balanceChanged while the screen listens.
class ScreenHeader {
public:
    explicit ScreenHeader(TableList& list) : m_list(list) {}

    void showHeader();
    // "man" or "chip"; a negative balance shows "0".
    void showBalance(const QString& name);
    // Every way out of the screen stops listening; stopping twice is harmless.
    void subscribeBalance();
    void unsubscribeBalance();

private:
    TableList& m_list;
    ui::BalanceTexts m_balances;
};

} // namespace lobby::tablelist
