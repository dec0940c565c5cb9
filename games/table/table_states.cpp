/*
 * Builds the list of table states from a server frame on top of two client-made ones, and looks
 * them up by id or name. read() parses the whole section into a local vector first, then passes
 * each state through add(), which keeps ids and names unique.
 */
#include "games/table/table_states.h"

#include "core/protocol/in_packet.h"
#include "games/table/games_log.h"

namespace games::table {

std::map<int, std::vector<StateAction>> TableState::actionsByGroup() const
{
    // operator[] makes a group's vector at its first action, and the map orders the groups by
    // number.
    std::map<int, std::vector<StateAction>> groups;
    for (const StateAction& action : actions)
        groups[action.group].push_back(action);
    return groups;
}

StateList StateList::clientStates()
{
    StateList list;
    TableState wait{kWaitStart, 1, QStringLiteral("waitStart"), {}};
    wait.actions.push_back(StateAction{0, QStringLiteral("START"), QStringLiteral("Bắt đầu"), false, false});
    list.add(std::move(wait));
    list.add(TableState{kViewTable, 1, QStringLiteral("viewTable"), {}});
    return list;
}

StateList StateList::read(protocol::InPacket& frame)
{
    std::vector<TableState> received;
    const int n = frame.ReadByte();
    for (int i = 0; i < n; ++i) {
        TableState state;
        state.id = frame.ReadByte();
        state.name = frame.ReadAsciiString();
        state.mode = frame.ReadByte();
        const int m = frame.ReadByte();
        for (int k = 0; k < m; ++k) {
            StateAction action;
            action.group = frame.ReadByte();
            action.name = frame.ReadAsciiString();
            action.label = frame.ReadString();
            action.flagA = frame.ReadByte() == 1;
            action.flagB = frame.ReadByte() == 1;
            state.actions.push_back(std::move(action));
        }
        received.push_back(std::move(state));
    }
    // The client's states go in first, so they win a clash: with server ids 0 and 5, state 0 is
    // left out and, if the name of 5 is new, count() is 3.
    StateList list = clientStates();
    list.m_trailingByte = frame.ReadByte();
    for (TableState& state : received) {
        // Copied because add() takes the state by move, even when it refuses it.
        const int id = state.id;
        if (!list.add(std::move(state)))
            qCWarning(lcGames) << "table: state" << id << "repeats an id or a name; left out";
    }
    return list;
}

bool StateList::add(TableState state)
{
    if (m_states.contains(state.id) || findByName(state.name))
        return false;
    const int id = state.id;
    m_states.emplace(id, std::move(state));
    return true;
}

const TableState* StateList::find(int id) const
{
    const auto it = m_states.find(id);
    return it == m_states.end() ? nullptr : &it->second;
}

const TableState* StateList::findByName(const QString& name) const
{
    // add() keeps names unique, so at most one state matches.
    for (const auto& [id, state] : m_states)
        if (state.name == name)
            return &state;
    return nullptr;
}

} // namespace games::table
