/*
 * Runs a chess table's screen between the server's messages and the widgets. start() sends two
 * independent requests: the bet list, whose reply leads on to the table's rules and bet, and the
 * snapshot, which fills seats, board and clocks. After that the handlers change the seats, the
 * match flag or the board, and followSeats() derives the player's seat state, the board's side and
 * the match buttons from the result. Minutes, bet and mode pass through the shared AppState, where
 * a later screen finds them. leaving() gives up the handlers and the single place before the next
 * screen is built.
 */
#include "games/boards/common/chess_table.h"

#include "core/protocol/in_packet.h"
#include "core/net/server_connection.h"
#include "core/services/app_state.h"
#include "core/services/shell_dialogs.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/chat/chat_box.h"
#include "entry/game_catalog.h"
#include "entry/shell.h"
#include "games/boards/common/board_requests.h"
#include "games/boards/common/chess_result.h"
#include "games/boards/common/review_player.h"
#include "games/boards/common/review_scene.h"
#include "games/boards/common/wait_room_frames.h"
#include "games/table/games_log.h"
#include "games/table/table_frames.h"

namespace games::boards {

namespace {

// Claimed in awake() and given back in leaving() or onDestroy(), whichever comes first;
// m_registered remembers whether this table holds it.
engine::SingleLive<ChessTable, engine::Newcomer::DestroysItsNode> s_instance;

constexpr double kCheckSeconds = 4.0;
constexpr double kLeaveAfterMatch = 3.0;

void show(engine::Node* node, bool shown)
{
    if (node)
        node->setActive(shown);
}

// Switches the button's whole node, so its caption goes with it; a button the layout lacks is
// passed over.
void show(engine::Button* button, bool shown)
{
    if (button)
        button->node()->setActive(shown);
}

QString gameTitle()
{
    // The title already in the state wins; the catalog is asked only when that is empty, and a key
    // without a row gives an empty title.
    const services::AppState& state = services::AppState::instance();
    if (!state.currentGameTitle.isEmpty())
        return state.currentGameTitle;
    const entry::GameRow* row = entry::GameCatalog::instance().byGameKey(state.currentGameKey);
    return row ? row->title : QString();
}

// Joins a command's name to its frame and reader. The callers test the result before they use it,
// so a frame that gives no value changes nothing on the screen.
template <class Read>
auto readAll(const char* command, protocol::InPacket& frame, Read read)
{
    return games::table::readWhole(command, frame, read);
}

} // namespace

// Members are built in the order the header declares them. m_layout comes first because the
// navigation, the invites, the seats and the popup are given parts of it, and m_result comes after
// m_seats because it takes a reference to them. Read m_layout here, not `layout`, which has been
// moved from.
ChessTable::ChessTable(ChessTableLayout layout)
    : m_layout(std::move(layout)), m_handlers(this),
      m_way(*this, m_layout.navigation,
            {.removeHandlers = [this] { leaving(); },
             .entered = [this](protocol::InPacket&) { onEnterPlace(); },
             .seatChanged = [this] { hideSeatButtonsInMatch(); }}),
      m_invites(*this, m_layout.invitePopup, m_layout.inviteElement), m_seats(*this, m_layout),
      m_playerPopup(*this, m_layout.playerPopup), m_result(std::make_unique<ChessResult>(*this, m_layout, m_seats))
{
    // The position in this list is the server's seat number, the same one that setTurn() is given.
    m_clocks.setSeats({ChessClocks::Seat{m_layout.seats[0].clock, m_layout.seats[0].view.ring},
                       ChessClocks::Seat{m_layout.seats[1].clock, m_layout.seats[1].view.ring}});
    // onGameOver() does not refresh the start button; this hook lets the result bring the seat
    // buttons up to date through followSeats().
    m_result->onValuesGone = [this] { followSeats(); };
    m_seats.onAvatarTap = [this](const ChessSeatInfo& info) {
        m_playerPopup.chessShowInfoPopUp(info.name, info.userId, info.chips, info.avatarText, info.avatarNumber);
    };
}

ChessTable::~ChessTable() = default;

ChessTable* ChessTable::instance()
{
    return s_instance.get();
}

void ChessTable::setBoard(ChessBoard* board)
{
    // The board is held weakly: the table does not keep it alive, so each use tests it first. A
    // null board is accepted and leaves the table without one.
    m_board = board;
    if (board)
        board->sendMove = [this](int from, int to) { sendMove(from, to); };
}

void ChessTable::awake()
{
    m_registered = s_instance.claim(this);
}

void ChessTable::start()
{
    // A table that was refused the place in awake() stays idle: it sends no request and adds no
    // handler.
    if (!m_registered)
        return;
    const services::AppState& state = services::AppState::instance();
    if (state.chessMode == u"replay") {
        // A replay has no server table behind it, so the buttons that would send requests for one
        // are hidden before the review begins.
        for (engine::Button* b : {m_layout.sit, m_layout.stand, m_layout.draw, m_layout.surrender, m_layout.invite})
            show(b, false);
        if (onReplay)
            onReplay();
        return;
    }
    if (state.chessMode != u"play")
        return;
    if (engine::Engine* eng = engine())
        eng->routines().start(this, entry::LoadingControl::_start());
    // The bet list must be in before "GET_TABLE_DATA", whose reply carries just a bet id to look
    // up in it; onListBetAmt() therefore sends that request. The snapshot needs no bet and is
    // asked for at once.
    chessGetAtmBet();
    chessGetTableDataEx();
    registerHandler();
}

void ChessTable::update(double dt)
{
    m_clocks.step(dt);
}

void ChessTable::onDestroy()
{
    m_handlers.removeAll();
    // False once leaving() has run, so a place that a newer table may have claimed is not released
    // a second time.
    if (m_registered)
        s_instance.release(this);
}

void ChessTable::leaving()
{
    unregisterHandler();
    // The next table screen may be built before this one is gone: it must find the place free.
    if (m_registered)
        s_instance.release(this);
    m_registered = false;
}

void ChessTable::chessOpenChessReview(std::int64_t matchId, const QString& gameKey)
{
    services::AppState& state = services::AppState::instance();
    // Written before the scene opens, because the next table's start() reads chessMode to choose
    // between review and play.
    state.chessMode = QStringLiteral("replay");
    state.chessReviewMatchId = matchId;
    state.chessReviewGameKey = gameKey;
    // Taken before the place is given up; without a screen node the name is empty.
    const QString scene = m_layout.screen ? m_layout.screen->name() : QString();
    // The review's screen is built while this one still stands: it must find the place free.
    leaving();
    openThroughReviewScene(engine(), scene);
}

void ChessTable::registerHandler()
{
    using Handler = void (ChessTable::*)(protocol::InPacket&);
    const std::pair<const char*, Handler> handlers[] = {
        {"SET_PLAYER_POINT", nullptr},
        {"SET_PLAYER_STATUS", nullptr},
        {"KICK_PLAYER", &ChessTable::onKickPlayer},
        {"ENTER_STATE", nullptr},
        {"MOVE", &ChessTable::onMove},
        {"HIGHLIGHT", &ChessTable::onHighlight},
        {"GAMEOVER", &ChessTable::onGameOver},
        {"SET_TURN", &ChessTable::onSetTurn},
        {"SLOT_IN_TABLE_CHANGED", &ChessTable::onSlotInTableChanged},
        {"OWNER_CHANGED", &ChessTable::onOwnerChanged},
        // The server decides what an offer leads to; the screen shows nothing for it.
        {"ASK_DRAW", nullptr},
        {"START_MATCH", &ChessTable::onStartMatch},
    };
    // A null entry is still added, with a handler that drops its frame. The member pointer is
    // captured by copy, since the array ends with this call.
    for (const auto& [command, handler] : handlers) {
        m_handlers.add(QString::fromLatin1(command), [this, handler](protocol::InPacket& frame) {
            if (handler)
                (this->*handler)(frame);
        });
    }
}

void ChessTable::unregisterHandler()
{
    // Every handler this screen added, the draw offer's included.
    m_handlers.removeAll();
}

void ChessTable::chessGetAtmBet()
{
    protocol::OutPacket request = requests::make("LIST_BET_AMT");
    requests::send(request, [this](protocol::InPacket& reply) { onListBetAmt(reply); }, this);
}

void ChessTable::chessGetTableData()
{
    protocol::OutPacket request = requests::make("GET_TABLE_DATA");
    request.WriteAsciiString(services::AppState::instance().chessPlacePath);
    requests::send(request, [this](protocol::InPacket& reply) { onTableData(reply); }, this);
}

void ChessTable::chessGetTableDataEx()
{
    protocol::OutPacket request = requests::make("GET_TABLE_DATA_EX");
    request.WriteAsciiString(QString());
    requests::send(request, [this](protocol::InPacket& reply) { onTableDataEx(reply); }, this);
}

void ChessTable::onListBetAmt(protocol::InPacket& reply)
{
    // Without a readable list the chain stops here: "GET_TABLE_DATA" is not sent and the earlier
    // amounts stay.
    const auto amounts = readBetAmounts(reply);
    if (!amounts)
        return;
    m_betAmounts = *amounts;
    chessGetTableData();
}

void ChessTable::onTableData(protocol::InPacket& reply)
{
    const auto data = readAll("GET_TABLE_DATA", reply, &ChessTableData::read);
    if (!data)
        return;
    services::AppState& state = services::AppState::instance();
    if (data->ruleText && m_layout.ruleText)
        m_layout.ruleText->setText(*data->ruleText);
    // The time limits are optional in the reply. An absent one leaves the state's earlier value,
    // which onEnterPlace() puts into the rule text; the minutes also set the match clocks.
    if (data->matchMinutes)
        state.chessGameMinutes = *data->matchMinutes;
    if (data->turnSeconds)
        state.chessMoveSeconds = *data->turnSeconds;
    // An id the list does not hold leaves the earlier bet and its text standing and is only
    // logged.
    if (const std::optional<std::int64_t> bet = betAt(m_betAmounts, data->betId)) {
        state.currentTableBet = QString::number(*bet);
        if (m_layout.betText)
            m_layout.betText->setText(betText(gameTitle(), *bet));
    } else {
        qCWarning(lcGames) << "chess table: no bet of id" << data->betId << "in a list of" << m_betAmounts.size();
    }
    show(m_layout.stand, false);
    // The player came to play, not to watch: this makes the same call as the sit button, so the
    // seat is asked for without a tap.
    if (state.requestedClientMode == 1)
        m_way.chessChangeClientMode(1);
}

void ChessTable::onEnterPlace()
{
    const services::AppState& state = services::AppState::instance();
    // The texts are rebuilt from the state that onTableData() filled, without asking for the rules
    // again; only the snapshot is requested anew.
    if (m_layout.betText)
        m_layout.betText->setText(gameTitle() + QStringLiteral("\n") + state.currentTableBet + QStringLiteral(" Gold"));
    if (m_layout.ruleText)
        m_layout.ruleText->setText(ruleText(state.chessGameMinutes, state.chessMoveSeconds));
    chessGetTableDataEx();
    registerHandler();
}

void ChessTable::onTableDataEx(protocol::InPacket& reply)
{
    const auto snapshot = readAll("GET_TABLE_DATA_EX", reply, &ChessSnapshot::read);
    if (!snapshot)
        return;
    const games::table::TableBlock& block = snapshot->table;
    SeatState& me = m_way.seat();
    me.matchRunning = block.playing;
    // The snapshot replaces everything. Both seats are emptied first, or an occupant it no longer
    // lists would stay on the screen.
    for (int seat = 0; seat < ChessSeats::kSeats; ++seat)
        m_seats.free(seat);
    m_seats.setOwner(-1);
    // The own id must be set before the records are taken. Otherwise take() would not know the
    // player's own record and would turn the slot set on the next line back to -1.
    m_seats.setOwnUserId(services::AppState::instance().myUserId);
    m_seats.setMySlot(block.mySlot);
    for (const games::table::SeatRecord& record : block.seats)
        m_seats.take(record);
    showPoints(snapshot->points);
    if (ChessBoard* board = m_board.get()) {
        board->setMatchRunning(block.playing);
        board->load(snapshot->board, false);
    }
    if (block.playing) {
        // The state holds minutes and the clocks take seconds: 10 minutes become 600. The reset
        // comes before setTurn(), which then places the running turn, with the time already spent
        // on it, on fresh clocks.
        m_clocks.resetForMatch(services::AppState::instance().chessGameMinutes * 60);
        m_clocks.setTurn(block.turn.slotId, block.turn.seconds, block.turn.elapsed);
    }
    followSeats();
}

// Call this after the seats, the owner or matchRunning have changed. It derives everything from
// their present values, so calling it again without a change does no harm.
void ChessTable::followSeats()
{
    SeatState& me = m_way.seat();
    services::AppState& state = services::AppState::instance();
    const int mine = m_seats.mySlot();
    const bool seated = ChessSeats::valid(mine);
    // Only the step from watching to seated sets the mode. A repeated call leaves clientMode
    // alone, and onGameOver() reads it to choose between the stand and sit buttons.
    if (seated && !me.isSeated)
        state.clientMode = 1;
    me.isSeated = seated;
    me.isOwner = seated && m_seats.ownerSeat() == mine;
    // Seat 1 alone turns the view; seat 0 and a watcher, whose slot is -1, see it unturned. The
    // board and the seats turn together, and only when the value changes.
    const bool turned = mine == 1;
    if (turned != m_seats.turned()) {
        m_seats.setTurned(turned);
        if (ChessBoard* board = m_board.get())
            board->setTurned(turned);
    }
    if (ChessBoard* board = m_board.get()) {
        // Seat 0 plays Red and seat 1 Black, the same pairing onHighlight() uses for its banner. A
        // watcher gets no side.
        board->setOwnSide(seated ? std::optional(mine == 0 ? ChessBoard::Side::Red : ChessBoard::Side::Black)
                                 : std::nullopt);
        board->setMatchRunning(me.matchRunning);
    }
    hideSeatButtonsInMatch();
    // Starting takes all four: a seat, ownership, no running match and both seats filled. An owner
    // alone at the table sees no start button until an opponent sits down.
    show(m_layout.start, me.isSeated && me.isOwner && !me.matchRunning && m_seats.bothTaken());
    show(m_layout.draw, me.isSeated && me.matchRunning);
    show(m_layout.surrender, me.isSeated && me.matchRunning);
}

void ChessTable::hideSeatButtonsInMatch()
{
    // A seated player neither sits nor stands while the match runs, whenever the seat's
    // answer comes.
    const SeatState& me = m_way.seat();
    // This only hides. After the match onGameOver() shows one of the two again.
    if (me.matchRunning && me.isSeated) {
        show(m_layout.sit, false);
        show(m_layout.stand, false);
    }
}

void ChessTable::showPoints(const MatchPoints& points)
{
    for (const auto& [seat, value] : points)
        m_seats.showPoints(seat, value);
}

void ChessTable::onSlotInTableChanged(protocol::InPacket& frame)
{
    const auto record = readAll("SLOT_IN_TABLE_CHANGED", frame, &games::table::SeatRecord::readChange);
    if (!record || !ChessSeats::valid(record->slotId))
        return;
    // An empty nick is how the message says that the seat was vacated; with a nick, the record
    // replaces whoever was there.
    if (record->nick.isEmpty())
        m_seats.free(record->slotId);
    else
        m_seats.take(*record);
    followSeats();
}

void ChessTable::onOwnerChanged(protocol::InPacket& frame)
{
    const auto owner = readAll("OWNER_CHANGED", frame, &games::table::OwnerChanged::read);
    if (!owner)
        return;
    // Every mark and the start button follow the new owner at once.
    m_seats.setOwner(owner->slotId);
    followSeats();
}

void ChessTable::onKickPlayer(protocol::InPacket& frame)
{
    const auto kick = readAll("KICK_PLAYER", frame, &games::table::KickPlayer::read);
    // Only the message status is shown; a kick of another status changes nothing here.
    if (kick && kick->status == games::table::KickPlayer::kMessage)
        Utils::ShowError(kick->content, false);
}

void ChessTable::onSetTurn(protocol::InPacket& frame)
{
    const auto turn = readAll("SET_TURN", frame, &games::table::SetTurn::read);
    if (turn)
        m_clocks.setTurn(turn->slotId, turn->seconds, turn->elapsed);
}

void ChessTable::onStartMatch(protocol::InPacket& frame)
{
    const auto start = readAll("START_MATCH", frame, &ChessMatchStart::read);
    if (!start)
        return;
    // Set before followSeats() at the end, which hides the start button and offers the draw and
    // surrender buttons by this flag.
    m_way.seat().matchRunning = true;
    m_result->clear();
    m_clocks.resetForMatch(services::AppState::instance().chessGameMinutes * 60);
    showPoints(start->points);
    if (ChessBoard* board = m_board.get()) {
        board->clearHints();
        board->load(start->board, true);
    }
    followSeats();
}

void ChessTable::onMove(protocol::InPacket& frame)
{
    const auto move = readAll("MOVE", frame, &ChessMove::read);
    // sendMove() only asks; a move is handed to the board here, when the server announces it.
    if (move && m_board)
        m_board->move(*move);
}

void ChessTable::onHighlight(protocol::InPacket& frame)
{
    const auto square = readAll("HIGHLIGHT", frame, [](protocol::InPacket& f) { return f.ReadByte(); });
    ChessBoard* board = m_board.get();
    if (!square || !board)
        return;
    // The banner goes to the side whose king stands in check, whoever's turn the clocks show.
    const std::optional<ChessBoard::Side> side = board->kingSideAt(*square);
    if (!side) {
        qCWarning(lcGames) << "chess table: no king on the checked square" << *square;
        return;
    }
    engine::Node* banner = m_layout.seats[*side == ChessBoard::Side::Red ? 0 : 1].checkBanner;
    show(banner, true);
    board->blink(*square);
    // The node may be gone when the four seconds are over, so the delay holds it weakly, and
    // show() ignores a null.
    engine::Weak<engine::Node> weak(banner);
    if (engine::Engine* eng = engine())
        eng->delays().add(this, kCheckSeconds, [weak] { show(weak.get(), false); });
}

void ChessTable::onGameOver(protocol::InPacket& frame)
{
    const auto over = readAll("GAMEOVER", frame, &games::table::GameOverWithNote::read);
    if (!over)
        return;
    SeatState& me = m_way.seat();
    me.matchRunning = false;
    // The player asked during the match to leave. The wait room opens three seconds later, which
    // leaves the result shown below some time on the screen.
    if (me.leaveRegistered) {
        if (engine::Engine* eng = engine())
            eng->delays().add(this, kLeaveAfterMatch, [this] { m_way.chessOpenWaitRoom(); });
    }
    m_clocks.stop();
    if (ChessBoard* board = m_board.get()) {
        board->clearHints();
        board->setMatchRunning(false);
    }
    // A seated player gets exactly one of the two buttons, which share one spot: stand for a
    // nonzero clientMode, sit for 0. A watcher's buttons stay as they were.
    if (me.isSeated) {
        const bool player = services::AppState::instance().clientMode != 0;
        show(m_layout.stand, player);
        show(m_layout.sit, !player);
    }
    show(m_layout.draw, false);
    show(m_layout.surrender, false);
    m_result->show(over->over, m_seats.mySlot());
}

void ChessTable::sendMove(int from, int to)
{
    // A review plays its moves on the same board, so nothing may go out unless the mode is "play".
    // A move that ends on its own square is dropped as well.
    if (services::AppState::instance().chessMode != u"play" || from == to)
        return;
    protocol::OutPacket request = requests::make("PLAY");
    request.WriteByte(from);
    request.WriteByte(to);
    // A refused move leaves the board as it is.
    requests::send(request, [](protocol::InPacket&) {}, this);
}

void ChessTable::chessStarMatch()
{
    protocol::OutPacket request = requests::make("START_MATCH");
    // The reply only hides the button. The match itself begins when the server's "START_MATCH"
    // message reaches onStartMatch().
    requests::send(request, [this](protocol::InPacket&) { show(m_layout.start, false); }, this);
}

void ChessTable::chessAskDraw()
{
    protocol::OutPacket request = requests::make("ASK_DRAW");
    requests::send(request, [this](protocol::InPacket&) { m_way.showNotice(QStringLiteral("Đã gửi lời xin hòa")); }, this);
}

void ChessTable::chessSurrender()
{
    protocol::OutPacket request = requests::make("SURRENDER");
    // Nothing changes on the reply; the screen ends the match in onGameOver().
    requests::send(request, [](protocol::InPacket&) {}, this);
}

void ChessTable::chessClosePopupShowValue()
{
    m_result->close();
}

void ChessTable::showChatBox()
{
    if (entry::ChatBox* chat = entry::ChatBox::instance())
        chat->showChatBox(entry::LoadingControl::CHANNEL_TABLE);
}

namespace {

void bind(engine::Button* button, const engine::Weak<ChessTable>& table, std::function<void(ChessTable&)> action)
{
    if (!button)
        return;
    // Earlier click actions are dropped, so the button does this one thing however often it is
    // bound. The weak table makes a click after the table's end do nothing.
    button->clearOnClick();
    button->addOnClick([table, action = std::move(action)] {
        if (ChessTable* t = table.get())
            action(*t);
    });
}

} // namespace

ChessTable* buildChessTable(engine::Node& root, const QString& sceneName, const BoardBuilder& buildBoard,
                            const ReviewRules& review)
{
    ChessTableLayout layout = buildChessTableLayout(root, sceneName);
    if (!layout.screen)
        return nullptr;
    auto* table = layout.screen->addComponent<ChessTable>(layout);
    // The board is built against the table's own copy of the layout, which lasts as long as the
    // table; the local one ends with this function.
    if (buildBoard && layout.boardArea)
        table->setBoard(buildBoard(*layout.boardArea, table->layout()));
    const engine::Weak<ChessTable> weak(table);
    const ChessTableLayout& l = table->layout();
    // Back and stay make one call with opposite flags, and so do registerLeave and cancelLeave,
    // sit and stand, and the opening and closing of the invites.
    bind(l.back, weak, [](ChessTable& t) { t.way().chessBackToWaitRoom(true); });
    bind(l.cancelLeave, weak, [](ChessTable& t) { t.way().chessBackWait(false); });
    bind(l.registerLeave, weak, [](ChessTable& t) { t.way().chessBackWait(true); });
    bind(l.stay, weak, [](ChessTable& t) { t.way().chessBackToWaitRoom(false); });
    bind(l.sit, weak, [](ChessTable& t) { t.way().chessChangeClientMode(1); });
    bind(l.stand, weak, [](ChessTable& t) { t.way().chessChangeClientMode(0); });
    bind(l.invite, weak, [](ChessTable& t) { t.invites().chessOpenInvitePopup(true); });
    bind(l.closeInvites, weak, [](ChessTable& t) { t.invites().chessOpenInvitePopup(false); });
    bind(l.chat, weak, [](ChessTable& t) { t.showChatBox(); });
    bind(l.start, weak, [](ChessTable& t) { t.chessStarMatch(); });
    bind(l.draw, weak, [](ChessTable& t) { t.chessAskDraw(); });
    bind(l.surrender, weak, [](ChessTable& t) { t.chessSurrender(); });
    bind(l.result.close, weak, [](ChessTable& t) { t.chessClosePopupShowValue(); });
    bind(l.playerPopup.close, weak, [](ChessTable& t) { t.playerPopup().chessCloseInfoPopUp(); });
    bind(l.playerPopup.friendButton, weak, [](ChessTable& t) { t.playerPopup().chessAddFriend(); });
    bind(l.playerPopup.closeDetail, weak, [](ChessTable& t) { t.playerPopup().closeArchiment(); });
    // Rules without a plan leave the table without a review.
    if (review.plan)
        attachReview(*table, review);
    return table;
}

} // namespace games::boards
