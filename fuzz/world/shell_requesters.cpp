// The shell's panels: the chat box (general, table and private channels), the event panel,
// invitations, the player-info pop-up and its form, the VIP button, the account requests,
// store purchases, table broadcasts and the error replies' path report.
#include "core/net/error_reply.h"
#include "core/protocol/command_key.h"
#include "core/protocol/command_table.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "entry/chat/broadcast_listener.h"
#include "entry/chat/chat_box.h"
#include "entry/chat/event_panel.h"
#include "entry/chat/invite_sender.h"
#include "entry/chat/player_info_popup.h"
#include "entry/chat/report_form.h"
#include "entry/forms/account_requests.h"
#include "entry/openers/settings_entry.h"
#include "entry/shell.h"
#include "entry/store/iap_purchases.h"
#include "fuzz/world/reader_areas.h"
#include "fuzz/world/reader_world.h"
#include "platform/services.h"
#include "platform/doubles/test_store.h"
#include "tests/support/wire_fields.h"

namespace fuzzworld {

namespace {

using namespace testsupport::wire;
using entry::LoadingControl;

// May be null, so callers check before use.
entry::ChatBox* chat()
{
    return entry::ChatBox::instance();
}

// A list of one conversation. It is both a sample for PM.LIST and the answer that takes
// openMessages on to the messages, so a change here affects both.
QByteArray conversations()
{
    return byte(1) + int64(1) + int64(9) + ascii("an") + int16(3) + ascii("") + int64(0) + str(QStringLiteral("chào"))
           + byte(0) + byte(1);
}

// Two events, the second with empty strings where the first has its longer text and link. The id 5
// of the first comes back in the EVENT.DETAIL sample.
QByteArray events()
{
    return byte(2) + int32(5) + str(QStringLiteral("Đua top")) + str(QStringLiteral("Nạp thẻ nhận quà"))
           + str(QStringLiteral("https://example.com/event")) + int32(6) + str(QStringLiteral("Quà"))
           + str(QString()) + str(QString());
}

// A list of one player. INVITE also depends on it: an empty list would leave nobody to invite.
QByteArray candidates()
{
    return int16(1) + int64(9) + ascii("an") + byte(0) + int64(0) + int64(0) + int64(0) + int16(0) + ascii("") + int16(0);
}

// Another channel than the one shown is subscribed afresh.
void subscribe(ReaderWorld&)
{
    // From the general channel this loads the table channel; from any other, the private one
    // included, it loads the general one. So two calls in a row do not ask for the same channel.
    if (entry::ChatBox* c = chat())
        c->loadChatData(c->currentChannel() == LoadingControl::CHANNEL_GENERAL ? LoadingControl::CHANNEL_TABLE
                                                                              : LoadingControl::CHANNEL_GENERAL,
                        false);
}

// The ask for both PM.SUBS and PM.LIST: opening the private channel is what brings either request
// about.
void openConversations(ReaderWorld&)
{
    if (entry::ChatBox* c = chat())
        c->loadChatData(LoadingControl::CHANNEL_PRIVATE, false);
}

// The first conversation is selected as the list arrives, which asks for its messages.
void openMessages(ReaderWorld& world)
{
    openConversations(world);
    // answer takes the oldest waiting request and runs its handler at once, so the order matters:
    // the subscription, then the conversation list, whose handler sends a second PM.LIST for the
    // messages. That last one is left waiting for the input's frame. The results are not checked,
    // so a missing step only shows as a request that was not sent.
    world.answer("PM.SUBS", {});
    world.answer("PM.LIST", conversations());
}

void openEvents(ReaderWorld&)
{
    // Without a panel nothing is asked, and arm counts the ask as silent unless a request was
    // already waiting.
    if (entry::EventPanel* panel = entry::EventPanel::instance())
        panel->OpenNoti(true);
}

void askCandidates(ReaderWorld&)
{
    if (entry::InviteSender* invites = entry::InviteSender::instance()) {
        // Reset before each call, so that what an earlier invitation left in the flag does not
        // carry over into this one.
        invites->hasSendInvite = false;
        invites->sendInvite();
    }
}

// The pop-up for another player, then one of its buttons. (Putting a player out needs a table:
// the tables' area will ask for "KICK_PLAYER".)
void pressInfoButton(bool isFriend, int button)
{
    entry::PlayerInfoPopup* popup = entry::PlayerInfoPopup::instance();
    if (!popup)
        return;
    // The pop-up must show the player before a button is pressed. isFriend decides what the same
    // Friend button sends: FRIEND.CREATE when false, FRIEND.DELETE when true.
    popup->showPlayerInfo(QStringLiteral("an"), 1000, 10, 9, isFriend, QStringLiteral("avatar"), QStringLiteral("other"));
    // The index is not checked against the list, so pass a PlayerInfoLayout value. An empty slot
    // is skipped.
    if (engine::Button* b = popup->layout().smallInfo_btnList[std::size_t(button)])
        b->invoke();
}

// The two flags choose the command that Send leads to: report alone gives REPORT_ABUSE, feedback
// alone FEEDBACK, and neither PM.CREATE, a private message from the form.
void sendForm(bool report, bool feedback)
{
    entry::ReportForm* form = entry::ReportForm::instance();
    if (!form)
        return;
    form->openReportPanel(9, QStringLiteral("an"), report, feedback);
    // Filled in after the panel is opened for this player and before Send is pressed, so the form
    // does not go out without text.
    form->layout().reportPanelIpf->setText(QStringLiteral("nội dung"));
    form->layout().report_btnList[entry::ReportLayout::Send]->invoke();
}

void buyChips(ReaderWorld&)
{
    entry::IapPurchases* purchases = entry::IapPurchases::instance();
    if (!purchases)
        return;
    // The store is set up on the first purchase and again only if it is not ready; later asks go
    // straight to buying.
    if (!purchases->storeReady()) {
        // Must name the product bought below, since this is the list the store is set up with.
        purchases->productIdBundle = {QStringLiteral("gold_50k")};
        purchases->InitializePurchasing();
    }
    // Purchases never credited stay open in the store; a few are enough.
    if (auto* store = dynamic_cast<platform::TestStore*>(&platform::services().store()))
        if (store->pendingHandles().size() > 4)
            for (const QString& handle : store->pendingHandles())
                store->confirmPendingPurchase(handle);
    purchases->BuyChipIAP(QStringLiteral("gold_50k"));
}

// Each row gives a command, the ask that gets its request sent, and the sample fields of a reply.
// An ask has to end with that command's request waiting, so longer ones answer the earlier
// requests of the chain themselves. A command may have several rows, one for each way the request
// comes about. ReplyVariants keeps the rows' addresses, so the array has to stay in static
// storage.
const Requester kRequesters[] = {
    {"CHAT.SUBS", subscribe, [] { return QByteArray(); }},
    {"CHAT.LOAD",
     [](ReaderWorld& world) {
         // Changing the channel sends CHAT.SUBS first; answering it here lets the chat box go on
         // to CHAT.LOAD.
         subscribe(world);
         world.answer("CHAT.SUBS", {});
     },
     [] { return byte(2) + int64(1) + ascii("an") + str(QStringLiteral("chào")) + int64(2) + ascii("admin")
                 + str(QStringLiteral("<b>thông báo</b>")); }},
    {"CHAT.LOAD",
     [](ReaderWorld&) {
         // The channel stays the same, so no subscription is answered in between and CHAT.LOAD is
         // expected directly.
         if (entry::ChatBox* c = chat())
             c->loadChatData(c->currentChannel(), false);
     },
     [] { return byte(1) + int64(3) + ascii("binh") + str(QStringLiteral("trang trước")); }},
    {"PM.SUBS", openConversations, [] { return QByteArray(); }},
    {"PM.LIST", openConversations, conversations},
    {"PM.LIST", openMessages, [] { return byte(2) + int64(1) + ascii("an") + str(QStringLiteral("chào")) + int64(2)
                                          + ascii("fuzzer") + str(QStringLiteral("ừ")); }},
    {"PM.CREATE",
     [](ReaderWorld& world) {
         openMessages(world);
         // Answers the messages request with an empty list, so the conversation is open and
         // nothing of the chain is left waiting before the message is sent.
         world.answer("PM.LIST", byte(0));
         if (entry::ChatBox* c = chat())
             c->privateMessages().sendToPartner(QStringLiteral("chào bạn"));
     },
     [] { return QByteArray(); }},
    {"EVENT.LIST", openEvents, events},
    {"EVENT.DETAIL",
     [](ReaderWorld& world) {
         // The detail is asked for only once the list has arrived, so the list request is answered
         // here and EVENT.DETAIL is the one left.
         openEvents(world);
         world.answer("EVENT.LIST", events());
     },
     [] { return int32(5) + str(QStringLiteral("Đua top")) + str(QString()) + str(QStringLiteral("Nội dung")); }},
    {"LIST_ZONE_PLAYER", askCandidates, candidates},
    {"INVITE",
     [](ReaderWorld& world) {
         // The invitation goes out from the handler of the candidate list, so that list is
         // answered first.
         askCandidates(world);
         world.answer("LIST_ZONE_PLAYER", candidates());
     },
     [] { return QByteArray(); }},
    {"FRIEND.CREATE", [](ReaderWorld&) { pressInfoButton(false, entry::PlayerInfoLayout::Friend); },
     [] { return QByteArray(); }},
    {"FRIEND.DELETE", [](ReaderWorld&) { pressInfoButton(true, entry::PlayerInfoLayout::Friend); },
     [] { return QByteArray(); }},
    {"REPORT_ABUSE", [](ReaderWorld&) { sendForm(true, false); }, [] { return QByteArray(); }},
    {"PM.CREATE", [](ReaderWorld&) { sendForm(false, false); }, [] { return QByteArray(); }},
    {"FEEDBACK", [](ReaderWorld&) { sendForm(false, true); }, [] { return QByteArray(); }},
    {"ACTIVE_BUTTON.SHOW",
     [](ReaderWorld&) {
         if (entry::SettingsEntry* settings = entry::SettingsEntry::instance())
             settings->checkVipButton();
     },
     [] { return int32(1) + str(QStringLiteral("VIP")); }},
    {"PHONE.ACTIVE",
     [](ReaderWorld&) { entry::accountrequests::requestActivationPage(LoadingControl::instance(), [](const QString&) {}); },
     [] { return str(QStringLiteral("https://example.com/phone")); }},
    {"PLAYER_PROFILE", [](ReaderWorld&) { entry::accountrequests::requestProfileReload(LoadingControl::instance()); },
     [] { return ascii("an") + str(QStringLiteral("An")) + ascii("3") + byte(0) + ascii("") + str(QString())
                 + int64(5000) + int64(20) + ascii(""); }},
    {"RECHARGE_BY_IAP_ANDROID", buyChips, [] { return int64(50000); }},
    // An error reply of "NotInRoom" to any request asks where the server keeps the player.
    {"GET_CURRENT_PATH",
     [](ReaderWorld&) {
         // The error is handed straight to the error handling instead of arriving as a frame.
         // LOGIN only serves as the failed request's key.
         net::HandleErrorReply(protocol::CommandKeyOfCode(protocol::CommandTable::GetInstance().CodeOf(QStringLiteral("LOGIN"))),
                               QStringLiteral("NotInRoom"));
     },
     [] { return byte(2) + ascii("zone") + ascii("3") + str(QStringLiteral("Khu 3")) + ascii("table") + ascii("12")
                 + str(QStringLiteral("Bàn 12")); }},
};

// Pushes need no ask: they go to lasting handlers. The one for BROADCAST depends on the listener
// that build adds.
const Push kPushes[] = {
    {"BROADCAST", [] { return ascii("an") + str(QStringLiteral("hi")) + ascii("e01") + byte(1); }},
    {"LOGIN_CAPTCHA.SUCCESS", [] { return byte(0); }},
};

// Table broadcasts reach the chat box through a listener that a table screen carries.
void build(engine::Node& holder)
{
    holder.createChild(QStringLiteral("BroadcastListener"))->addComponent<entry::BroadcastListener>();
}

} // namespace

const ReaderArea& shellArea()
{
    // One object for the whole run, made on the first call. ReplyVariants tells areas apart by
    // address, so callers must keep the reference and not a copy.
    static const ReaderArea area{"shell", nullptr, build, kRequesters, kPushes};
    return area;
}

} // namespace fuzzworld
