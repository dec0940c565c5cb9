/*
 * Puts itself in front of the handlers a server already has and takes only frames from connections
 * seated at, or watching, a table of its own game. A request resolves the connection with at(),
 * fetches its Game with gameOf() and then acts on the match. A played move goes through moved(),
 * which either finishes in end() or calls sendTurn(), and that lets the bot reply through
 * botTurn() and moved() again. Everything a match needs between requests sits in m_games, one
 * entry for each connection.
 */
#pragma once

// The demo's tables of one chess game: what a player does at one (the table's state, the
// start, the moves, a draw offer, a surrender) answered for a match against the table's bot,
// which moves by the game's rules at the demo's pace. The match pays the table's bet from the
// loser to the winner in the ledger. Server thread only.
//
// `Match` is the game's match: its position by the game's rules and what the tables ask of it:
//   static bool isGame(const QByteArray& game);     Match(int matchSeconds);
//   Side toMove(); static int seatOf(Side); static Side sideOfSeat(int);
//   std::optional<Move> readMove(WireReader&) const; bool play(Move);
//   std::vector<std::pair<quint16, Fields>> framesAfter(Move) const;   // beside "MOVE"
//   int checkedKing() const; std::optional<std::optional<Side>> result() const;
//   std::optional<Move> botMove(std::uint64_t seed) const; int material(Side) const;
//   int remaining(Side) const; void spend(Side, int); Fields boardBlock() const;
#include "tools/demo_server/chess/chess_zone_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_room.h"
#include "tools/demo_server/wire_fields.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <QElapsedTimer>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>
#include <random>

namespace demo::chess {

inline constexpr quint16 kBoardSlotInTableChanged = 416;
// This code is used twice at a start: once for the reply to the request and once for the frame
// that carries the opening board.
inline constexpr quint16 kBoardStartMatch = 417;
inline constexpr quint16 kBoardGameOver = 418;
inline constexpr quint16 kBoardSetTurn = 420;
inline constexpr quint16 kBoardOwnerChanged = 432;
inline constexpr quint16 kBoardGetTableDataEx = 433;
inline constexpr quint16 kBoardPlay = 502;
inline constexpr quint16 kBoardHighlight = 518;
inline constexpr quint16 kBoardMove = 529;
inline constexpr quint16 kBoardAskDraw = 533;
inline constexpr quint16 kBoardSurrender = 534;
// The bot's chips when the ledger first sees it, as the zone lists them.
inline constexpr qint64 kBoardBotOpeningChips = 800000;

// The object must already be owned by a shared_ptr when install() runs. The handlers hold only
// weak pointers to it, and without an owner these would be empty and every frame would pass
// straight to the earlier rules.
template <class Match>
class BoardTables : public std::enable_shared_from_this<BoardTables<Match>>
{
public:
    using Side = typename Match::Side;
    using Move = typename Match::Move;

    // The world must not be null, as its settings are read here. The same seed gives the same
    // sequence of numbers for the bot to choose by.
    BoardTables(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world,
                const std::shared_ptr<ChessRules>& zone)
        : m_server(server), m_world(world), m_zone(zone), m_random(world->settings().seed)
    {
    }

    // Over whatever answers these commands now: another game's tables or the zone.
    void install()
    {
        // Each call wraps the rule present at that moment, so the tables installed last are asked
        // first and pass on frames for other games.
        chain(kBoardGetTableDataEx, &BoardTables::tableData);
        // Seating stays the zone's work, so this code is watched rather than taken over.
        follow(kSetClientMode);
        chain(kBoardStartMatch, &BoardTables::startMatch);
        chain(kBoardPlay, &BoardTables::play);
        chain(kBoardAskDraw, &BoardTables::askDraw);
        chain(kBoardSurrender, &BoardTables::surrender);
    }
    // Erasing the entry also destroys its timer, so a bot move still waiting does not fire.
    void forget(quint64 clientId) { m_games.erase(clientId); }

private:
    static constexpr qint64 kBotIdBase = 3001;
    static constexpr int kLevel = 5;

    using Take = bool (BoardTables::*)(const testsupport::ReceivedFrame&, testsupport::Session&);

    // The pointers are borrowed from the zone for the length of one call. Look the connection up
    // again for each request or timer instead of storing this.
    struct At {
        const Visit* visit = nullptr;
        ChessTable* table = nullptr;
        int seat = -1;
    };
    // One connection's play at one table. The points are indexed by seat and outlast a single
    // match, while match is replaced at each start.
    struct Game {
        int tableId = 0;
        std::unique_ptr<Match> match;
        bool running = false;
        std::array<int, 2> points{};
        QElapsedTimer turnStarted;
        std::unique_ptr<QTimer> bot;
    };

    std::weak_ptr<BoardTables> self() { return this->weak_from_this(); }

    void chain(quint16 code, Take take)
    {
        // The old rule has to be fetched before on() replaces it, or there would be nothing to
        // fall back to.
        testsupport::Handler before = m_server.rule(code);
        std::weak_ptr<BoardTables> weak = self();
        m_server.on(code, [weak, take, before, code](const testsupport::ReceivedFrame& frame,
                                                     testsupport::Session& session) {
            // The locked pointer keeps the tables alive until the handler has returned. If they
            // are already gone, the frame goes to the earlier rule.
            if (std::shared_ptr<BoardTables> tables = weak.lock(); tables && ((*tables).*take)(frame, session))
                return;
            if (before)
                before(frame, session);
            else
                session.send(testsupport::successReply(code));
        });
    }

    // The zone answers `code` first; then the seats it changed are told.
    void follow(quint16 code)
    {
        testsupport::Handler before = m_server.rule(code);
        std::weak_ptr<BoardTables> weak = self();
        m_server.on(code, [weak, before, code](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
            const std::shared_ptr<BoardTables> tables = weak.lock();
            // The seat is noted before the earlier rule runs, since that rule may change it. Only
            // the number is used afterwards, not the pointers taken with it.
            const std::optional<At> was = tables ? tables->at(frame.clientId) : std::nullopt;
            if (before)
                before(frame, session);
            else
                session.send(testsupport::successReply(code));
            // A connection that was not at a table of this game beforehand has no old seat to
            // compare and is told nothing here.
            if (tables && was)
                tables->seatsChanged(frame.clientId, was->seat);
        });
    }

    // The connection's table of this game and its seat there (-1 watching); none elsewhere.
    std::optional<At> at(quint64 clientId)
    {
        // Every missing piece gives an empty result: no zone, no visit, no table, or a table of
        // another game. Callers then leave the frame to someone else.
        const std::shared_ptr<ChessRules> zone = m_zone.lock();
        const Visit* visit = zone ? zone->visitOf(clientId) : nullptr;
        if (!visit || visit->tableId == 0 || !Match::isGame(visit->game))
            return std::nullopt;
        ChessTable* table = zone->tableOf(*visit);
        if (!table)
            return std::nullopt;
        At here{visit, table, -1};
        // A seated visitor whose name is not in the player list gets -1 from indexOf and is
        // treated as a watcher.
        if (visit->seated)
            here.seat = int(table->players.indexOf(zone->nameOf(clientId)));
        return here;
    }

    // Creates the entry on first use. The reference points into a std::map, so it stays valid
    // while other connections are added, but not past forget() for this one.
    Game& gameOf(quint64 clientId, const At& at)
    {
        Game& game = m_games[clientId];
        if (game.tableId != at.table->id) {
            // Another table: the match there starts from nothing.
            game = Game{};
            game.tableId = at.table->id;
        }
        // A match exists even before the start, so that the table's state has a board and clocks
        // to send. Minutes become seconds here: 10 gives 600.
        if (!game.match)
            game.match = std::make_unique<Match>(at.table->matchMinutes * 60);
        return game;
    }

    QByteArray nameAt(const At& at, int seat) const
    {
        // The range check covers a table with one player, where seat 1 gives an empty name.
        return seat >= 0 && seat < at.table->players.size() ? at.table->players[seat] : QByteArray();
    }

    qint64 chipsOf(const QByteArray& name, bool player) const
    {
        const std::shared_ptr<DemoWorld> world = m_world.lock();
        // The opening amount depends on who is asked about, so the flag must be right the first
        // time a name reaches the ledger. Without a world the balance reads 0.
        return world ? world->ledger().open(name, player ? kDemoOpeningChips : kBoardBotOpeningChips) : 0;
    }

    qint64 userIdOf(quint64 clientId, const At& at, int seat) const
    {
        const std::shared_ptr<DemoWorld> world = m_world.lock();
        // The bot's id follows from its seat, 3001 at seat 0 and 3002 at seat 1. For a watcher,
        // at.seat is -1 and both seats get such ids.
        return seat == at.seat && world ? world->visitor(clientId).account.userId : kBotIdBase + seat;
    }

    Fields seatRecord(quint64 clientId, const At& at, int seat) const
    {
        const qint64 userId = userIdOf(clientId, at, seat);
        const QByteArray name = nameAt(at, seat);
        // The player owns a table it shares with the bot; a watcher sees seat 0 own it.
        const int owner = at.seat >= 0 ? at.seat : 0;
        Fields f;
        // The int16 is the user id modulo 30 and stays within 0 to 29: id 3001 gives 1.
        f.byte(seat).int64(userId).shortText(name).int16(int(userId % 30)).shortText("").byte(0);
        f.int64(chipsOf(name, seat == at.seat)).int64(0).int64(0).byte(kLevel).byte(seat == owner ? 1 : 0);
        return f;
    }

    // The news about one seat. A freed seat goes out with an empty name and zeros for chips and
    // user id, while the field order stays the same, so the reader needs no second layout.
    Fields seatChange(quint64 clientId, const At& at, int seat, bool taken) const
    {
        const bool player = seat == at.seat;
        const qint64 userId = userIdOf(clientId, at, seat);
        const QByteArray name = taken ? nameAt(at, seat) : QByteArray();
        Fields f;
        f.shortText(name).byte(seat).int64(taken ? chipsOf(name, player) : 0).int64(0).byte(kLevel);
        f.int16(int(userId % 30)).shortText("").byte(0).byte(taken && player ? 1 : 0).int64(taken ? userId : 0).int64(0);
        return f;
    }

    Fields points(const Game& game) const
    {
        Fields f;
        // A count of 2, then seat and points for each seat.
        f.byte(2).byte(0).int32(game.points[0]).byte(1).int32(game.points[1]);
        return f;
    }

    bool tableData(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
    {
        const std::optional<At> here = at(frame.clientId);
        if (!here)
            return false;
        Game& game = gameOf(frame.clientId, *here);
        const Match& match = *game.match;
        Fields f;
        // No states of their own: the table's state id only.
        f.byte(0).byte(0);
        // The last byte is the number of seat records appended below, so both must come from the
        // same player list.
        f.byte(here->seat).byte(game.running ? 1 : 0).byte(int(here->table->players.size()));
        for (int seat = 0; seat < here->table->players.size(); ++seat)
            f.append(seatRecord(frame.clientId, *here, seat));
        const Side side = match.toMove();
        // Only the clock of the side to move is sent here, next to the length of a turn.
        f.byte(Match::seatOf(side)).int16(here->table->turnSeconds).int16(match.remaining(side)).byte(0);
        f.append(points(game));
        f.append(match.boardBlock());
        session.send(testsupport::successReply(kBoardGetTableDataEx, f.bytes));
        return true;
    }

    // Compares the seat before and after the zone's work and tells the client only when it
    // differs. Leaving seat 0 during a match ends it with seat 1's side as the winner, since the
    // two seats always add up to 1.
    void seatsChanged(quint64 clientId, int oldSeat)
    {
        const std::optional<At> now = at(clientId);
        if (!now || now->seat == oldSeat)
            return;
        Game& game = gameOf(clientId, *now);
        // Standing up in a match gives it up.
        if (game.running && oldSeat >= 0)
            end(clientId, game, std::optional<Side>(Match::sideOfSeat(1 - oldSeat)));
        // A seat freed lets the other player move down the list: every seat is told again.
        for (int seat = 0; seat < kSeats; ++seat)
            m_server.sendTo(clientId, testsupport::frameWithCode(
                                          kBoardSlotInTableChanged,
                                          seatChange(clientId, *now, seat, seat < now->table->players.size()).bytes));
        // A watcher is told seat 0 is the owner, the same choice seatRecord() makes, so both
        // frames agree.
        const int owner = now->seat >= 0 ? now->seat : 0;
        m_server.sendTo(clientId, testsupport::frameWithCode(kBoardOwnerChanged, Fields().byte(owner).bytes));
    }

    bool startMatch(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
    {
        const std::optional<At> here = at(frame.clientId);
        if (!here)
            return false;
        Game& game = gameOf(frame.clientId, *here);
        // The first reason that applies is the one sent: not seated, then too few players, then a
        // match already running. Nothing in the game has changed by then.
        const char* refusal = nullptr;
        if (here->seat < 0)
            refusal = "Bạn chưa ngồi vào bàn.";
        else if (here->table->players.size() < kSeats)
            refusal = "Chưa đủ người chơi.";
        else if (game.running)
            refusal = "Ván đang diễn ra.";
        if (refusal) {
            session.send(testsupport::replyWithStatus(kBoardStartMatch, 1, refusalText(refusal).bytes));
            return true;
        }
        // A new match resets board and clocks but leaves the points, so the score carries on over
        // several matches at one table.
        game.match = std::make_unique<Match>(here->table->matchMinutes * 60);
        // This must be set before sendTurn(): at a delay of 0 the bot moves inside that call, and
        // botTurn() does nothing for a match that is not running.
        game.running = true;
        // The reply goes first, then the start frame with the board, then the turn, so the client
        // has a position before any move arrives.
        session.send(testsupport::successReply(kBoardStartMatch));
        Fields start = points(game);
        start.append(game.match->boardBlock());
        m_server.sendTo(frame.clientId, testsupport::frameWithCode(kBoardStartMatch, start.bytes));
        sendTurn(frame.clientId, game);
        return true;
    }

    bool play(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
    {
        const std::optional<At> here = at(frame.clientId);
        if (!here)
            return false;
        Game& game = gameOf(frame.clientId, *here);
        WireReader in{frame.body()};
        const std::optional<Move> move = game.match->readMove(in);
        const bool mine = here->seat >= 0 && Match::seatOf(game.match->toMove()) == here->seat;
        // The order matters: the match's own play() comes last because it changes the position. A
        // request outside a match, out of turn or unreadable is refused before reaching it.
        if (!game.running || !mine || !move || !game.match->play(*move)) {
            session.send(testsupport::replyWithStatus(kBoardPlay, 1, refusalText("Nước đi không hợp lệ.").bytes));
            return true;
        }
        session.send(testsupport::successReply(kBoardPlay));
        moved(frame.clientId, game, *move);
        return true;
    }

    // After a move of either side: the move and what follows it, the check, and the end or
    // the next turn.
    void moved(quint64 clientId, Game& game, Move move)
    {
        // The move has already been played and the turn has passed on, so the mover is the side
        // that is not to move: with seat 1 to move, seat 0 moved.
        const Side mover = Match::sideOfSeat(1 - Match::seatOf(game.match->toMove()));
        // Whole seconds are charged, so 2900 ms costs 2. This has to come before sendTurn(), which
        // restarts the timer.
        game.match->spend(mover, int(game.turnStarted.isValid() ? game.turnStarted.elapsed() / 1000 : 0));
        m_server.sendTo(clientId,
                        testsupport::frameWithCode(kBoardMove, Fields().byte(move.from).byte(move.to).byte(0).bytes));
        for (const auto& [code, fields] : game.match->framesAfter(move))
            m_server.sendTo(clientId, testsupport::frameWithCode(code, fields.bytes));
        // A negative value means that no king is in check and no highlight is sent.
        if (const int checked = game.match->checkedKing(); checked >= 0)
            m_server.sendTo(clientId, testsupport::frameWithCode(kBoardHighlight, Fields().byte(checked).bytes));
        // The outer optional says whether the match has ended and the inner one who won. An ended
        // match with an empty inner value is a draw, and end() receives it as such.
        if (const auto result = game.match->result()) {
            end(clientId, game, *result);
            return;
        }
        sendTurn(clientId, game);
    }

    // Announces the side to move, restarts its time and, when that side is not the player's,
    // arranges the bot's move.
    void sendTurn(quint64 clientId, Game& game)
    {
        const std::optional<At> here = at(clientId);
        if (!here)
            return;
        const Side side = game.match->toMove();
        const int seat = Match::seatOf(side);
        game.turnStarted.start();
        m_server.sendTo(clientId, testsupport::frameWithCode(kBoardSetTurn, Fields()
                                                                                .byte(seat)
                                                                                .int16(here->table->turnSeconds)
                                                                                .int16(game.match->remaining(side))
                                                                                .bytes));
        // On the player's own turn nothing is scheduled; the next step is their play request.
        if (seat == here->seat)
            return;
        const int delay = botDelayMs();
        if (delay <= 0) {
            // With no delay the bot answers within this call, through moved() and back into
            // sendTurn(). That chain stops when the player is to move or the match ends, so
            // callers should expect the match to have advanced on return.
            botTurn(clientId);
            return;
        }
        // The timer belongs to the Game, so ending the match, changing tables or forgetting the
        // connection cancels the waiting move.
        game.bot = std::make_unique<QTimer>();
        game.bot->setSingleShot(true);
        std::weak_ptr<BoardTables> weak = self();
        // The callback captures the client id and looks the game up when it fires, rather than
        // keeping a reference that might no longer be valid.
        QObject::connect(game.bot.get(), &QTimer::timeout, [weak, clientId] {
            if (const std::shared_ptr<BoardTables> tables = weak.lock())
                tables->botTurn(clientId);
        });
        game.bot->start(delay);
    }

    void botTurn(quint64 clientId)
    {
        // Time may have passed since the turn was announced, so the table, the game, the running
        // flag and the side to move are all checked again.
        const std::optional<At> here = at(clientId);
        const auto it = m_games.find(clientId);
        if (!here || it == m_games.end() || !it->second.running)
            return;
        Game& game = it->second;
        if (Match::seatOf(game.match->toMove()) == here->seat)
            return;
        // One number is drawn for each bot move and passed on as its seed.
        const std::optional<Move> move = game.match->botMove(m_random());
        if (!move || !game.match->play(*move))
            return;
        moved(clientId, game, *move);
    }

    // The request is acknowledged even when no match runs or the asker only watches; those cases
    // end there. An accepted draw shows as the game over frame that follows.
    bool askDraw(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
    {
        const std::optional<At> here = at(frame.clientId);
        if (!here)
            return false;
        Game& game = gameOf(frame.clientId, *here);
        session.send(testsupport::successReply(kBoardAskDraw));
        if (!game.running || here->seat < 0)
            return true;
        // The bot takes a draw unless it is ahead.
        const Side mine = Match::sideOfSeat(here->seat);
        const Side bots = Match::sideOfSeat(1 - here->seat);
        // Equal material is enough for a draw. If the bot has more, the match simply goes on and
        // no further frame is sent.
        if (game.match->material(bots) <= game.match->material(mine))
            end(frame.clientId, game, std::nullopt);
        return true;
    }

    bool surrender(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
    {
        const std::optional<At> here = at(frame.clientId);
        if (!here)
            return false;
        Game& game = gameOf(frame.clientId, *here);
        session.send(testsupport::successReply(kBoardSurrender));
        // Only a seated player in a running match can give up, and the win goes to the other seat:
        // from seat 1 it goes to seat 0.
        if (game.running && here->seat >= 0)
            end(frame.clientId, game, std::optional<Side>(Match::sideOfSeat(1 - here->seat)));
        return true;
    }

    // Pays `winnerSide` the bet from the other side; none: a draw.
    void end(quint64 clientId, Game& game, std::optional<Side> winnerSide)
    {
        // The match is stopped and the bot's timer dropped before the lookups, so both happen even
        // when the table or the world is gone and no result can be sent.
        game.running = false;
        game.bot.reset();
        const std::optional<At> here = at(clientId);
        const std::shared_ptr<DemoWorld> world = m_world.lock();
        if (!here || !world)
            return;
        const std::vector<qint32>& bets = betAmounts();
        // A bet id outside the list counts as a bet of 0 instead of reading past its end.
        const qint64 bet = here->table->betId >= 0 && std::size_t(here->table->betId) < bets.size()
                               ? bets[std::size_t(here->table->betId)]
                               : 0;
        Fields f;
        f.byte(kSeats);
        for (int seat = 0; seat < kSeats; ++seat) {
            qint64 amount = 0;
            // With a bet of 5000 and seat 0 winning, seat 0 gets +5000 and seat 1 -5000. A draw
            // leaves both at 0.
            if (winnerSide)
                amount = Match::sideOfSeat(seat) == *winnerSide ? bet : -bet;
            // The point depends on a positive amount, so a win at a bet of 0 adds none.
            if (winnerSide && amount > 0)
                ++game.points[std::size_t(seat)];
            const QByteArray name = nameAt(*here, seat);
            if (!name.isEmpty()) {
                // Called for its effect on the ledger: the account is opened with its starting
                // chips before the amount is added. The balance it returns is not needed.
                chipsOf(name, seat == here->seat);
                world->ledger().add(name, amount);
            }
            f.byte(seat).byte(0).int64(amount);
        }
        f.string(QString());
        m_server.sendTo(clientId, testsupport::frameWithCode(kBoardGameOver, f.bytes));
    }

    int botDelayMs() const
    {
        const std::shared_ptr<DemoWorld> world = m_world.lock();
        // Delays in milliseconds for the demo's paces; 0 makes sendTurn() play the bot's move at
        // once.
        return world ? timesAt(world->settings().pace, 1200, 300, 0) : 0;
    }

    // Held by reference, so the server must outlive these tables.
    testsupport::ScriptedServer& m_server;
    // World and zone are held weakly, so the tables do not keep them alive. Each use locks the
    // pointer and has an answer ready for when it is gone.
    std::weak_ptr<DemoWorld> m_world;
    std::weak_ptr<ChessRules> m_zone;
    std::map<quint64, Game> m_games;
    // One generator serves all connections, so the bot's choices in one match also depend on how
    // many bot moves were made in others.
    std::mt19937 m_random;
};

} // namespace demo::chess
