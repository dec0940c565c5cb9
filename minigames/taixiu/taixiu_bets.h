#pragma once

#include "minigames/common/bet_board.h"
#include "minigames/common/request_gate.h"
#include "minigames/taixiu/taixiu_messages.h"

#include <QString>

#include <array>
#include <functional>
#include <limits>
#include <vector>

namespace engine {
class Button;
class Node;
class Object;
class Text;
} // namespace engine

namespace minigames::taixiu {

// The player's side of a Tài xỉu round: the amount keypad on a gate, the bet sent and
// confirmed, the own bet shown on each gate (that gate's alone) and the refunds of the gate
// balancing. A bet is checked before it goes: one at a time, the controls locked until its
// reply or refusal, within the balance and the wire field.
class TaiXiuBets {
public:
    // The payout of a round travels in 32 bits: a bet whose win could not be told is refused.
    static constexpr qint64 kWireLimit = std::numeric_limits<qint32>::max();
    static inline const QString kEntryIdle = QStringLiteral("ĐẶT CƯỢC");
    static inline const QString kNotEnough = QStringLiteral("Bạn không đủ Gold.");
    static inline const QString kTooMuch = QStringLiteral("Số tiền cược vượt quá mức cho phép.");

    struct Parts {
        std::array<engine::Text*, 2> entries{}; // the typed amount on each gate, else kEntryIdle
        std::array<engine::Text*, 2> own{};     // the player's own bet on each gate
        engine::Node* keypad = nullptr;         // the digits
        engine::Node* amounts = nullptr;        // the fixed amounts
        std::vector<engine::Button*> locked;    // what waits while a bet is out
    };
    using Note = std::function<void(const QString& text, double seconds)>;

    TaiXiuBets(const engine::Object* owner, const Parts& parts, std::function<qint64()> balance, Note note);

    // A key of the keypad, the gates or the amount buttons; only in the bet phase.
    void OpenVirtualKeyBoard(int key, const QString& phase);
    // The round as the player enters it: the server's own bets.
    void enter(const EnterState& state);
    void OnRefund(const Refund& refund);
    // A new round (or the window opening): nothing typed, nothing bet, no reply awaited.
    void reset();
    // The window goes: a reply still coming is dropped.
    void leave();

    const BetBoard& board() const { return m_board; }
    bool locked() const { return m_gate.locked(); }
    int chosenGate() const { return m_chosen; }
    bool keypadOpen() const;

private:
    void open(int gate, bool digits);
    void closeKeypad();
    void type(qint64 amount);
    void SendBet();
    void OnBetReply(quint64 ticket, int gate);
    void showOwn(int gate);
    void lock(bool on);

    Parts m_parts;
    std::function<qint64()> m_balance;
    Note m_note;
    BetBoard m_board{2, kWireLimit};
    RequestGate m_gate;
    int m_chosen = kTai;
    quint64 m_outTicket = 0;
    std::array<bool, 2> m_fromEntry{}; // the figure is the entry reply's, not a confirmation
};

} // namespace minigames::taixiu
