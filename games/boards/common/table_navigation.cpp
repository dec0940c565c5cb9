/*
 * Takes a chess table's player back to the wait room, and on and off their seat, by server
 * requests. chessBackToWaitRoom picks between leaving at once and the leave popup from the app
 * state's mode and m_seat; chessOpenWaitRoom sends the request, and onLeft tears down and loads
 * the wait room once it is accepted. Seat changes wait for the server's reply, while registering a
 * leave shows at once. Requests and the notice timer are tied to the table component, which must
 * outlive this object's use of it.
 */
#include "games/boards/common/table_navigation.h"

#include "core/services/app_state.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "games/boards/common/board_requests.h"
#include "games/boards/common/popup_pieces.h"
#include "games/table/games_log.h"

namespace games::boards {

namespace {
const QString kWaitRoom = QStringLiteral("WaitChessScene");
// What the wait room reads to know the player comes back from a table.
const QString kFromTable = QStringLiteral("ChessTable");
} // namespace

TableNavigation::TableNavigation(engine::Component& table, NavigationWidgets widgets, Hooks hooks)
    : m_table(table), m_self(&table), m_widgets(widgets), m_hooks(std::move(hooks))
{
}

void TableNavigation::show(engine::Node* node, bool shown)
{
    if (node)
        node->setActive(shown);
}

// `show` matters just for a player seated in a running match. If the match has ended, even
// chessBackToWaitRoom(false) from the stay button leaves the table.
void TableNavigation::chessBackToWaitRoom(bool show)
{
    const services::AppState& state = services::AppState::instance();
    if (state.chessMode == u"replay") {
        // Back where the review was opened from.
        if (engine::Engine* eng = m_table.engine(); eng && !state.currentScreen.isEmpty())
            eng->scenes().load(state.currentScreen);
        return;
    }
    // A mode other than "replay" or "play" makes the button do nothing, so recordChoice must have
    // set "play" for a table that can be left.
    if (state.chessMode != u"play")
        return;
    if (!m_seat.isSeated || !m_seat.matchRunning) {
        chessOpenWaitRoom();
        return;
    }
    slidePopup(show);
}

void TableNavigation::slidePopup(bool show)
{
    engine::Node* popup = m_widgets.chessPopupBack;
    if (!popup)
        return;
    // Ends a slide still under way, so that opening and closing do not both move the popup.
    engine::tween::kill(popup);
    if (show) {
        popup->setActive(true);
        engine::tween::move(popup, QPointF(0, 0), kPopupSeconds);
        return;
    }
    // The popup's node may be destroyed with the scene during the slide, hence the weak handle.
    engine::Weak<engine::Node> weak(popup);
    engine::tween::move(popup, QPointF(0, popup::kHiddenY), kPopupSeconds).onComplete([weak] {
        if (engine::Node* node = weak.get())
            node->setActive(false);
    });
}

void TableNavigation::chessOpenWaitRoom()
{
    // A second press while a request is pending, or while the wait room is loading after an
    // accepted one, sends nothing.
    if (m_leaving)
        return;
    protocol::OutPacket request = requests::make("ENTER_PARENT_PLACE");
    request.WriteString(QString());
    // Sends the mode the player still has; onLeft resets it to 0 after the server accepts.
    request.WriteByte(services::AppState::instance().clientMode);
    // Takes the result of send, so a false result leaves the button able to try again.
    m_leaving = requests::send(
        request,
        // The reply's two bytes say nothing the way back needs; a reply without them leaves too.
        [this](protocol::InPacket&) { onLeft(); },
        &m_table,
        [this] {
            // The server keeps the player here: seated, with the table's handlers, as before.
            qCInfo(lcGames) << "chess table: leaving refused";
            m_leaving = false;
        });
}

void TableNavigation::onLeft()
{
    // Handlers go first, so no push reaches the table while the wait room loads. The app state is
    // written before the load because the wait room reads it.
    if (m_hooks.removeHandlers)
        m_hooks.removeHandlers();
    services::AppState& state = services::AppState::instance();
    state.clientMode = 0;
    state.requestedClientMode = 0;
    state.currentScreen = kFromTable;
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->showLoadingCover();
    if (engine::Engine* eng = m_table.engine())
        eng->scenes().load(kWaitRoom);
}

// The flag, notice and buttons change without waiting for the reply. Registering sends mode 0 and
// cancelling sends 1, the same bytes as standing up and sitting down, but clientMode stays
// untouched.
void TableNavigation::chessBackWait(bool registerLeave)
{
    m_seat.leaveRegistered = registerLeave;
    protocol::OutPacket request = requests::make("SET_CLIENT_MODE");
    request.WriteByte(registerLeave ? 0 : 1);
    requests::send(request, [](protocol::InPacket&) {}, &m_table);
    showNotice(registerLeave ? QStringLiteral("Bạn đã đăng ký rời bàn") : QStringLiteral("Bạn đã hủy đăng ký rời bàn"));
    showBackButtons(registerLeave);
    // Registering comes from the leave popup, which therefore closes; the cancel button lies
    // outside it.
    if (registerLeave)
        slidePopup(false);
}

void TableNavigation::showBackButtons(bool registered)
{
    show(m_widgets.chessWaitBackButton[0], !registered);
    show(m_widgets.chessWaitBackButton[1], registered);
}

void TableNavigation::chessChangeClientMode(int mode)
{
    protocol::OutPacket request = requests::make("SET_CLIENT_MODE");
    request.WriteByte(mode);
    // A refusal changes no button and no mode.
    requests::send(
        request,
        [this, mode](protocol::InPacket&) {
            services::AppState::instance().clientMode = mode;
            if (mode != 0) {
                showSeatButtons(true);
                showNotice(QStringLiteral("Bạn đã ngồi vào bàn"));
            } else {
                // With isSeated cleared, the back button leaves at once instead of opening the
                // popup. Sitting down does not set the flag here; the table's frame does that from
                // its data.
                m_seat.isOwner = false;
                m_seat.isSeated = false;
                showSeatButtons(false);
                showNotice(QStringLiteral("Bạn đã đứng dậy"));
            }
            // Runs last, so the hook sees the new mode, seat state and buttons.
            if (m_hooks.seatChanged)
                m_hooks.seatChanged();
        },
        &m_table);
}

void TableNavigation::showSeatButtons(bool seated)
{
    show(m_widgets.seatButtons[0], !seated);
    show(m_widgets.seatButtons[1], seated);
}

// Enters again with the path and password that recordChoice stored, in the player's current mode
// rather than the requested one.
void TableNavigation::requestEnterPlace()
{
    const services::AppState& state = services::AppState::instance();
    protocol::OutPacket request = requests::make("ENTER_PLACE");
    request.WriteAsciiString(state.chessPlacePath);
    request.WriteString(state.chessRoomPassword);
    request.WriteByte(state.clientMode);
    requests::send(
        request,
        [this](protocol::InPacket& reply) {
            if (m_hooks.entered)
                m_hooks.entered(reply);
        },
        &m_table);
}

void TableNavigation::showNotice(const QString& text)
{
    if (m_widgets.chessPopupNotifyText)
        m_widgets.chessPopupNotifyText->setText(text);
    show(m_widgets.chessPopupNotify, true);
    // A second notice within the second only changes the text: the first one's timer closes it.
    engine::Engine* eng = m_table.engine();
    // With notices at 0 s and 0.8 s, the one timer closes both at 1.0 s, so the second shows for
    // 0.2 s. Without an engine no timer starts and the notice stays until chessCloseNotify is
    // called.
    if (m_noticeTimer || !eng)
        return;
    m_noticeTimer = true;
    engine::Weak<engine::Component> self = m_self;
    eng->delays().add(&m_table, kNoticeSeconds, [this, self] {
        // The table is checked before `this` is touched, because this object may be gone along
        // with it.
        if (self)
            chessCloseNotify();
    });
}

void TableNavigation::chessCloseNotify()
{
    // Lets the next notice start a timer of its own.
    m_noticeTimer = false;
    show(m_widgets.chessPopupNotify, false);
    if (m_widgets.chessPopupNotifyText)
        m_widgets.chessPopupNotifyText->setText(QString());
}

} // namespace games::boards
