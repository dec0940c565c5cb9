#pragma once

#include <QString>
#include <map>
#include <vector>

namespace protocol {
class InPacket;
}

namespace games::table {

// An action a table state offers (a button of the state).
struct StateAction {
    int group = 0;
    QString name;
    QString label;
    bool flagA = false;
    bool flagB = false;
};

// A state of the table as the server declares it; "turn" is the one name the tables act on.
struct TableState {
    int id = -1;
    int mode = 0; // 1: a play carries one card instead of a list
    QString name;
    std::vector<StateAction> actions;

    // The actions by their group, each group in received order.
    std::map<int, std::vector<StateAction>> actionsByGroup() const;
};

// The states of a table: the server's, then the client's own "waitStart" (0) and "viewTable" (1).
class StateList {
public:
    static constexpr int kWaitStart = 0;
    static constexpr int kViewTable = 1;

    // The first section of the full-state reply; throws ProtocolError for a cut-short one. A
    // server state that repeats an id or a name (the client's own included) is logged and left
    // out, the rest is kept.
    static StateList read(protocol::InPacket& frame);
    // Only the client's own two states.
    static StateList clientStates();

    // Null for an id the table does not hold.
    const TableState* find(int id) const;
    const TableState* findByName(const QString& name) const;
    int count() const { return int(m_states.size()); }
    int trailingByte() const { return m_trailingByte; }

private:
    bool add(TableState state);

    std::map<int, TableState> m_states;
    int m_trailingByte = 0;
};

} // namespace games::table
