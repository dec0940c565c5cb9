/*
 * Turns the error text of a failed reply into what the player sees. HandleErrorReply first settles
 * the silence count, then tries known fragments in a fixed order and takes the first that matches;
 * an unknown text is shown as it came, without its rich text. Most outcomes go to an error message
 * or to the shell, but a "NotInRoom" text sends a further request, whose reply ShowCurrentPath
 * displays later.
 */
#include "core/net/error_reply.h"

#include "core/protocol/command_key.h"
#include "core/protocol/command_table.h"
#include "core/protocol/in_packet.h"
#include "core/net/log_hook.h"
#include "core/net/net_log.h"
#include "core/protocol/out_packet.h"
#include "core/net/phone_verification.h"
#include "core/protocol/protocol_error.h"
#include "core/net/server_connection.h"
#include "core/services/shell_dialogs.h"
#include "core/net/shell_port.h"
#include "core/net/silence_count.h"
#include "core/services/text_utils.h"
#include "engine/engine.h"

#include <QStringList>

namespace net {

namespace {

// The server's fragments are Vietnamese sentences; matching is exact and case-sensitive.
const QString kNotInRoom = QStringLiteral("NotInRoom");
const QString kNeedsVerification = QStringLiteral("cần xác thực tài khoản");
const QString kInviteeNotLoggedIn = QStringLiteral("chưa đăng nhập vào game");
const QString kInviteeLacksChips = QStringLiteral("đủ chip để vào bàn");
const QString kClosedByOwner = QStringLiteral("đã bị đóng bởi chủ bàn");
const QString kTooFewChipsToPlay = QStringLiteral("không được vào chơi do không đủ Gold");
// Also part of the longer "không được vào chơi do không đủ Gold", so that one has to be tested
// first or its own branch would never be reached.
const QString kNotEnough = QStringLiteral("không đủ");
const QString kNotAtTable = QStringLiteral("không ở bàn chơi");

QString verificationOffer()
{
    return QStringList{
        QStringLiteral("- Xác thực số điện thoại để bảo mật tài khoản và kích hoạt VIP"),
        QStringLiteral("- Tặng ngay 2000 Chip sau khi xác thực thành công"),
        QStringLiteral("- Nhận miễn phí VQMM hàng ngày"),
        QStringLiteral("(*)Phí: 1000 vnđ"),
    }.join(u'\n');
}

// The reply of "GET_CURRENT_PATH": a count, then (type, id, name) per entry, each shown in turn.
void ShowCurrentPath(protocol::InPacket& packet)
{
    // Entries are shown as they are read, so a reply that announces 3 but holds 2 shows two
    // messages before the read throws. A count of 0 shows nothing.
    try {
        const int count = packet.ReadByte();
        if (count < 0) {
            qCWarning(lcNet) << "[NotInRoom] bad entry count" << count;
            return;
        }
        for (int i = 0; i < count; ++i) {
            const QString type = packet.ReadAsciiString();
            const QString id = packet.ReadAsciiString();
            const QString name = packet.ReadString();
            Utils::ShowError(QStringLiteral("[NotInRoom] type = ") + type + QStringLiteral("|id= ") + id
                             + QStringLiteral("|name = ") + name);
        }
    } catch (const protocol::ProtocolError& error) {
        // The entries read so far stay shown.
        qCWarning(lcNet) << "[NotInRoom] short path reply:" << error.what();
    }
}

// Returns as soon as the request is handed over; ShowCurrentPath runs when the reply comes.
// Without a current connection nothing is sent and a warning is logged.
void AskCurrentPath()
{
    ServerConnection* connection = ServerConnection::Current();
    if (!connection) {
        qCWarning(lcNet) << "[NotInRoom] no connection to ask the current path on";
        return;
    }
    protocol::OutPacket request(QStringLiteral("GET_CURRENT_PATH"));
    request.WriteHeader();
    connection->request(request.ToBytes(), ShowCurrentPath);
}

// The dialog receives OpenPhoneVerification as its callback, so nothing is opened from here
// directly. Without a shell the offer is just logged.
void OfferPhoneVerification(ShellPort* shell)
{
    Utils::Log(QStringLiteral("RCV [CASH_OUT.EXCHANGE_ITEM]"), QStringLiteral("yellow"));
    if (!shell) {
        qCWarning(lcNet) << "[NO SHELL] phone verification offer";
        return;
    }
    shell->showConfirmDialog(verificationOffer(), OpenPhoneVerification);
}

bool IsInviteReply(const QString& commandKey)
{
    // Worked out at the first call and kept, so later calls cost one string comparison.
    static const QString inviteKey = protocol::CommandKeyOfCode(protocol::CommandTable::GetInstance().CodeOf(QStringLiteral("INVITE")));
    return commandKey == inviteKey;
}

bool TableListShown()
{
    // False too when no engine exists, in which case the notice of a closed table is dropped.
    engine::Engine* e = engine::Engine::current();
    return e && e->scenes().activeScene() == u"TableList";
}

void HideLoadingCover(ShellPort* shell)
{
    if (shell)
        shell->hideLoadingCover();
}

} // namespace

void HandleErrorReply(const QString& commandKey, const QString& errorText)
{
    ShellPort* shell = shellPort();
    // Done before the text is looked at, so the silence count is settled whichever branch follows,
    // even one that shows nothing. The cover is hidden here only if the command was being tracked.
    if (StopSilenceIfTracked(commandKey))
        HideLoadingCover(shell);

    // Compared as a whole, unlike the fragments below, which may stand anywhere in the text.
    if (errorText == kNotInRoom) {
        AskCurrentPath();
    } else if (errorText.contains(kNeedsVerification)) {
        OfferPhoneVerification(shell);
    } else if ((errorText.contains(kInviteeNotLoggedIn) || errorText.contains(kInviteeLacksChips))
               && IsInviteReply(commandKey)) {
        // Only an invitation can be "sent" to someone who then cannot come; the same words in
        // the reply to any other request mean the player's own request failed.
        Utils::ShowError(QStringLiteral("Gửi lời mời thành công"));
    } else if (errorText.contains(kClosedByOwner)) {
        if (TableListShown())
            Utils::ShowError(QStringLiteral("Bàn chơi đã bị đóng bởi chủ bàn"));
    } else if (errorText.contains(kTooFewChipsToPlay)) {
        if (shell)
            shell->notEnoughChip(Utils::StripRichText(errorText));
        else
            qCWarning(lcNet).noquote() << "[NO SHELL] not enough chips:" << errorText;
    } else if (errorText.contains(kNotEnough)) {
        // Also takes "không đủ chip để vào bàn" when the command is not an invitation: the invite
        // branch above declines it, and the player sees the server's words.
        Utils::ShowError(Utils::StripRichText(errorText));
    } else if (errorText.contains(kNotAtTable)) {
        // Nothing to show: the player already left.
    } else {
        // Hides the cover even for an untracked command, for which the step at the top left it
        // alone.
        HideLoadingCover(shell);
        Utils::ShowError(Utils::StripRichText(errorText));
    }
}

} // namespace net
