/*
 * Answers the table requests of xiangqi clients, with one game per client in which a bot plays the
 * other seat. Each table handler resolves the client with at, declines by returning false so that
 * the handler registered earlier answers, and otherwise works on the entry gameOf returns. Moves
 * of the player and of the bot meet in moved, which either calls end or passes the turn with
 * sendTurn, and sendTurn brings in botTurn. The object has to be owned by a shared_ptr before
 * install runs, because the handlers keep weak pointers to it.
 */
#include "tools/demo_server/xiangqi/xiangqi_tables.h"

#include "games/boards/xiangqi/rules/xiangqi_bot.h"
#include "tools/demo_server/table/table_room.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

namespace demo::xiangqi {

namespace {

constexpr qint64 kBotIdBase = 3001;
constexpr int kLevel = 5;

bool isXiangqi(const QByteArray& game)
{
    return game == "xiangqi" || game == "mystery_xiangqi";
}

} // namespace

// One generator, seeded once, serves both the bot's moves and the face-down deals, so an extra
// draw anywhere shifts every later one.
XiangqiTables::XiangqiTables(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world,
                             const std::shared_ptr<chess::ChessRules>& zone)
    : m_server(server), m_world(world), m_zone(zone), m_random(world->settings().seed)
{
}

// Puts `take` in front of the handler now registered for `code`. When `take` returns true it has
// answered the frame; when it returns false the earlier handler does, or a plain success reply if
// there was none. The earlier handler is fetched here, once, so one registered later is not called
// through this chain.
void XiangqiTables::chain(quint16 code, Take take)
{
    testsupport::Handler before = m_server.rule(code);
    // Weak, so that the server's handler does not keep this object alive. Once the object is gone,
    // frames go straight to the earlier handler.
    std::weak_ptr<XiangqiTables> self = weak_from_this();
    m_server.on(code, [self, take, before, code](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        if (std::shared_ptr<XiangqiTables> tables = self.lock(); tables && ((*tables).*take)(frame, session))
            return;
        if (before)
            before(frame, session);
        else
            session.send(testsupport::successReply(code));
    });
}

void XiangqiTables::install()
{
    chain(kGetTableDataEx, &XiangqiTables::tableData);
    // Followed and not chained: the earlier handler has to do the seat change itself, and this
    // class only reacts to the result.
    follow(chess::kSetClientMode);
    chain(kStartMatch, &XiangqiTables::startMatch);
    chain(kPlay, &XiangqiTables::play);
    chain(kAskDraw, &XiangqiTables::askDraw);
    chain(kSurrender, &XiangqiTables::surrender);
    chain(kGetMatchData, &XiangqiTables::matchData);
}

std::unique_ptr<XiangqiMatch> XiangqiTables::newMatch(const At& at)
{
    const rules::Variant variant = at.visit->game == "mystery_xiangqi" ? rules::Variant::FaceDown : rules::Variant::Plain;
    // Only a face-down match deals faces, so plain matches keep the bot's own draws.
    const std::uint64_t seed = variant == rules::Variant::FaceDown ? m_random() : 0;
    // The table's minutes become seconds for each side's clock: 10 minutes gives both sides 600.
    return std::make_unique<XiangqiMatch>(at.table->matchMinutes * 60, variant, seed);
}

// Finds where the client is now; empty when it is at no table, at another game's table, or the
// zone is gone. The seat is the position of the client's name in the table's player list, and -1
// for a watcher. The pointers belong to the zone, so callers look this up again for each event and
// don't store it.
std::optional<XiangqiTables::At> XiangqiTables::at(quint64 clientId)
{
    const std::shared_ptr<chess::ChessRules> zone = m_zone.lock();
    const chess::Visit* visit = zone ? zone->visitOf(clientId) : nullptr;
    if (!visit || visit->tableId == 0 || !isXiangqi(visit->game))
        return std::nullopt;
    chess::ChessTable* table = zone->tableOf(*visit);
    if (!table)
        return std::nullopt;
    At here{visit, table, -1};
    if (visit->seated)
        here.seat = int(table->players.indexOf(zone->nameOf(clientId)));
    return here;
}

// Returns the client's game for this table, created on first use. The match is set on return, and
// the handlers dereference it without a test.
XiangqiTables::Game& XiangqiTables::gameOf(quint64 clientId, const At& at)
{
    Game& game = m_games[clientId];
    if (game.tableId != at.table->id) {
        // Another table: the match there starts from nothing.
        game = Game{};
        game.tableId = at.table->id;
    }
    if (!game.match)
        game.match = newMatch(at);
    return game;
}

QByteArray XiangqiTables::nameAt(const At& at, int seat) const
{
    // A seat with nobody in it gives an empty name, which end uses to skip the ledger.
    return seat >= 0 && seat < at.table->players.size() ? at.table->players[seat] : QByteArray();
}

qint64 XiangqiTables::chipsOf(const QByteArray& name, bool player) const
{
    const std::shared_ptr<DemoWorld> world = m_world.lock();
    return world ? world->ledger().open(name, player ? kDemoOpeningChips : kBotOpeningChips) : 0;
}

Fields XiangqiTables::seatRecord(quint64 clientId, const At& at, int seat) const
{
    const bool player = seat == at.seat;
    const std::shared_ptr<DemoWorld> world = m_world.lock();
    // Only the client's own seat carries its account id. Other seats get a made-up one, 3001 for
    // seat 0 and 3002 for seat 1, so a watcher sees two such players.
    const qint64 userId = player && world ? world->visitor(clientId).account.userId : kBotIdBase + seat;
    const QByteArray name = nameAt(at, seat);
    // The player owns a table it shares with the bot; a watcher sees seat 0 own it.
    const int owner = at.seat >= 0 ? at.seat : 0;
    Fields f;
    // The picture number is the remainder of the id by 30, so 3002 gives 2. seatChange and
    // keepRecord use the same formula, which keeps a player's picture the same in all three.
    f.byte(seat).int64(userId).shortText(name).int16(int(userId % 30)).shortText("").byte(0);
    f.int64(chipsOf(name, player)).int64(0).int64(0).byte(kLevel).byte(seat == owner ? 1 : 0);
    return f;
}

// Describes one seat after a change. An empty seat sends the same fields in the same order, with a
// blank name and zero chips and id, so the layout does not depend on `taken`.
Fields XiangqiTables::seatChange(quint64 clientId, const At& at, int seat, bool taken) const
{
    const bool player = seat == at.seat;
    const std::shared_ptr<DemoWorld> world = m_world.lock();
    const qint64 userId = player && world ? world->visitor(clientId).account.userId : kBotIdBase + seat;
    const QByteArray name = taken ? nameAt(at, seat) : QByteArray();
    Fields f;
    f.shortText(name).byte(seat).int64(taken ? chipsOf(name, player) : 0).int64(0).byte(kLevel);
    f.int16(int(userId % 30)).shortText("").byte(0).byte(taken && player ? 1 : 0).int64(taken ? userId : 0).int64(0);
    return f;
}

Fields XiangqiTables::points(const Game& game) const
{
    Fields f;
    // The number of seats, then seat and points in pairs: scores of 3 and 1 are sent as 2, 0, 3,
    // 1, 1.
    f.byte(2).byte(0).int32(game.points[0]).byte(1).int32(game.points[1]);
    return f;
}

bool XiangqiTables::tableData(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    const std::optional<At> here = at(frame.clientId);
    if (!here)
        return false;
    // Also creates a match when none has been started, so there is a starting board to send while
    // the running flag is still 0.
    Game& game = gameOf(frame.clientId, *here);
    const XiangqiMatch& match = *game.match;
    Fields f;
    // No states of their own: the table's state id only.
    f.byte(0).byte(0);
    f.byte(here->seat).byte(game.running ? 1 : 0).byte(int(here->table->players.size()));
    for (int seat = 0; seat < here->table->players.size(); ++seat)
        f.append(seatRecord(frame.clientId, *here, seat));
    const rules::Side side = match.toMove();
    f.byte(XiangqiMatch::seatOf(side)).int16(here->table->turnSeconds).int16(match.remaining(side)).byte(0);
    f.append(points(game));
    f.append(match.boardBlock());
    session.send(testsupport::successReply(kGetTableDataEx, f.bytes));
    return true;
}

// Runs the earlier handler, then compares seats. Unlike chain, it leaves the answer to that
// handler in all cases.
void XiangqiTables::follow(quint16 code)
{
    testsupport::Handler before = m_server.rule(code);
    std::weak_ptr<XiangqiTables> self = weak_from_this();
    m_server.on(code, [self, before, code](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        const std::shared_ptr<XiangqiTables> tables = self.lock();
        // The old seat has to be read before the earlier handler runs, since that handler may
        // change it.
        const std::optional<At> was = tables ? tables->at(frame.clientId) : std::nullopt;
        if (before)
            before(frame, session);
        else
            session.send(testsupport::successReply(code));
        // Of `was` only the seat number is used by now, because the table its pointers lead to may
        // have changed.
        if (tables && was)
            tables->seatsChanged(frame.clientId, was->seat);
    });
}

void XiangqiTables::seatsChanged(quint64 clientId, int oldSeat)
{
    const std::optional<At> now = at(clientId);
    // Nothing is sent when the seat is the same as before or the client is no longer at a xiangqi
    // table.
    if (!now || now->seat == oldSeat)
        return;
    Game& game = gameOf(clientId, *now);
    // Standing up in a match gives it up.
    if (game.running && oldSeat >= 0)
        end(clientId, game, XiangqiMatch::sideOfSeat(1 - oldSeat), EndCode::Surrender);
    // A seat freed lets the other player move down the list: every seat is told again.
    for (int seat = 0; seat < chess::kSeats; ++seat)
        m_server.sendTo(clientId, testsupport::frameWithCode(
                                      kSlotInTableChanged,
                                      seatChange(clientId, *now, seat, seat < now->table->players.size()).bytes));
    const int owner = now->seat >= 0 ? now->seat : 0;
    m_server.sendTo(clientId, testsupport::frameWithCode(kOwnerChanged, Fields().byte(owner).bytes));
}

bool XiangqiTables::startMatch(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    const std::optional<At> here = at(frame.clientId);
    if (!here)
        return false;
    Game& game = gameOf(frame.clientId, *here);
    const char* refusal = nullptr;
    if (here->seat < 0)
        refusal = "Bạn chưa ngồi vào bàn.";
    else if (here->table->players.size() < chess::kSeats)
        refusal = "Chưa đủ người chơi.";
    else if (game.running)
        refusal = "Ván đang diễn ra.";
    // The first refusal that applies is sent. The return is still true, since the frame has been
    // answered and a false would make the earlier handler reply a second time.
    if (refusal) {
        session.send(testsupport::replyWithStatus(kStartMatch, 1, chess::refusalText(refusal).bytes));
        return true;
    }
    // A fresh match resets board, clocks and history, while game.points stays, so the score runs
    // on over matches at the same table.
    game.match = newMatch(*here);
    game.running = true;
    game.startedAt = QDateTime::currentDateTime();
    game.length.start();
    session.send(testsupport::successReply(kStartMatch));
    Fields start = points(game);
    start.append(game.match->boardBlock());
    m_server.sendTo(frame.clientId, testsupport::frameWithCode(kStartMatch, start.bytes));
    // Comes last because it may play the bot's move at once when the player has Black; the client
    // needs the starting board before that move.
    sendTurn(frame.clientId, game);
    return true;
}

bool XiangqiTables::play(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    const std::optional<At> here = at(frame.clientId);
    if (!here)
        return false;
    Game& game = gameOf(frame.clientId, *here);
    WireReader in{frame.body()};
    const int from = in.byte();
    const int to = in.byte();
    const bool mine = here->seat >= 0 && XiangqiMatch::seatOf(game.match->toMove()) == here->seat;
    // The casts wrap a negative value, -1 becoming 255, so the test below looks at the ints and
    // not at `move`.
    const rules::Move move{std::uint8_t(from), std::uint8_t(to)};
    // match->play stands last because it changes the position: it may run only after the match,
    // turn and range tests have passed.
    if (!game.running || !mine || from < 0 || to < 0 || !game.match->play(move)) {
        session.send(testsupport::replyWithStatus(kPlay, 1, chess::refusalText("Nước đi không hợp lệ.").bytes));
        return true;
    }
    session.send(testsupport::successReply(kPlay));
    moved(frame.clientId, game, move);
    return true;
}

void XiangqiTables::moved(quint64 clientId, Game& game, rules::Move move)
{
    // The move is already on the board and the turn has passed on, so the mover is the side not to
    // move.
    const rules::Side mover = rules::opposite(game.match->toMove());
    // Whole seconds are charged, rounded down: a turn of 2900 ms costs 2. Without a started timer
    // the cost is 0.
    game.match->spend(mover, int(game.turnStarted.isValid() ? game.turnStarted.elapsed() / 1000 : 0));
    Fields moveFields;
    moveFields.byte(move.from).byte(move.to);
    // The last history entry is the move just played, so moved may be called only after a
    // successful match->play.
    const std::vector<rules::Reveal>& reveals = game.match->history().back().reveals;
    moveFields.byte(int(reveals.size()));
    for (const rules::Reveal& pair : reveals)
        moveFields.byte(pair.origin).byte(pair.face);
    m_server.sendTo(clientId, testsupport::frameWithCode(kMove, moveFields.bytes));
    if (const int checked = game.match->checkedGeneral(); checked >= 0)
        m_server.sendTo(clientId, testsupport::frameWithCode(kHighlight, Fields().byte(checked).bytes));
    // No legal move left loses, mate or stalemate alike.
    if (const rules::Outcome outcome = game.match->outcome(); outcome != rules::Outcome::Playing) {
        end(clientId, game, mover, outcome == rules::Outcome::Checkmated ? EndCode::Mate : EndCode::NoMove);
        return;
    }
    sendTurn(clientId, game);
}

void XiangqiTables::sendTurn(quint64 clientId, Game& game)
{
    const std::optional<At> here = at(clientId);
    if (!here)
        return;
    const rules::Side side = game.match->toMove();
    const int seat = XiangqiMatch::seatOf(side);
    // Restarted for each turn, so moved charges this turn alone; for the bot that includes its
    // delay.
    game.turnStarted.start();
    m_server.sendTo(clientId, testsupport::frameWithCode(kSetTurn, Fields()
                                                                      .byte(seat)
                                                                      .int16(here->table->turnSeconds)
                                                                      .int16(game.match->remaining(side))
                                                                      .bytes));
    if (seat == here->seat)
        return;
    const int delay = botDelayMs();
    if (delay <= 0) {
        // Without a delay the bot moves inside this call, and moved calls sendTurn again. The
        // nesting stops there, as the turn is then the player's.
        botTurn(clientId);
        return;
    }
    game.bot = std::make_unique<QTimer>();
    game.bot->setSingleShot(true);
    std::weak_ptr<XiangqiTables> self = weak_from_this();
    // The timer captures the client's id and no reference to the game, whose entry may have been
    // reset by the time it fires.
    QObject::connect(game.bot.get(), &QTimer::timeout, [self, clientId] {
        if (const std::shared_ptr<XiangqiTables> tables = self.lock())
            tables->botTurn(clientId);
    });
    game.bot->start(delay);
}

// Plays the bot's move, possibly some time after it was scheduled, so table, game, running flag
// and turn are all tested again. It looks the game up with find, as gameOf would create one.
void XiangqiTables::botTurn(quint64 clientId)
{
    const std::optional<At> here = at(clientId);
    const auto it = m_games.find(clientId);
    if (!here || it == m_games.end() || !it->second.running)
        return;
    Game& game = it->second;
    if (XiangqiMatch::seatOf(game.match->toMove()) == here->seat)
        return;
    const std::optional<rules::Move> move = rules::botMove(game.match->position(), m_random());
    if (!move || !game.match->play(*move))
        return;
    moved(clientId, game, *move);
}

bool XiangqiTables::askDraw(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    const std::optional<At> here = at(frame.clientId);
    if (!here)
        return false;
    Game& game = gameOf(frame.clientId, *here);
    // The offer itself always succeeds. Acceptance shows only in the game-over frame that follows;
    // if the bot declines, no other frame is sent.
    session.send(testsupport::successReply(kAskDraw));
    if (!game.running || here->seat < 0)
        return true;
    // The bot takes a draw unless it is ahead.
    const rules::Side mine = XiangqiMatch::sideOfSeat(here->seat);
    // In a plain match both sides start at 47, which is accepted; with a horse lost by the player
    // it is 47 against 43 and play goes on.
    if (game.match->material(rules::opposite(mine)) <= game.match->material(mine))
        end(frame.clientId, game, std::nullopt, EndCode::DrawAgreed);
    return true;
}

bool XiangqiTables::surrender(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    const std::optional<At> here = at(frame.clientId);
    if (!here)
        return false;
    Game& game = gameOf(frame.clientId, *here);
    // Sent even when no match is running, in which case nothing else happens.
    session.send(testsupport::successReply(kSurrender));
    if (game.running && here->seat >= 0)
        end(frame.clientId, game, rules::opposite(XiangqiMatch::sideOfSeat(here->seat)), EndCode::Surrender);
    return true;
}

// Closes the match: settles the bet, counts the point, keeps the record and tells the client. An
// empty `winnerSide` is a draw, where both amounts are 0 and the points stay as they are.
void XiangqiTables::end(quint64 clientId, Game& game, std::optional<rules::Side> winnerSide, EndCode code)
{
    // Cleared before the early return below, so the match stops even when the table or the world
    // can't be found.
    game.running = false;
    game.bot.reset();
    const std::optional<At> here = at(clientId);
    const std::shared_ptr<DemoWorld> world = m_world.lock();
    if (!here || !world)
        return;
    const std::vector<qint32>& bets = chess::betAmounts();
    // A bet id outside the list plays for 0.
    const qint64 bet = here->table->betId >= 0 && std::size_t(here->table->betId) < bets.size()
                           ? bets[std::size_t(here->table->betId)]
                           : 0;
    Fields f;
    f.byte(chess::kSeats);
    for (int seat = 0; seat < chess::kSeats; ++seat) {
        qint64 amount = 0;
        // With a bet of 5000 and Red the winner, seat 0 gets 5000 and seat 1 gets -5000.
        if (winnerSide)
            amount = XiangqiMatch::sideOfSeat(seat) == *winnerSide ? bet : -bet;
        if (winnerSide && amount > 0)
            ++game.points[std::size_t(seat)];
        const QByteArray name = nameAt(*here, seat);
        if (!name.isEmpty()) {
            // Called to open the account before the amount is added; the balance it returns is not
            // needed.
            chipsOf(name, seat == here->seat);
            world->ledger().add(name, amount);
        }
        f.byte(seat).byte(0).int64(amount);
    }
    f.string(QString());
    // Kept after the ledger is settled, so the record shows the chips after the match, and before
    // the game-over frame, so it is there when the client asks for it.
    keepRecord(clientId, *here, game, winnerSide, code, bet);
    m_server.sendTo(clientId, testsupport::frameWithCode(kGameOver, f.bytes));
}

void XiangqiTables::keepRecord(quint64 clientId, const At& at, const Game& game, std::optional<rules::Side> winnerSide,
                               EndCode code, qint64 bet)
{
    const std::shared_ptr<DemoWorld> world = m_world.lock();
    MatchLog log(game.startedAt.isValid() ? game.startedAt : QDateTime::currentDateTime(), nameAt(at, 0), nameAt(at, 1));
    // Each entry holds its own earlier position, so the log can be written from the history
    // without replaying the match.
    for (const XiangqiMatch::Played& played : game.match->history())
        log.move(played.before, played.move, played.reveals);
    log.end(winnerSide ? nameAt(at, XiangqiMatch::seatOf(*winnerSide)) : QByteArray(), code,
            game.length.isValid() ? game.length.elapsed() : 0);
    MatchRecord record;
    record.clientId = clientId;
    record.gameKey = at.visit->game;
    record.bet = bet;
    // The player's own record first, whatever colour it played: the lines give the colours.
    for (const int seat : {at.seat >= 0 ? at.seat : 0, at.seat >= 0 ? 1 - at.seat : 1}) {
        const bool player = seat == at.seat;
        const qint64 userId = player && world ? world->visitor(clientId).account.userId : kBotIdBase + seat;
        const QByteArray name = nameAt(at, seat);
        record.players.push_back({userId, name, int(userId % 30), chipsOf(name, player), kLevel});
    }
    record.lines = log.lines();
    m_records.add(std::move(record));
}

// Does not ask at for a table, so a record can be fetched from anywhere. It answers each request
// itself, found or not.
bool XiangqiTables::matchData(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    WireReader in{frame.body()};
    const qint64 id = in.int64();
    const QByteArray game = in.shortText();
    const MatchRecord* record = m_records.find(id, frame.clientId);
    // An empty game name matches a record of either game; a different name gets the same refusal
    // as an unknown id.
    if (!record || (!game.isEmpty() && record->gameKey != game)) {
        session.send(testsupport::replyWithStatus(kGetMatchData, 1, chess::refusalText("Không tìm thấy ván đấu.").bytes));
        return true;
    }
    session.send(testsupport::successReply(kGetMatchData, MatchRecords::replyFields(*record).bytes));
    return true;
}

int XiangqiTables::botDelayMs() const
{
    const std::shared_ptr<DemoWorld> world = m_world.lock();
    // A result of 0 makes sendTurn play the bot's move at once, without a timer.
    return world ? timesAt(world->settings().pace, 1200, 300, 0) : 0;
}

} // namespace demo::xiangqi
