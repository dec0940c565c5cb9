#include "core/net/frame_dispatcher.h"

#include "core/protocol/command_key.h"
#include "core/net/connection_end.h"
#include "core/net/error_reply.h"
#include "core/net/log_hook.h"
#include "core/net/loom.h"
#include "core/net/silence_count.h"

namespace net {

FrameDispatcher::FrameDispatcher(std::shared_ptr<HandlerTables> tables, std::shared_ptr<const SocketState> state)
    : m_tables(std::move(tables))
    , m_state(std::move(state))
{
}

QString FrameDispatcher::ReplaceServerCode(const QString& errorText)
{
    if (errorText == QLatin1String("NotEnoughAmount"))
        return QStringLiteral("Bạn không đủ Gold.");
    if (errorText == QLatin1String("NoSpinAvailable"))
        return QStringLiteral("Số lượt quay của bạn đã hết.");
    return errorText;
}

bool FrameDispatcher::Dispatch(const QByteArray& frame, QString* failure) const
{
    HandlerRef entry;
    try {
        const QString key = protocol::CommandKey(frame);
        protocol::InPacket packet(frame);
        bool reply = false;
        entry = m_tables->TakeOneShot(key, &reply);
        if (reply) {
            if (Utils::LogOn())
                Utils::Log("[RECV MESS = " + key + "]", QStringLiteral("white"));
            const int status = packet.ReadByte();
            if (status != 0) {
                Utils::Log(QStringLiteral("ERRORRRRRRRRRRRR!"), QStringLiteral("red"));
                const QString text = packet.ReadString();
                Utils::Log(text, QStringLiteral("red"));
                QueueErrorReply(key, ReplaceServerCode(text), std::move(entry));
            } else {
                QueueReply(key, std::move(packet), std::move(entry));
            }
            return true;
        }
        if (HandlerRef lasting = m_tables->FindLasting(key)) {
            QueuePush(std::move(packet), std::move(lasting));
            return true;
        }
        if (Utils::LogOn())
            Loom::QueueOnMainThread(
                [key] { Utils::Log("No Handler or Mess with cmd = " + key, QStringLiteral("yellow")); });
        return true;
    } catch (const std::exception& ex) {
        if (failure)
            *failure = QString::fromUtf8(ex.what());
        // The connection is given up over this frame: its request hears so on the main thread,
        // where whatever the entry captured belongs.
        FailReply(std::move(entry));
        return false;
    }
}

void FrameDispatcher::QueueReply(const QString& key, protocol::InPacket packet, HandlerRef entry) const
{
    Loom::QueueOnMainThread([state = m_state, key, packet, entry = std::move(entry)]() mutable {
        // Received, but the connection ended before its turn came: the request hears of the end.
        if (state->retired) {
            FailReply(std::move(entry));
            return;
        }
        try {
            // Checked again here: the owner may have gone between receipt and this frame.
            if (entry && entry->handler && !entry->ownerGone())
                entry->handler(packet);
        } catch (...) {
            // A dropped or failing handler must not leave the watchdog running.
            StopSilenceIfTracked(key);
            throw;
        }
        StopSilenceIfTracked(key);
    });
}

void FrameDispatcher::QueueErrorReply(const QString& key, const QString& errorText, HandlerRef entry) const
{
    Loom::QueueOnMainThread([state = m_state, key, errorText, entry = std::move(entry)]() mutable {
        if (state->retired) {
            FailReply(std::move(entry));
            return;
        }
        HandleErrorReply(key, errorText);
        if (entry && entry->onError && !entry->ownerGone())
            entry->onError(errorText);
    });
}

void FrameDispatcher::QueuePush(protocol::InPacket packet, HandlerRef entry) const
{
    Loom::QueueOnMainThread([state = m_state, packet, entry = std::move(entry)]() mutable {
        if (state->retired)
            return;
        try {
            if (entry->handler && !entry->ownerGone())
                entry->handler(packet);
        } catch (...) {
            RestartSilenceCount();
            throw;
        }
        RestartSilenceCount();
    });
}

} // namespace net
