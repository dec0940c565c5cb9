/*
 * Opens the settings panel, keeps the sound flags and the frame rate in memory, and asks the
 * server about the VIP button. The sound flags are written to the shell, the frame rate stays in
 * this component until a reader fetches it. The VIP request is answered later, and its reply sets
 * the button's caption and visibility through the shell's slots.
 */
#include "entry/openers/settings_entry.h"

#include "core/net/log_hook.h"
#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/widgets/text.h"
#include "entry/openers/shell_front.h"
#include "entry/shell.h"
#include "entry/shell_log.h"
#include "platform/services.h"

#include <QDebug>

namespace entry {

namespace {
engine::SingleLive<SettingsEntry, engine::Newcomer::LivesUnregistered> s_live;
} // namespace

SettingsEntry* SettingsEntry::instance()
{
    return s_live.get();
}

void SettingsEntry::awake()
{
    s_live.claim(this);
}

void SettingsEntry::onDestroy()
{
    s_live.release(this);
}

void SettingsEntry::openSettingPanel()
{
    if (engine::Node* panel = m_shell.loadingGojList[SettingPanel]) {
        panel->setActive(true);
        raiseShellOver(panel);
    }
}

void SettingsEntry::ChangeSound(int index, bool value)
{
    // The index is checked against the size of the shell's flag list; one outside it is logged and
    // changes nothing.
    if (index < 0 || index >= int(m_shell.mute.size())) {
        qCWarning(lcShell) << "settings: no sound flag" << index;
        return;
    }
    m_shell.mute[std::size_t(index)] = value;
}

void SettingsEntry::changeVisibility(int framesPerSecond)
{
    m_targetFrameRate = framesPerSecond;
}

void SettingsEntry::checkVipButton()
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection) {
        qCWarning(lcShell) << "settings: no connection to ask for the VIP button";
        return;
    }
    protocol::OutPacket request(QStringLiteral("ACTIVE_BUTTON.SHOW"));
    request.WriteHeader();
    // The callback uses this component directly, and the request names it as its owner.
    connection->request(request.ToBytes(), [this](protocol::InPacket& reply) { onVipReply(reply); }, {.owner = this});
}

void SettingsEntry::onVipReply(protocol::InPacket& reply)
{
    // The reads must keep this order, number first and caption second, because each takes the next
    // value from the packet.
    const qint32 show = reply.ReadInt();
    const QString caption = reply.ReadString();
    // The caption is set before the button is shown. Its slot 17 belongs to the text list and has
    // nothing to do with SettingPanel, which is 17 in the object list.
    if (engine::Text* text = m_shell.ldTextList[kVipCaption])
        text->setText(caption);
    // Any number other than 0 shows the button, negative ones included.
    if (engine::Node* button = m_shell.loadingGojList[VipButton])
        button->setActive(show != 0);
}

void SettingsEntry::test(int)
{
    Utils::Log(QString::number(platform::services().random().integer(0, 3)), QStringLiteral("white"));
}

} // namespace entry
