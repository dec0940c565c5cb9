/*
 * Turns keypad keys into an amount on one chosen gate and sends it as a bet. The board keeps the
 * amounts and judges whether a bet may go; the request gate lets one bet out at a time and locks
 * the buttons meanwhile. A ticket from the board travels with each request, so its reply confirms,
 * or its refusal drops, that very bet. Entering, refunds and a reset change the player's own bets
 * without the keypad.
 */
#include "minigames/taixiu/taixiu_bets.h"

#include "core/protocol/out_packet.h"
#include "core/services/money_format.h"
#include "core/services/shell_dialogs.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "minigames/common/minigames_log.h"
#include "minigames/taixiu/amount_keys.h"

namespace minigames::taixiu {

namespace {
const QString kBetCommand = QStringLiteral("TAIXIU.BET");
constexpr double kRefundNoteSeconds = 4;

void setText(engine::Text* text, const QString& value)
{
    if (text)
        text->setText(value);
}
void setActive(engine::Node* node, bool on)
{
    if (node)
        node->setActive(on);
}
} // namespace

TaiXiuBets::TaiXiuBets(const engine::Object* owner, const Parts& parts, std::function<qint64()> balance, Note note)
    : m_parts(parts), m_balance(std::move(balance)), m_note(std::move(note)),
      m_gate(owner, [this](bool on) { lock(on); })
{
}

bool TaiXiuBets::keypadOpen() const
{
    const auto shown = [](const engine::Node* n) { return n && n->activeSelf(); };
    return shown(m_parts.keypad) || shown(m_parts.amounts);
}

void TaiXiuBets::OpenVirtualKeyBoard(int key, const QString& phase)
{
    // Outside the "bet" phase every key is ignored, closing and confirming included.
    if (phase != u"bet")
        return;
    switch (key) {
    case keys::kOpenTai:
        open(kTai, true);
        return;
    case keys::kOpenXiu:
        open(kXiu, true);
        return;
    case keys::kDigitPad:
        open(m_chosen, true);
        return;
    case keys::kFixedPad:
        open(m_chosen, false);
        return;
    case keys::kClose:
        closeKeypad();
        return;
    case keys::kConfirm:
        // Closing first resets the entry texts but not the board's pending amount, which `SendBet`
        // then reads.
        closeKeypad();
        SendBet();
        return;
    default:
        break;
    }
    // Digits and amounts count only while one of the two pads is shown.
    if (!keypadOpen())
        return;
    if (std::optional<qint64> amount = keys::typed(m_board.pending(m_chosen), key))
        type(*amount);
}

void TaiXiuBets::open(int gate, bool digits)
{
    // Any gate other than Xỉu is taken as Tài, so `m_chosen` can serve as an index and `1 -
    // m_chosen` as the other gate.
    m_chosen = gate == kXiu ? kXiu : kTai;
    setActive(m_parts.keypad, digits);
    setActive(m_parts.amounts, !digits);
    // Only the chosen gate shows what is typed.
    setText(m_parts.entries[std::size_t(1 - m_chosen)], kEntryIdle);
    // Each opening starts from 0, so switching between the digits and the fixed amounts also
    // discards what was typed.
    type(0);
}

void TaiXiuBets::closeKeypad()
{
    for (engine::Text* entry : m_parts.entries)
        setText(entry, kEntryIdle);
    setActive(m_parts.keypad, false);
    setActive(m_parts.amounts, false);
}

void TaiXiuBets::type(qint64 amount)
{
    m_board.setPending(m_chosen, amount);
    setText(m_parts.entries[std::size_t(m_chosen)], keys::entryText(amount));
}

void TaiXiuBets::SendBet()
{
    const BetBoard::Refusal refusal = m_board.check(m_chosen, m_balance ? m_balance() : 0);
    switch (refusal) {
    case BetBoard::Refusal::None:
        break;
    case BetBoard::Refusal::BeyondBalance:
        Utils::ShowError(kNotEnough);
        return;
    case BetBoard::Refusal::BeyondWire:
        Utils::ShowError(kTooMuch);
        return;
    // The player gets no message for these; they only leave a debug line.
    case BetBoard::Refusal::NoGate:
    case BetBoard::Refusal::NothingTyped:
    case BetBoard::Refusal::InFlight:
        qCDebug(lcMiniGames) << "taixiu: bet not sent," << int(refusal);
        return;
    }
    const BetBoard::Bet bet = m_board.send(m_chosen, m_balance());
    protocol::OutPacket request(kBetCommand);
    request.WriteHeader();
    // The amount goes before the gate, in the order the request is written.
    request.WriteLong(bet.amount);
    request.WriteByte(bet.gate);
    // This is the board's ticket, separate from the one the request gate makes for itself inside
    // `send`.
    const quint64 ticket = bet.ticket;
    const int gate = bet.gate;
    m_outTicket = ticket;
    const bool sent = m_gate.send(
        request.ToBytes(), kBetCommand, [this, ticket, gate](protocol::InPacket&) { OnBetReply(ticket, gate); },
        [this, ticket](const QString&) { m_board.drop(ticket); });
    // With no connection or a bet already out, neither handler will run, so the board has to let
    // go of the bet here.
    if (!sent)
        m_board.drop(ticket);
}

void TaiXiuBets::OnBetReply(quint64 ticket, int gate)
{
    // The request's own amount and gate, whatever was typed or chosen since.
    if (!m_board.confirm(ticket))
        return;
    // From now on the figure comes from a bet, not from the entered state, which changes how
    // `showOwn` formats it.
    m_fromEntry[std::size_t(gate)] = false;
    showOwn(gate);
}

void TaiXiuBets::showOwn(int gate)
{
    const qint64 amount = m_board.confirmed(gate);
    // Amounts taken over on entering use `FormatThousands`; once a bet or refund has touched the
    // gate, `FormatMoney` is used.
    setText(m_parts.own[std::size_t(gate)], m_fromEntry[std::size_t(gate)] ? Utils::FormatThousands(amount)
                                                                            : Utils::FormatMoney(amount, false));
}

void TaiXiuBets::enter(const EnterState& state)
{
    for (int gate : {kTai, kXiu}) {
        m_board.setConfirmed(gate, state.ownBets[gate]);
        m_fromEntry[std::size_t(gate)] = true;
        showOwn(gate);
    }
}

void TaiXiuBets::OnRefund(const Refund& refund)
{
    const qint64 back = m_board.refund(refund.gate, refund.remaining);
    m_fromEntry[std::size_t(refund.gate)] = false;
    // Redrawn before the check below, so the text follows the board even when nothing is given
    // back and no note appears.
    showOwn(refund.gate);
    if (back <= 0) {
        qCDebug(lcMiniGames) << "taixiu: a refund that gives nothing back";
        return;
    }
    if (m_note)
        m_note(QStringLiteral("Trả lại ") + Utils::FormatMoney(back, false) + QStringLiteral(" GOLD\ncửa ")
                   + (refund.gate == kTai ? QStringLiteral("TÀI") : QStringLiteral("XỈU")),
               kRefundNoteSeconds);
}

void TaiXiuBets::reset()
{
    // Letting go of the request unlocks the buttons and makes a late reply from before the reset
    // stale, so it can't reach the emptied board.
    m_gate.reset();
    m_board.reset();
    m_fromEntry = {true, true};
    for (engine::Text* own : m_parts.own)
        setText(own, QStringLiteral("0"));
}

void TaiXiuBets::leave()
{
    // The gate will discard the answer to a bet still out, so no handler would drop it from the
    // board; it is done here. Unlike `reset`, the own-bet texts are left as they are.
    m_board.drop(m_outTicket);
    m_gate.reset();
    closeKeypad();
}

void TaiXiuBets::lock(bool on)
{
    for (engine::Button* button : m_parts.locked)
        if (button)
            button->setInteractable(!on);
}

} // namespace minigames::taixiu
