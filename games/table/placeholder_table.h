#pragma once

#include "engine/component.h"

#include <QString>

namespace engine {
class Button;
}
namespace protocol {
class InPacket;
}

namespace games {

// The controller of a table scene whose game is not playable yet: it only leaves the table the
// way the real tables do, back to the table list, which then asks for the levels alone.
class PlaceholderTable : public engine::Component {
public:
    PlaceholderTable(QString sceneName, engine::Button* leaveButton);

    const QString& sceneName() const { return m_sceneName; }
    // "Rời bàn": "ENTER_PARENT_PLACE"; the table list is loaded once the server lets go.
    void leaveTable();
    bool leaving() const { return m_leaving; }

protected:
    void start() override;

private:
    void onLeft(protocol::InPacket& reply);
    void onLeaveRefused();

    QString m_sceneName;
    engine::Button* m_leaveButton;
    bool m_leaving = false;
};

} // namespace games
