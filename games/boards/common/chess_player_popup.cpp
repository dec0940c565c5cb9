/*
 * Fills and slides the player popup. Opening it empties the old rows, shows what the table already
 * knows, asks the server for the profile and starts the slide without waiting for the reply.
 * onProfile() then adds the texts, the statistics rows and the achievement icons. Each icon is
 * named by its index in m_achievements, and openArchiment() turns that name back into the record.
 * The name kept at opening goes into friend requests, and m_friend decides whether a tap adds or
 * removes.
 */
#include "games/boards/common/chess_player_popup.h"

#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/services/money_format.h"
#include "core/services/text_utils.h"
#include "core/ui/avatar_loader.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/list_template.h"
#include "engine/widgets/text.h"
#include "games/boards/common/board_requests.h"
#include "games/boards/common/popup_pieces.h"
#include "games/table/games_log.h"
#include "games/table/table_frames.h"

#include <QRegularExpression>

namespace games::boards {

namespace {

// A row without that child, or a child without a text component, is left as it is.
void setText(engine::Node* row, const char* child, const QString& text)
{
    if (engine::Node* node = row->find(QString::fromLatin1(child)))
        if (auto* t = node->getComponent<engine::Text>())
            t->setText(text);
}

// Removes the rows made from `templ` in its container: all children but the template.
void clearClones(engine::Node* templ)
{
    engine::Node* container = templ ? templ->parent() : nullptr;
    if (!container)
        return;
    // Counts down so that a child leaving the list can't shift the ones still to be visited.
    for (int i = container->childCount() - 1; i >= 0; --i)
        if (engine::Node* child = container->child(i); child != templ && !child->isDestroying())
            child->destroy();
}

} // namespace

ChessPlayerPopup::ChessPlayerPopup(engine::Component& table, PlayerPopupWidgets widgets)
    : m_table(table), m_self(&table), m_w(widgets)
{
}

// onProfile() only appends rows, so the last player's must go before a new reply is shown. The
// templates stay, as the next rows are cloned from them.
void ChessPlayerPopup::clearRows()
{
    clearClones(m_w.statsTemplate);
    clearClones(m_w.achievementTemplate);
}

// Name, chips and avatar come from the caller and show at once; the rest of the popup waits for
// the profile reply.
void ChessPlayerPopup::chessShowInfoPopUp(const QString& name, std::int64_t userId, std::int64_t chips,
                                          const QString& avatarText, int avatarNumber)
{
    if (!m_w.popup)
        return;
    clearRows();
    m_name = name;
    m_userId = userId;
    services::AppState::instance().infoPlayerName = name;
    if (m_w.name)
        m_w.name->setText(name);
    if (m_w.chips)
        m_w.chips->setText(Utils::FormatThousands(qint64(chips)));
    if (m_w.avatar && m_table.engine())
        m_table.engine()->routines().start(
            &m_table, Utils::LoadImageRoutine(m_w.avatar, Utils::FakeName(avatarText, avatarNumber), false, false));
    m_w.popup->setActive(true);
    protocol::OutPacket request = requests::make("PLAYER_PROFILE");
    request.WriteLong(userId);
    request.WriteByte(15);
    request.WriteAsciiString(QString());
    requests::send(request, [this](protocol::InPacket& reply) { onProfile(reply); }, &m_table);
    // A closing slide still under way would go on pulling the popup out and hide it at its end, so
    // it is stopped before the new slide starts.
    engine::tween::kill(m_w.popup);
    engine::tween::move(m_w.popup, QPointF(0, 0), kSlideSeconds).onComplete([this] {
        if (onSlid)
            onSlid(true);
    });
}

// When no profile could be read, the popup keeps what the opening put there.
void ChessPlayerPopup::onProfile(protocol::InPacket& reply)
{
    const auto profile = games::table::readWhole("PLAYER_PROFILE", reply, &ChessProfile::read);
    if (!profile)
        return;
    if (m_w.lineFour)
        m_w.lineFour->setText(profileLine(profile->lineFour));
    if (m_w.lineFive)
        m_w.lineFive->setText(profileLine(profile->lineFive));
    if (m_w.status)
        m_w.status->setText(profile->status);
    // The frame needs a status of at least two characters: "" and "-" hide it, "ok" shows it.
    if (m_w.statusFrame)
        m_w.statusFrame->setActive(profile->status.size() > 1);
    for (const ChessGameStats& s : profile->stats) {
        // An empty name marks a game that isn't one of the chess games; its statistics are dropped
        // before a row is cloned.
        const QString game = chessGameName(s.gameKind);
        engine::Node* row = game.isEmpty() ? nullptr : engine::cloneFromTemplate(m_w.statsTemplate);
        if (!row)
            continue;
        row->setActive(true);
        setText(row, "Game", game);
        setText(row, "A", QString::number(s.a));
        setText(row, "C", QString::number(s.c));
        setText(row, "B", QString::number(s.b));
        setText(row, "D", QString::number(s.d));
        // With e = 30 and f = 40 the text reads "30/40" and the bar is scaled to 0.75; with e = 50
        // it stops at 1.
        setText(row, "EF", QString::number(s.e) + u'/' + QString::number(s.f));
        // No bar without a whole to measure against.
        if (engine::Node* bar = row->find(u"Bar"))
            bar->setScale(QPointF(s.f > 0 ? std::clamp(double(s.e) / double(s.f), 0.0, 1.0) : 0.0, 1.0));
    }
    setFriend(profile->isFriend);
    // Kept past this call because the icons' taps look their achievement up here by index.
    m_achievements = profile->achievements;
    engine::Weak<engine::Component> self = m_self;
    for (std::size_t i = 0; i < m_achievements.size(); ++i) {
        const ChessAchievement& a = m_achievements[i];
        // An achievement of another game keeps its place in the list, so icons are named by it.
        if (chessGameName(a.gameKind).isEmpty())
            continue;
        engine::Node* icon = engine::cloneFromTemplate(m_w.achievementTemplate);
        if (!icon)
            continue;
        // For a chess, a non-chess and a xiangqi achievement, in that order, the icons are named
        // "0" and "2".
        const QString name = QString::number(i);
        icon->setName(name);
        icon->setActive(true);
        // The remainder is taken in 64 bits before the cast, so the result fits an int whatever
        // the server sends: 12034 gives 34.
        if (auto* picture = icon->getComponent<engine::Image>(); picture && m_table.engine())
            m_table.engine()->routines().start(
                &m_table, Utils::LoadImageRoutine(picture, Utils::FakeName(a.iconKey, int(a.iconNumber % 1000)), false, false));
        if (auto* button = icon->getComponent<engine::Button>()) {
            button->clearOnClick();
            button->addOnClick([this, self, name] {
                if (self)
                    openArchiment(name);
            });
        }
    }
}

// Flag and label change together here. The label offers the opposite of the present state: a
// friend can be removed, anyone else added.
void ChessPlayerPopup::setFriend(bool on)
{
    m_friend = on;
    if (m_w.friendLabel)
        m_w.friendLabel->setText(on ? QStringLiteral("Hủy Kết bạn") : QStringLiteral("Kết bạn"));
}

// Works as a toggle. The state at the tap is copied into `remove`, and flag and label change only
// when the reply arrives, to match the request that was sent.
void ChessPlayerPopup::chessAddFriend()
{
    const bool remove = m_friend;
    // The name travels as an ASCII string, so one with other characters or past the length limit
    // is logged and no request goes out.
    if (!protocol::OutPacket::IsAscii(m_name) || m_name.size() > protocol::OutPacket::kMaxAsciiLength) {
        qCWarning(lcGames) << "chess table: no friend request for the name" << m_name;
        return;
    }
    protocol::OutPacket request = requests::make(remove ? "FRIEND.DELETE" : "FRIEND.CREATE");
    request.WriteAsciiString(m_name);
    requests::send(request, [this, remove](protocol::InPacket&) { setFriend(!remove); }, &m_table);
}

// Takes the first run of digits in the icon's name as the index into m_achievements.
void ChessPlayerPopup::openArchiment(const QString& iconName)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    const QRegularExpressionMatch match = digits.match(iconName);
    bool ok = false;
    // At most six digits are read, which keeps the number well inside an int. A name without
    // digits gives -1 and is refused below, as is an index past the end of the list.
    const int index = match.hasMatch() ? match.captured().left(6).toInt(&ok) : -1;
    if (!ok || index < 0 || std::size_t(index) >= m_achievements.size()) {
        qCWarning(lcGames) << "chess table: no achievement" << iconName;
        return;
    }
    const ChessAchievement& a = m_achievements[std::size_t(index)];
    if (m_w.detailText)
        m_w.detailText->setText(achievementText(a));
    if (m_w.detailImage && m_table.engine())
        m_table.engine()->routines().start(
            &m_table, Utils::LoadImageRoutine(m_w.detailImage, Utils::FakeName(a.iconKey, int(a.iconNumber % 1000)), false, false));
    if (m_w.detail)
        m_w.detail->setActive(true);
}

void ChessPlayerPopup::closeArchiment()
{
    if (m_w.detail)
        m_w.detail->setActive(false);
}

// The popup stays active while it slides and is hidden at the end; hiding it first would make the
// slide invisible.
void ChessPlayerPopup::chessCloseInfoPopUp()
{
    if (!m_w.popup)
        return;
    engine::Weak<engine::Node> popup(m_w.popup);
    // Stops an opening slide still under way, which would work against this one and report the
    // popup as shown.
    engine::tween::kill(m_w.popup);
    engine::tween::move(m_w.popup, QPointF(0, popup::kHiddenY), kSlideSeconds).onComplete([this, popup] {
        if (engine::Node* p = popup.get())
            p->setActive(false);
        if (onSlid)
            onSlid(false);
    });
}

} // namespace games::boards
