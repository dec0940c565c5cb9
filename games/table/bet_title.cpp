/*
 * Titles a table from the bet in the app state, which is either an amount or a level such as "-2".
 * An amount is shown at once; a level needs the bet list from the server, and the title is set in
 * its reply. The amount found also replaces the level in the app state, so a later call takes the
 * direct path.
 */
#include "games/table/bet_title.h"

#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/services/money_format.h"
#include "engine/widgets/text.h"
#include "games/table/processing_request.h"
#include "games/table/table_frames.h"

namespace games::table {

std::optional<int> BetTitle::levelOf(const QString& bet)
{
    if (!bet.startsWith(QLatin1Char('-')))
        return std::nullopt;
    bool ok = false;
    const int level = bet.mid(1).toInt(&ok);
    // The sign test matters because "--3" leaves "-3", which parses as a number.
    return ok && level >= 0 ? std::optional<int>(level) : std::nullopt;
}

std::optional<std::int64_t> BetTitle::readLevel(protocol::InPacket& reply, int level)
{
    const int n = reply.ReadByte();
    if (level < 0 || level >= n)
        return std::nullopt;
    std::int32_t amount = 0;
    // The amounts come one after another, so those before the wanted one are read to get past
    // them: level 2 takes three reads.
    for (int i = 0; i <= level; ++i)
        amount = reply.ReadInt();
    return amount;
}

QString BetTitle::titleText(const QString& game, std::int64_t bet)
{
    return game + QStringLiteral(" - ") + Utils::FormatThousands(bet) + QStringLiteral(" GOLD");
}

void BetTitle::apply(const engine::Object* owner, engine::Text* title, const QString& game)
{
    services::AppState& state = services::AppState::instance();
    const QString bet = state.currentTableBet;
    const auto level = levelOf(bet);
    if (!level) {
        // A text that is no amount is still shown, just as it stands.
        if (const auto amount = Utils::ParseMoney(bet); amount && title)
            title->setText(titleText(game, *amount));
        else if (title)
            title->setText(game + QStringLiteral(" - ") + bet + QStringLiteral(" GOLD"));
        return;
    }
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection)
        return;
    // The title can be destroyed before the reply comes; the bet is then stored all the same.
    engine::Weak<engine::Text> weak(title);
    const int wanted = *level;
    requestWithProcessing(*connection, protocol::OutPacket::HeaderOnly(QStringLiteral("LIST_BET_AMT")),
                          [weak, game, wanted](protocol::InPacket& reply) {
                              const auto amount = readWhole("LIST_BET_AMT", reply, [wanted](protocol::InPacket& r) {
                                  return readLevel(r, wanted);
                              });
                              // Two ways to fail: the outer value is missing when the reply could
                              // not be read whole, the inner one when the list has no such level.
                              if (!amount || !*amount)
                                  return;
                              services::AppState::instance().currentTableBet = Utils::FormatThousands(**amount);
                              if (engine::Text* text = weak.get())
                                  text->setText(titleText(game, **amount));
                          },
                          {.owner = owner});
}

} // namespace games::table
