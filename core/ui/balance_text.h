#pragma once

#include "engine/object.h"

#include <QString>
#include <vector>

namespace engine {
class Text;
}

namespace ui {

// Which of the player's balances a text shows.
enum class Balance {
    Chip,      // AppState's chipBalance, as the server last reported it
    Man,       // AppState's manBalance
    ShownChip, // the money service's shown value, which counts to a new balance over two seconds
};

// How a balance reads.
enum class BalanceFormat {
    Money,         // grouped, at least two digits: "00", "05", "1,234,567"
    Grouped,       // grouped as it is: "999", "1,000", "-1,234"
    GroupedOrZero, // grouped, and a negative balance as "0"
    Short,         // with K, M or B and no space: "999", "1K", "3B"
};

QString formatBalance(qint64 value, BalanceFormat format);

// The one way a screen shows the player's balances. Each bound text is written when it is
// bound and again whenever its balance changes (AppState's balanceChanged for Chip and Man;
// every step of the money service's count for ShownChip), while the screen listens:
//   m_balances.bind(layout.chipText, {.balance = ui::Balance::Chip, .format = ui::BalanceFormat::Grouped});
//   m_balances.listen(this);
class BalanceTexts {
public:
    struct Options {
        Balance balance = Balance::Chip;
        BalanceFormat format = BalanceFormat::Grouped;
        // Above 0: the text stays on one line of its width, its font shrinking from the size it
        // had when bound down to this one for a long balance (setShrunkToWidth).
        int smallestFontSize = 0;
    };

    BalanceTexts() = default;
    BalanceTexts(const BalanceTexts&) = delete;
    BalanceTexts& operator=(const BalanceTexts&) = delete;
    ~BalanceTexts();

    // Binds `text` (null: nothing), replacing an earlier binding of it, and writes it.
    void bind(engine::Text* text, Options options);
    // Writes every bound text now.
    void show() const;
    // Writes the texts of the balance as balanceChanged names it ("chip", "man"); "chip" also
    // stands for the shown chips.
    void show(const QString& balanceName) const;
    void show(Balance balance) const;

    // Follows the changes as `owner`, the screen: its binding to each event replaces any it had
    // there (listening again binds afresh), and ends with stop() or when the owner is
    // destroyed. Make this a member of the owner or of one of its parts.
    void listen(const engine::Object* owner);
    void stop();
    bool listening() const { return m_owner != nullptr; }

private:
    struct Bound {
        engine::Weak<engine::Text> text;
        Options options;
        int fontSize = 0; // the text's own size, when it was bound
    };
    void write(const Bound& bound) const;
    static void put(const Bound& bound, engine::Text& text, qint64 value);
    bool shows(Balance balance) const;
    void subscribeWhatIsBound();

    std::vector<Bound> m_texts;
    const engine::Object* m_owner = nullptr;
    bool m_onBalanceChanged = false;
    bool m_onShownCoin = false;
};

} // namespace ui
