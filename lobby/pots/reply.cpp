/*
 * Decodes a length-prefixed pot list into PotGame values, reading strictly in wire order because
 * each count tells how many reads follow it.
 */
#include "lobby/pots/reply.h"

#include "core/protocol/in_packet.h"
#include "lobby/lobby_log.h"

#include <QDebug>

namespace lobby {

namespace {

bool badCount(const char* what, const char* which, int count)
{
    if (count >= 0)
        return false;
    qCWarning(lcLobby).noquote() << "lobby:" << what << "with a negative" << which << "count" << count << "- the rest is skipped";
    return true;
}

} // namespace

std::vector<PotGame> readPotGames(protocol::InPacket& in, const char* what)
{
    std::vector<PotGame> games;
    const int count = in.ReadByte();
    if (badCount(what, "game", count))
        return games;
    games.reserve(size_t(count));
    for (int g = 0; g < count; ++g) {
        PotGame game;
        game.code = in.ReadString();
        const int pairs = in.ReadByte();
        // The game being read is dropped here, since a game is pushed only after its last pair:
        // with a negative L in the third game, two games are returned.
        if (badCount(what, "pot", pairs))
            return games;
        game.pots.reserve(size_t(pairs));
        for (int p = 0; p < pairs; ++p) {
            PotGame::Pot pot;
            pot.betLevel = in.ReadInt();
            pot.value = in.ReadInt();
            game.pots.push_back(pot);
        }
        games.push_back(std::move(game));
    }
    return games;
}

} // namespace lobby
