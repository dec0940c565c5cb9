/*
 * Builds the wait room under a given root in a fixed order: a stretched screen node, the widgets
 * on it, the controller component made from that layout, and last the click handlers. Each handler
 * is a small lambda that passes a press on to the controller, with the index or flag it stands for
 * captured by value. The layout struct is a local of the build, so handlers hold no reference to
 * it.
 */
#include "games/boards/common/wait_room_scene.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "games/boards/common/wait_room.h"

#include <functional>

namespace games::boards {

namespace {

// Every binding reaches the controller through a weak handle: a second wait room destroys its
// node (and this controller) in its awake.
void bind(engine::Button* button, const engine::Weak<ChessControll>& room, std::function<void(ChessControll&)> action)
{
    // A null button is skipped, so a control the layout leaves out costs only its own binding.
    if (button)
        button->addOnClick([room, action = std::move(action)] {
            // The handle is resolved at the click, not at binding time, so once the controller is
            // gone a press does nothing.
            if (ChessControll* r = room.get())
                action(*r);
        });
}

void bindScreen(const WaitRoomLayout& l, const engine::Weak<ChessControll>& room)
{
    bind(l.backButton, room, [](ChessControll& r) { r.chessBackLobby(); });
    bind(l.chatButton, room, [](ChessControll& r) { r.showChatBox(); });
    bind(l.settingButton, room, [](ChessControll& r) { r.chessOpenSetting(); });
    bind(l.rechargeButton, room, [](ChessControll& r) { r.showRecharePanel(); });
    // The index is captured by value because the loop variable is gone when a click comes; the
    // third tab passes 2.
    for (int i = 0; i < int(l.rooms.size()); ++i)
        bind(l.rooms[std::size_t(i)].tab, room, [i](ChessControll& r) { r.chessTuongChoseRadio(i); });
    for (int channel = 0; channel < int(l.channelButtons.size()); ++channel)
        bind(l.channelButtons[std::size_t(channel)], room,
             [channel](ChessControll& r) { r.chessTuongGetTableByChanel(channel); });
    bind(l.quickPlayButton, room, [](ChessControll& r) { r.chessQuickPlay(); });
    bind(l.createButton, room, [](ChessControll& r) { r.chessShowPopUpCreateTable(true); });
}

void bindPopups(const WaitRoomLayout& l, const engine::Weak<ChessControll>& room)
{
    // Play and watch share one call and differ only in its argument, 1 to play and 0 to watch;
    // acceptInvitation takes the same pair.
    bind(l.join.playButton, room, [](ChessControll& r) { r.chessJoinRoom(1); });
    bind(l.join.watchButton, room, [](ChessControll& r) { r.chessJoinRoom(0); });
    bind(l.join.closeButton, room, [](ChessControll& r) { r.chessShowPopUpJoinRoom(false); });
    bind(l.create.createButton, room, [](ChessControll& r) { r.chessCreateTable(); });
    bind(l.create.closeButton, room, [](ChessControll& r) { r.chessShowPopUpCreateTable(false); });
    for (int option = 0; option < int(l.create.betOptions.size()); ++option)
        bind(l.create.betOptions[std::size_t(option)], room,
             [option](ChessControll& r) { r.chessCheckValueBetCreateTable(option); });
    for (int chooser = 0; chooser < int(l.create.choosers.size()); ++chooser) {
        const ChooserLayout& c = l.create.choosers[std::size_t(chooser)];
        // The arrows pass the chooser's position in the array and a step of -1 or 1, so the order
        // of choosers must match what stepChooser expects.
        bind(c.previous, room, [chooser](ChessControll& r) { r.create().stepChooser(chooser, -1); });
        bind(c.next, room, [chooser](ChessControll& r) { r.create().stepChooser(chooser, 1); });
    }
    bind(l.invited.playButton, room, [](ChessControll& r) { r.acceptInvitation(1); });
    bind(l.invited.watchButton, room, [](ChessControll& r) { r.acceptInvitation(0); });
    bind(l.invited.declineButton, room, [](ChessControll& r) { r.declineInvitation(); });
}

} // namespace

ChessControll* buildWaitChessScene(engine::Node& root)
{
    engine::Node* screen = root.createChild(QStringLiteral("WaitChessScene"));
    engine::Layout(screen).stretch();
    const WaitRoomLayout layout = buildWaitRoomLayout(*screen);
    // The controller has to exist before the bindings, since the weak handle they copy is made
    // from it.
    ChessControll* room = screen->addComponent<ChessControll>(layout);
    const engine::Weak<ChessControll> weak(room);
    bindScreen(layout, weak);
    bindPopups(layout, weak);
    return room;
}

} // namespace games::boards
