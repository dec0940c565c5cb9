#include "core/net/frame_dispatcher.h"

#include "core/protocol/command_key.h"
#include "core/net/connection_end.h"
#include "core/net/error_reply.h"
#include "core/net/log_hook.h"
#include "core/net/loom.h"
#include "core/net/silence_count.h"

#include <atomic>

namespace net {

// The frames of one socket queued on Loom that the main thread has not taken up yet.
struct FrameBacklog {
    std::atomic<qsizetype> frames{0};
    std::atomic<qsizetype> bytes{0};
    // Set once a bound was passed: the connection is being given up.
    std::atomic<bool> overflowed{false};
};

namespace {

// One frame's place in the backlog, given back when the main thread takes the frame up, or
// when its action goes without running (the engine going away clears the queue).
class WaitingFrame {
public:
    WaitingFrame(std::shared_ptr<FrameBacklog> backlog, qsizetype bytes)
        : m_backlog(std::move(backlog))
        , m_bytes(bytes)
    {
        m_backlog->frames += 1;
        m_backlog->bytes += bytes;
    }
    ~WaitingFrame() { release(); }
    WaitingFrame(const WaitingFrame&) = delete;
    WaitingFrame& operator=(const WaitingFrame&) = delete;

    void release()
    {
        if (!m_backlog)
            return;
        m_backlog->frames -= 1;
        m_backlog->bytes -= m_bytes;
        m_backlog.reset();
    }

private:
    std::shared_ptr<FrameBacklog> m_backlog;
    qsizetype m_bytes;
};

using WaitingRef = std::shared_ptr<WaitingFrame>;

} // namespace

FrameDispatcher::FrameDispatcher(std::shared_ptr<HandlerTables> tables, std::shared_ptr<const SocketState> state)
    : m_tables(std::move(tables))
    , m_state(std::move(state))
    , m_backlog(std::make_shared<FrameBacklog>())
{
}

bool FrameDispatcher::Admit(qsizetype bytes, QString* failure) const
{
    FrameBacklog& b = *m_backlog;
    if (!b.overflowed && b.frames.load() < kMaxWaitingFrames && b.bytes.load() + bytes <= kMaxWaitingBytes)
        return true;
    b.overflowed = true;
    if (failure)
        *failure = QStringLiteral("the main thread is behind by more than %1 frames or %2 MiB")
                       .arg(kMaxWaitingFrames)
                       .arg(kMaxWaitingBytes >> 20);
    return false;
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
    // Checked before anything is taken from the tables: a refused frame leaves them as they were.
    if (!Admit(frame.size(), failure))
        return false;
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
                QueueErrorReply(key, ReplaceServerCode(text), std::move(entry), frame.size());
            } else {
                QueueReply(key, std::move(packet), std::move(entry), frame.size());
            }
            return true;
        }
        if (HandlerRef lasting = m_tables->FindLasting(key)) {
            QueuePush(std::move(packet), std::move(lasting), frame.size());
            return true;
        }
        if (Utils::LogOn())
            Loom::QueueOnMainThread(
                [key, waiting = std::make_shared<WaitingFrame>(m_backlog, frame.size())] {
                    waiting->release();
                    Utils::Log("No Handler or Mess with cmd = " + key, QStringLiteral("yellow")); });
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

void FrameDispatcher::QueueReply(const QString& key, protocol::InPacket packet, HandlerRef entry,
                                 qsizetype bytes) const
{
    Loom::QueueOnMainThread([state = m_state, key, packet, entry = std::move(entry),
                             waiting = std::make_shared<WaitingFrame>(m_backlog, bytes)]() mutable {
        waiting->release();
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

void FrameDispatcher::QueueErrorReply(const QString& key, const QString& errorText, HandlerRef entry,
                                      qsizetype bytes) const
{
    Loom::QueueOnMainThread([state = m_state, key, errorText, entry = std::move(entry),
                             waiting = std::make_shared<WaitingFrame>(m_backlog, bytes)]() mutable {
        waiting->release();
        if (state->retired) {
            FailReply(std::move(entry));
            return;
        }
        HandleErrorReply(key, errorText);
        if (entry && entry->onError && !entry->ownerGone())
            entry->onError(errorText);
    });
}

void FrameDispatcher::QueuePush(protocol::InPacket packet, HandlerRef entry, qsizetype bytes) const
{
    Loom::QueueOnMainThread([state = m_state, packet, entry = std::move(entry),
                             waiting = std::make_shared<WaitingFrame>(m_backlog, bytes)]() mutable {
        waiting->release();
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
