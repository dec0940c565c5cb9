/*
 * Ties the window's life to the server's round. Enabling it blanks the view, sends the enter
 * request and subscribes to the feed; the entry reply fills in the round under way, and onRound
 * then turns the feed's messages into texts, phases and calls to the bets and result helpers.
 * ShowPhase is the one place where m_phase changes, and caption, colour and peek button follow it.
 * Closing, disabling and destroying all end in exitRound, which m_entered keeps from sending a
 * second exit.
 */
#include "minigames/taixiu/taixiu_window.h"

#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/services/money_format.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/text.h"
#include "minigames/common/minigames_log.h"
#include "minigames/taixiu/amount_keys.h"
#include "minigames/taixiu/taixiu_feed.h"

#include <cstdlib>

namespace minigames::taixiu {

namespace {

// The weak handle lets instance() give null once the window is gone. Being a function's static, it
// is built on first use, whatever the order of start-up.
engine::Weak<TXControl>& current()
{
    static engine::Weak<TXControl> control;
    return control;
}

QString figure(qint64 value)
{
    return Utils::FormatThousands(QString::number(value));
}

// Sends a request of the header alone. Without a connection it only logs, and onReply does not
// run.
void sendBare(const char* command, net::PacketHandler onReply, const engine::Object* owner)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection) {
        qCWarning(lcMiniGames) << "taixiu: no connection for" << command;
        return;
    }
    protocol::OutPacket request(QString::fromLatin1(command));
    request.WriteHeader();
    connection->request(request.ToBytes(), std::move(onReply), {.owner = owner});
}

qint64 chipBalance()
{
    return services::AppState::instance().chipBalance;
}

} // namespace

TXControl* TXControl::instance()
{
    return current().get();
}

// Members are built in the order the class declares them: m_scope comes before the helpers that
// take it, and m_balance and m_note before m_bets, whose callbacks use them. Keep that order when
// adding a helper, and give its routine a slot of its own.
TXControl::TXControl(const Parts& parts)
    : m_parts(parts), m_countdown(m_scope, kCountdownSlot, parts.txts[kCountdown]),
      m_note(m_scope, kNoteSlot, parts.note, parts.txts[kNote]), m_balance(m_scope, kBalanceSlot, parts.txts[kBalance]),
      m_bets(this, parts.bets, [this] { return m_balance.value(); },
             [this](const QString& text, double seconds) { m_note.show(text, seconds); }),
      m_result(m_scope, kRevealSlot, kResultWaitSlot, parts.result), m_chat(m_scope, kChatSlot, parts.chat)
{
}

void TXControl::awake()
{
    current() = engine::Weak<TXControl>(this);
}

void TXControl::onDestroy()
{
    // The window's parts are going too: only what outlives them is let go.
    m_scope.clear();
    exitRound();
    // Another window may have registered itself since; its entry must stay.
    if (current().get() == this)
        current() = {};
}

void TXControl::onEnable()
{
    EnterGame();
}

void TXControl::onDisable()
{
    // A shrink still running would switch the window off again after it had been reopened.
    if (m_closing.isActive())
        m_closing.kill();
    leave();
}

void TXControl::Close()
{
    if (!node()->activeInHierarchy() || m_closing.isActive())
        return;
    // Nothing of the round reaches the window while it shrinks away.
    leave();
    engine::Weak<engine::Node> window(node());
    m_closing = engine::tween::scale(node(), 0.0, kCloseSeconds).onComplete([window] {
        if (engine::Node* w = window.get())
            w->setActive(false);
    });
}

// Runs twice on a normal close, first from Close() and again from onDisable() when the shrunken
// window is switched off, so its steps must bear repeating. Clearing the scope also drops the feed
// subscription made in EnterGame.
void TXControl::leave()
{
    m_bets.leave();
    m_result.stopPulse();
    m_scope.clear();
    m_countdown.stop();
    m_note.hide();
    exitRound();
}

void TXControl::exitRound()
{
    // Reads and clears the flag in one step, so one entry gives at most one exit. The reply
    // handler captures nothing of the window, which may be gone by then, hence no owner.
    if (std::exchange(m_entered, false))
        sendBare(
            "TAIXIU.EXIT", [](protocol::InPacket&) { qCDebug(lcMiniGames) << "taixiu: left the round"; }, nullptr);
}

void TXControl::EnterGame()
{
    m_balance.show(chipBalance());
    m_balance.followSession();
    // The view is blanked before the request goes out, so the reply writes over an empty round and
    // not the last one's figures. The empty phase shows the waiting caption until then.
    ResetRoundView();
    ShowPhase(QString());
    setText(kSession, QString());
    // Set on sending, not on the reply: a window closed before the answer comes must still send
    // its exit.
    m_entered = true;
    sendBare(
        "TAIXIU.ENTER",
        [this](protocol::InPacket& in) {
            // An unreadable reply leaves the waiting view as it is.
            if (std::optional<EnterState> state = readEnterReply(in))
                OnEnterReply(*state);
        },
        this);
    if (TaiXiuFeed* feed = TaiXiuFeed::instance()) {
        const TaiXiuFeed::Token token = feed->subscribe(this, [this](const RoundMessage& m) { onRound(m); });
        engine::Weak<TaiXiuFeed> weakFeed(feed);
        // The feed can go before the window does, so the clean-up holds it weakly.
        m_scope.addListener([weakFeed, token] {
            if (TaiXiuFeed* f = weakFeed.get())
                f->unsubscribe(token);
        });
    } else {
        qCWarning(lcMiniGames) << "taixiu: no round feed";
    }
}

void TXControl::OnEnterReply(const EnterState& s)
{
    setText(kBettorsTai, QStringLiteral("(") + figure(s.bettors[kTai]) + QStringLiteral(")"));
    setText(kBettorsXiu, QStringLiteral("(") + figure(s.bettors[kXiu]) + QStringLiteral(")"));
    setText(kPotTai, figure(s.pots[kTai]));
    setText(kPotXiu, figure(s.pots[kXiu]));
    // The player's bets of a round already under way are the server's, not zero.
    m_bets.enter(s);
    setText(kSession, QStringLiteral("#") + QString::number(s.session));
    StartCountdown(s.seconds);
    // Comes last because it settles the colour and the bet flag for the phase. If the phase is
    // "prepare" it also resets the round view, so the pots and bets written above return to zero.
    ShowPhase(s.phase);
}

void TXControl::onRound(const RoundMessage& message)
{
    if (const auto* m = std::get_if<PotUpdate>(&message)) {
        setText(kBettorsTai, figure(m->bettors[kTai]));
        setText(kBettorsXiu, figure(m->bettors[kXiu]));
        setText(kPotTai, figure(m->pots[kTai]));
        setText(kPotXiu, figure(m->pots[kXiu]));
    } else if (const auto* m = std::get_if<Prepare>(&message)) {
        ShowPhase(QStringLiteral("prepare"));
        StartCountdown(m->seconds);
    } else if (const auto* m = std::get_if<RoundStart>(&message)) {
        StartCountdown(m->seconds);
        setText(kSession, QStringLiteral("#") + figure(m->session));
        ShowPhase(QStringLiteral("bet"));
    } else if (const auto* m = std::get_if<SellGate>(&message)) {
        // The keypad is closed while m_phase is still "bet"; after ShowPhase below, the call would
        // carry "sellGate" instead.
        if (m_phase == u"bet")
            m_bets.OpenVirtualKeyBoard(keys::kClose, m_phase);
        StartCountdown(m->seconds);
        ShowPhase(QStringLiteral("sellGate"));
    } else if (const auto* m = std::get_if<Refund>(&message)) {
        m_bets.OnRefund(*m);
    } else if (const auto* m = std::get_if<ShowResult>(&message)) {
        setText(kCaption, QString());
        m_countdown.stop();
        m_result.OnShowResult(*m);
        ShowPhase(QStringLiteral("showResult"));
    } else if (const auto* m = std::get_if<DivideChip>(&message)) {
        OnDivideChipRound(*m);
    } else if (std::holds_alternative<GameOver>(message)) {
        OnRoundGameOver();
    }
}

void TXControl::OnDivideChipRound(const DivideChip& m)
{
    // Widened before llabs, so that even the lowest qint32 has a positive counterpart. An amount
    // of -5000 is shown as "- " and the formatted 5000.
    const qint64 amount = m.amount;
    const QString note = amount >= 1 ? QStringLiteral("+ ") + Utils::FormatMoney(amount, false)
                                     : QStringLiteral("- ") + Utils::FormatMoney(std::llabs(amount), false);
    m_note.show(note, kPayoutNoteSeconds);
}

void TXControl::OnRoundGameOver()
{
    m_result.OnRoundGameOver();
    // A server that told no balance change: the payout is counted in now.
    if (m_balance.value() < chipBalance())
        m_balance.countTo(chipBalance());
}

// Undoes the previous phase's flag, colour and font size first, so a branch states only what
// differs. Any text not known here, the empty one included, falls to the waiting caption.
void TXControl::ShowPhase(const QString& phase)
{
    m_phase = phase;
    m_betPhase = false;
    setTimeColor(0);
    engine::Text* caption = m_parts.txts[kCaption];
    if (caption)
        caption->setFontSize(40);
    if (phase == u"prepare") {
        m_result.stopPulse();
        m_result.setPeekUsable(true);
        setText(kCaption, QStringLiteral("CHUẨN BỊ"));
        ResetRoundView();
    } else if (phase == u"bet") {
        m_result.stopPulse();
        m_result.setPeekUsable(true);
        m_result.clearWait();
        setText(kCaption, QStringLiteral("ĐẶT CỬA"));
        m_betPhase = true;
    } else if (phase == u"sellGate") {
        m_result.setPeekUsable(false);
        m_result.clearWait();
        setText(kCaption, QStringLiteral("CÂN CỬA"));
    } else if (phase == u"showResult") {
        // The pulse and the wait are left running here, unlike in the other phases: OnShowResult
        // has just started that wait.
        m_result.setPeekUsable(false);
        setText(kCaption, QString());
    } else {
        m_result.stopPulse();
        m_result.setPeekUsable(true);
        if (caption)
            caption->setFontSize(27);
        setText(kCaption, QStringLiteral("VUI LÒNG CHỜ"));
    }
}

void TXControl::StartCountdown(int seconds)
{
    m_countdown.start(seconds, [this](int left) {
        // The bet phase's last seconds are drawn warmer, then red.
        if (!m_betPhase)
            return;
        // From 20 to 11 seconds left the colour is index 1, from 10 down index 2. Nothing here
        // returns to index 0; ShowPhase does that.
        if (left <= 10)
            setTimeColor(2);
        else if (left <= 20)
            setTimeColor(1);
    });
}

void TXControl::ResetRoundView()
{
    for (TextRole role : {kBettorsTai, kBettorsXiu, kPotTai, kPotXiu})
        setText(role, QStringLiteral("0"));
    m_bets.reset();
    // A payout's note stays its own seconds into the next round.
    m_result.reset();
}

void TXControl::setText(TextRole role, const QString& text)
{
    if (engine::Text* t = m_parts.txts[role])
        t->setText(text);
}

// The index is not checked and must be 0 to 2, the size of colorTextTime.
void TXControl::setTimeColor(int index)
{
    for (TextRole role : {kCaption, kCountdown})
        if (engine::Text* t = m_parts.txts[role])
            t->setColor(colorTextTime[std::size_t(index)]);
}

} // namespace minigames::taixiu
