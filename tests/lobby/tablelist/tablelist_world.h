#pragma once

// The world of the table-list tests: the shell world with the real scene "TableList", a
// stand-in "Lobby" and stand-ins for every table scene (each only names itself, see
// shownScene()), and the client's connection open to the scripted server once connect()
// has run.
#include "tests/support/shell_test_world.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace lobby::tablelist {
class TableList;
}

namespace lobby::tablelist::test {

class TableListWorld : public testsupport::ShellTestWorld {
public:
    TableListWorld();

    // A logged-in player in the app state, as the lobby leaves it before the table list.
    void logIn(const QString& gameKey, const QString& currentScreen, std::int64_t chips = 100000,
               std::int64_t man = 5000);

    // Lasting answers for the way into a game's zone: "GET_CURRENT_PATH", "ENTER_CHILD_PLACE"
    // and "ENTER_PARENT_PLACE" succeed, "LIST_BET_AMT" gives these levels (flag 1 for a level
    // without one). Any other request goes unanswered unless a test adds a rule for it.
    void answerPlaces(const std::vector<std::int32_t>& amounts, const std::vector<std::int32_t>& flags = {});
    // Logs in, loads "TableList" and waits until its `levels` bet levels arrived; null when not.
    TableList* openTableList(const QString& gameKey, const QString& currentScreen, std::size_t levels,
                             std::int64_t chips = 100000);
    // The frames the client sent of these commands, in order of arrival.
    QList<QByteArray> sent(std::initializer_list<const char*> commands);

    // A refusal: the command's header, status 1 and the error text.
    static QByteArray errorReply(const char* command, const QString& text);
    // The frame the client sends for a request: the header and the fields `write` adds.
    static QByteArray request(const char* command, const std::function<void(protocol::OutPacket&)>& write = {});
};

} // namespace lobby::tablelist::test
