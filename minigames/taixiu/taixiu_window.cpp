#include "minigames/taixiu/taixiu_window.h"

#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/money_format.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/shell_style.h"
#include "minigames/common/minigames_log.h"
#include "minigames/common/window_moves.h"
#include "minigames/taixiu/taixiu_feed.h"

namespace minigames::taixiu {

namespace {

constexpr int kCountdownSlot = 0;

engine::Weak<TXControl>& current()
{
    static engine::Weak<TXControl> control;
    return control;
}

QString figure(qint64 value)
{
    return Utils::FormatThousands(QString::number(value));
}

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

} // namespace

TXControl* TXControl::instance()
{
    return current().get();
}

TXControl::TXControl(const Parts& parts) : m_parts(parts), m_countdown(m_scope, kCountdownSlot, parts.txts[kCountdown])
{
}

void TXControl::awake()
{
    current() = engine::Weak<TXControl>(this);
}

void TXControl::onDestroy()
{
    leave();
    if (current().get() == this)
        current() = {};
}

void TXControl::onEnable()
{
    EnterGame();
}

void TXControl::onDisable()
{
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

void TXControl::leave()
{
    m_scope.clear();
    m_countdown.stop();
    if (std::exchange(m_entered, false))
        sendBare(
            "TAIXIU.EXIT", [](protocol::InPacket&) { qCDebug(lcMiniGames) << "taixiu: left the round"; }, nullptr);
}

void TXControl::EnterGame()
{
    ResetRoundView();
    ShowPhase(QString());
    setText(kSession, QString());
    m_entered = true;
    sendBare(
        "TAIXIU.ENTER",
        [this](protocol::InPacket& in) {
            if (std::optional<EnterState> state = readEnterReply(in))
                OnEnterReply(*state);
        },
        this);
    if (TaiXiuFeed* feed = TaiXiuFeed::instance()) {
        const TaiXiuFeed::Token token = feed->subscribe(this, [this](const RoundMessage& m) { onRound(m); });
        engine::Weak<TaiXiuFeed> weakFeed(feed);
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
    m_ownBets[kTai] = s.ownBets[kTai];
    m_ownBets[kXiu] = s.ownBets[kXiu];
    m_ownBetTotal = s.ownBets[kTai] + s.ownBets[kXiu];
    setText(kOwnTai, figure(s.ownBets[kTai]));
    setText(kOwnXiu, figure(s.ownBets[kXiu]));
    setText(kSession, QStringLiteral("#") + QString::number(s.session));
    StartCountdown(s.seconds);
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
        StartCountdown(m->seconds);
        ShowPhase(QStringLiteral("sellGate"));
    } else if (const auto* m = std::get_if<ShowResult>(&message)) {
        m_countdown.stop();
        ShowPhase(QStringLiteral("showResult"));
        showResult(*m);
    } else if (std::holds_alternative<GameOver>(message)) {
        // The round is over: its own bets are no longer at stake.
        m_ownBets[kTai] = m_ownBets[kXiu] = 0;
        m_ownBetTotal = 0;
    }
}

void TXControl::showResult(const ShowResult& r)
{
    for (std::size_t i = 0; i < m_parts.dice.size(); ++i) {
        engine::Node* die = m_parts.dice[i];
        if (!die)
            continue;
        if (engine::Text* face = die->getComponentInChildren<engine::Text>(true))
            face->setText(QString::number(r.dice[i]));
        die->setActive(true);
    }
    setText(kTotal, QString::number(r.total()) + (r.gate == kTai ? QStringLiteral(" TÀI") : QStringLiteral(" XỈU")));
    if (m_parts.result)
        m_parts.result->setActive(true);
}

void TXControl::ShowPhase(const QString& phase)
{
    m_phase = phase;
    m_betPhase = false;
    setTimeColor(0);
    engine::Text* caption = m_parts.txts[kCaption];
    if (caption)
        caption->setFontSize(40);
    if (phase == u"prepare") {
        setText(kCaption, QStringLiteral("CHUẨN BỊ"));
        ResetRoundView();
    } else if (phase == u"bet") {
        setText(kCaption, QStringLiteral("ĐẶT CỬA"));
        if (m_parts.result)
            m_parts.result->setActive(false);
        m_betPhase = true;
    } else if (phase == u"sellGate") {
        setText(kCaption, QStringLiteral("CÂN CỬA"));
    } else if (phase == u"showResult") {
        setText(kCaption, QString());
    } else {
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
        if (left <= 10)
            setTimeColor(2);
        else if (left <= 20)
            setTimeColor(1);
    });
}

void TXControl::ResetRoundView()
{
    for (TextRole role : {kOwnTai, kOwnXiu, kBettorsTai, kBettorsXiu, kPotTai, kPotXiu})
        setText(role, QStringLiteral("0"));
    m_ownBets[kTai] = m_ownBets[kXiu] = 0;
    if (m_parts.result)
        m_parts.result->setActive(false);
}

void TXControl::setText(TextRole role, const QString& text)
{
    if (engine::Text* t = m_parts.txts[role])
        t->setText(text);
}

void TXControl::setTimeColor(int index)
{
    for (TextRole role : {kCaption, kCountdown})
        if (engine::Text* t = m_parts.txts[role])
            t->setColor(colorTextTime[std::size_t(index)]);
}

engine::Node* buildTaiXiuWindow(engine::Node& layer, const QString& name, const QString& title, QPointF place)
{
    namespace style = entry::style;
    if (!layer.getComponent<TaiXiuFeed>())
        layer.addComponent<TaiXiuFeed>();

    constexpr double kWidth = 900;
    constexpr double kHeight = 560;
    constexpr double kGateX = 290;
    engine::Layout parent(&layer);
    engine::Layout panel = style::addTitledPanel(parent, name, kWidth, kHeight, title);
    panel.pos(place.x(), place.y());
    TXControl::Parts parts;
    auto text = [&](engine::Layout& in, const char* nodeName, double x, double y, double w, double h, int size,
                    const QColor& color) {
        engine::Layout t = in.add(QString::fromLatin1(nodeName));
        t.pos(x, y).size(w, h).plainText(QString(), size, color);
        return t.node()->getComponent<engine::Text>();
    };
    parts.txts[TXControl::kSession] = text(panel, "Session", -kWidth / 2 + 110, kHeight / 2 - 50, 160, 40, 26,
                                           style::kBody);
    for (int gate : {kTai, kXiu}) {
        const double x = gate == kTai ? -kGateX : kGateX;
        const char* label = gate == kTai ? "TÀI" : "XỈU";
        panel.add(gate == kTai ? QStringLiteral("GateTai") : QStringLiteral("GateXiu"))
            .pos(x, 140).size(200, 80).text(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(label)), 56,
                                             style::kTitle);
        const bool tai = gate == kTai;
        parts.txts[tai ? TXControl::kBettorsTai : TXControl::kBettorsXiu] =
            text(panel, tai ? "BettorsTai" : "BettorsXiu", x, 70, 240, 36, 26, style::kBody);
        parts.txts[tai ? TXControl::kPotTai : TXControl::kPotXiu] =
            text(panel, tai ? "PotTai" : "PotXiu", x, 5, 300, 50, 32, style::kTitle);
        parts.txts[tai ? TXControl::kPotTai : TXControl::kPotXiu]->setWrap(false);
        parts.txts[tai ? TXControl::kOwnTai : TXControl::kOwnXiu] =
            text(panel, tai ? "OwnTai" : "OwnXiu", x, -65, 240, 36, 26, style::kBody);
    }
    parts.txts[TXControl::kCaption] = text(panel, "Caption", 0, 150, 300, 50, 40, TXControl::colorTextTime[0]);
    parts.txts[TXControl::kCountdown] = text(panel, "Countdown", 0, 90, 240, 56, 44, TXControl::colorTextTime[0]);
    engine::Layout result = panel.add(QStringLiteral("Result"));
    result.pos(0, -40).size(300, 150).active(false);
    for (int i = 0; i < 3; ++i) {
        engine::Layout die = result.add(QStringLiteral("Die%1").arg(i + 1));
        die.pos(-90 + 90 * i, 30).size(70, 70).rect(QColor(245, 245, 240), 12);
        die.add(QStringLiteral("Face")).stretch().plainText(QString(), 40, QColor(40, 30, 30));
        parts.dice[std::size_t(i)] = die.node();
    }
    parts.txts[TXControl::kTotal] = text(result, "Total", 0, -45, 260, 40, 30, style::kTitle);
    parts.result = result.node();
    engine::Button* close = style::addButton(panel, QStringLiteral("BtnClose"), QStringLiteral("Đóng"), 0,
                                             -kHeight / 2 + 60, style::kCancelButton);
    auto* control = panel.component<TXControl>(parts);
    engine::Weak<TXControl> handle(control);
    close->addOnClick([handle] {
        if (TXControl* c = handle.get())
            c->Close();
    });
    makeWindowMovable(layer, *panel.node());
    return panel.node();
}

} // namespace minigames::taixiu
