#include "fuzz/world/table_samples.h"

#include "core/services/app_state.h"
#include "tests/support/wire_fields.h"

namespace fuzzworld::tables {

using namespace testsupport::wire;

QByteArray cardList(std::initializer_list<int> ids)
{
    QByteArray out = int16(int(ids.size()));
    for (int id : ids)
        out += byte(id);
    return out;
}

QByteArray seat(int slot, const char* nick, bool owner)
{
    return byte(slot) + int64(100 + slot) + ascii(nick) + int16(0) + ascii("fake1") + byte(0) + int64(50000)
           + int64(0) + int64(0) + byte(0) + byte(owner ? 1 : 0);
}

QByteArray seatChange()
{
    return ascii("binh") + byte(2) + int64(9000) + int64(0) + byte(0) + int16(0) + ascii("fake2") + byte(0) + byte(0)
           + int64(102) + int64(0);
}

void enterTable(const char* gameKey)
{
    services::AppState& state = services::AppState::instance();
    state.currentGameKey = QString::fromLatin1(gameKey);
    state.currentTableBet = QStringLiteral("100");
    state.currentScreen = QStringLiteral("TableList");
}

bool leavesForTableList(const QString& scene)
{
    return scene == u"TableList";
}

} // namespace fuzzworld::tables
