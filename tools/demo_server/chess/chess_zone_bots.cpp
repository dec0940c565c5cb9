// The chess zone's bots: they come and go at the tables a player lists, and invite now and then.
#include "tools/demo_server/chess/chess_zone_rules.h"
#include "tools/demo_server/table/table_room.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

namespace demo::chess {

Pacing pacingOf(Pace pace)
{
    // Nothing happens on its own at the instant pace: a test triggers what it needs.
    return timesAt(pace, Pacing{6000, 20000, 45000}, Pacing{1500, 3000, 8000}, Pacing{0, 0, 0});
}

void ChessRules::startTimers(quint64 clientId, Visit& visit)
{
    std::weak_ptr<ChessRules> self = weak_from_this();
    const auto make = [&](std::unique_ptr<QTimer>& timer, int firstMs, int everyMs, void (ChessRules::*act)(quint64)) {
        if (timer || firstMs <= 0)
            return;
        timer = std::make_unique<QTimer>();
        timer->setInterval(firstMs);
        QObject::connect(timer.get(), &QTimer::timeout, [self, clientId, everyMs, act, t = timer.get()] {
            t->setInterval(everyMs);
            if (std::shared_ptr<ChessRules> rules = self.lock())
                ((*rules).*act)(clientId);
        });
        timer->start();
    };
    make(visit.churn, m_pacing.churnMs, m_pacing.churnMs, &ChessRules::churn);
    make(visit.invite, m_pacing.firstInviteMs, m_pacing.inviteMs, &ChessRules::invite);
}

void ChessRules::churn(quint64 clientId)
{
    Visit* visit = chessVisit(clientId);
    if (!visit || !visit->listing)
        return;
    // Tables where a player of ours sits keep their players.
    QByteArrayList people;
    for (const auto& [id, other] : m_visits)
        if (other.seated)
            people << nameOf(id);
    if (const std::optional<ChessTable> changed = m_zone.churn(visit->game, visit->room, people))
        pushChange(visit->game, *changed);
}

void ChessRules::invite(quint64 clientId)
{
    Visit* visit = chessVisit(clientId);
    if (!visit || !visit->listing)
        return;
    const ChessTable* table = m_zone.invitingTable(visit->game);
    if (!table)
        return;
    Fields f;
    f.shortText(table->players.front()).byte(table->room).int16(table->id).string(table->password).byte(0).byte(
        table->betId);
    m_server.sendTo(clientId, testsupport::frameWithCode(kInvite, f.bytes));
}

} // namespace demo::chess
