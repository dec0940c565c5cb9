/*
 * Runs the wait room's start and end, and holds what its parts share: the layout, the bet list,
 * the handlers and the shown balances. Starting fills the header, enters the game's zone on the
 * server and asks for the bet amounts, and the replies then arrive through callbacks tied to this
 * component. The room list is asked for only once the player is in the zone, directly after a
 * table or else from the second entry reply. The live instance sits in one slot, and a controller
 * that failed to claim it neither starts nor cleans up.
 */
#include "games/boards/common/wait_room.h"

#include "core/services/app_state.h"
#include "core/services/text_utils.h"
#include "core/ui/avatar_loader.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/widgets/text.h"
#include "entry/chat/chat_box.h"
#include "entry/game_catalog.h"
#include "entry/shell.h"
#include "games/boards/common/board_requests.h"
#include "games/table/games_log.h"

namespace games::boards {

namespace {

engine::SingleLive<ChessControll, engine::Newcomer::DestroysItsNode> s_instance;

constexpr int kNameLength = 9;
// Where a table leaves the player: still in the zone, in the table's room.
const QString kFromTable = QStringLiteral("ChessTable");

} // namespace

// The parts receive the controller while it is still being built, so their constructors may keep
// the reference but must not use a part declared later.
ChessControll::ChessControll(WaitRoomLayout layout)
    : m_layout(std::move(layout)), m_handlers(this), m_rooms(*this), m_tables(*this), m_join(*this), m_create(*this),
      m_invited(*this), m_exit(*this)
{
}

ChessControll::~ChessControll() = default;

ChessControll* ChessControll::instance()
{
    return s_instance.get();
}

void ChessControll::awake()
{
    m_registered = s_instance.claim(this);
}

void ChessControll::start()
{
    if (!m_registered)
        return;
    // The lobby or the table put the loading cover up before loading this scene.
    engine()->routines().start(this, entry::LoadingControl::_start());
    const services::AppState& state = services::AppState::instance();
    // A name of one character or none leaves the header empty and the balances unfollowed, because
    // showHeader also starts listening.
    if (state.myName.size() > 1)
        showHeader();
    const entry::GameRow* row = entry::GameCatalog::instance().byGameKey(state.currentGameKey);
    m_create.showHandicapRows(row && row->board && row->board->offersHandicap);
    m_create.roomEntered(0);
    enterZone();
    getBetAmounts();
    m_invited.chessHandlerWaitRoom();
    if (entry::ChatBox* chat = entry::ChatBox::instance())
        chat->loadChatData(entry::LoadingControl::CHANNEL_GENERAL, false);
}

void ChessControll::showHeader()
{
    const services::AppState& state = services::AppState::instance();
    if (m_layout.gameName)
        m_layout.gameName->setText(state.currentGameTitle);
    if (m_layout.userNameText)
        m_layout.userNameText->setText(
            Utils::CutText(state.myDisplayName.isEmpty() ? state.myName : state.myDisplayName, kNameLength));
    m_balances.bind(m_layout.manText, {.balance = ui::Balance::Man, .format = ui::BalanceFormat::GroupedOrZero});
    m_balances.bind(m_layout.chipText, {.balance = ui::Balance::Chip, .format = ui::BalanceFormat::GroupedOrZero});
    m_balances.listen(this);
    // The player's built-in picture by the user id.
    if (m_layout.avatar_img)
        engine()->routines().start(this, Utils::LoadImageRoutine(m_layout.avatar_img,
                                                                 QStringLiteral("fake") + QString::number(state.myUserId),
                                                                 false, false));
}

void ChessControll::enterZone()
{
    services::AppState& state = services::AppState::instance();
    // Entering goes down two levels, first the game by its key, then room "0". The first reply
    // carries nothing used here; the second one triggers the list of rooms.
    if (state.currentScreen == kFromTable) {
        // Back from a table the player is still in the zone, in that table's room.
        m_rooms.chessTuongListZone(state.currentZoneId);
        return;
    }
    protocol::OutPacket game = requests::make("ENTER_CHILD_PLACE");
    game.WriteAsciiString(state.currentGameKey);
    game.WriteString(QString());
    game.WriteByte(0);
    requests::send(game, [](protocol::InPacket&) {}, this);
    protocol::OutPacket room = requests::make("ENTER_CHILD_PLACE");
    room.WriteAsciiString(QStringLiteral("0"));
    room.WriteString(QString());
    room.WriteByte(0);
    requests::send(room, [this](protocol::InPacket&) { m_rooms.chessTuongListZone(0); }, this);
}

void ChessControll::getBetAmounts()
{
    protocol::OutPacket request = requests::make("LIST_BET_AMT");
    requests::send(request,
                   [this](protocol::InPacket& reply) {
                       // The list is replaced only by a reply that read whole. Until the first one
                       // arrives it is empty, so betAmountAt gives none for every id.
                       if (std::optional<std::vector<std::int32_t>> amounts = readBetAmounts(reply))
                           m_betAmounts = std::move(*amounts);
                   },
                   this);
}

// The bet id is the position in the received list: with {100, 500, 1000}, id 2 gives 1000, while 3
// and -1 are logged and give none. Callers must handle the empty result.
std::optional<std::int32_t> ChessControll::betAmountAt(int betId, const char* what) const
{
    if (betId < 0 || std::size_t(betId) >= m_betAmounts.size()) {
        qCWarning(lcGames) << "wait room:" << what << "names bet id" << betId << "of" << m_betAmounts.size()
                           << "received; skipped";
        return std::nullopt;
    }
    return m_betAmounts[std::size_t(betId)];
}

void ChessControll::onDestroy()
{
    if (!m_registered)
        return;
    // After a hand-over or a return to the lobby both of these have already run, so they must bear
    // a second call.
    m_balances.stop();
    m_handlers.removeAll();
    s_instance.release(this);
}

} // namespace games::boards
