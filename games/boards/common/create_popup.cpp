/*
 * Drives the create panel: it holds the chosen bet, four chooser indexes and the last valid
 * choices, and paints them onto the layout's widgets. Entering a room resets the bet and its
 * labels, while steps and bet taps change the state and repaint at once. The name and password are
 * read from their fields only when the table is created. At that point the indexes become values,
 * "CREATE_RULE" goes out through the room's exit object, and the reply ends in either a refusal or
 * a handover to the new table.
 */
#include "games/boards/common/create_popup.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "games/boards/common/board_requests.h"
#include "games/boards/common/chess_rooms.h"
#include "games/boards/common/slide.h"
#include "games/boards/common/wait_room.h"
#include "games/boards/common/wait_room_frames.h"
#include "games/table/games_log.h"

namespace games::boards {

namespace {

constexpr int kChoosers = 4;

// Every number other than 0 to 2 gets the handicap captions, so callers check the chooser's range
// first.
QStringList captionsOf(int chooser)
{
    switch (chooser) {
    case 0:
        return matchCaptions();
    case 1:
        return turnCaptions();
    case 2:
        return addedCaptions();
    default:
        return handicapCaptions();
    }
}

} // namespace

CreatePopup::CreatePopup(ChessControll& room) : m_room(room) {}

bool CreatePopup::shown() const
{
    engine::Node* popup = m_room.layout().create.popup;
    return popup && popup->activeSelf();
}

void CreatePopup::chessShowPopUpCreateTable(bool show)
{
    engine::Node* popup = m_room.layout().create.popup;
    if (!show) {
        slide::out(popup, ChessControll::kPopupSeconds);
        return;
    }
    // Indexes and bet outlive a closed panel, so the widgets are painted from them again before it
    // slides in.
    for (int chooser = 0; chooser < kChoosers; ++chooser)
        showChooser(chooser);
    // The remainder turns a bet id into its option within the room: with four bets to a room, id 6
    // marks option 2.
    showBetMark(m_newBetId % rooms::kBetsPerRoom);
    slide::in(popup, ChessControll::kPopupSeconds);
}

void CreatePopup::roomEntered(int room)
{
    const QStringList labels = rooms::betLabels(room);
    const CreatePopupLayout& layout = m_room.layout().create;
    // A list of another length leaves the earlier labels and bet untouched, and it keeps the loop
    // below from reading past the end.
    if (labels.size() != rooms::kBetsPerRoom)
        return;
    for (int option = 0; option < rooms::kBetsPerRoom; ++option)
        if (engine::Text* label = layout.betLabels[std::size_t(option)])
            label->setText(labels[option]);
    m_newBetId = rooms::defaultBetId(room);
    // Option 1 is marked directly, so it has to be the option that defaultBetId stands for. On
    // opening, the mark is worked out from the id instead.
    showBetMark(1);
}

void CreatePopup::showHandicapRows(bool offered)
{
    for (engine::Node* row : m_room.layout().create.handicapRows)
        if (row)
            row->setActive(offered);
}

void CreatePopup::chessCheckValueBetCreateTable(int option)
{
    const std::optional<int> betId = rooms::betIdOf(m_room.currentRoom(), option);
    // The old bet and its mark both stay when the option does not exist, so what is shown and what
    // would be sent still agree.
    if (!betId) {
        qCWarning(lcGames) << "wait room: no bet option" << option << "in room" << m_room.currentRoom();
        return;
    }
    m_newBetId = *betId;
    showBetMark(option);
}

void CreatePopup::showBetMark(int option) const
{
    const CreatePopupLayout& layout = m_room.layout().create;
    // Every mark is set, not just the new one, which clears the previous choice. An option outside
    // the range leaves no mark on.
    for (int i = 0; i < rooms::kBetsPerRoom; ++i)
        if (engine::Node* mark = layout.betMarks[std::size_t(i)])
            mark->setActive(i == option);
}

void CreatePopup::stepChooser(int chooser, int delta)
{
    if (chooser < 0 || chooser >= kChoosers)
        return;
    const int count = int(captionsOf(chooser).size());
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again. From index 0 a step of -1 among 6 captions gives -1, then 5, the last
    // one; a step on from 5 gives 0.
    const int index = ((m_indexes[std::size_t(chooser)] + delta) % count + count) % count;
    setChooserIndex(chooser, index);
}

void CreatePopup::setChooserIndex(int chooser, int index)
{
    if (chooser < 0 || chooser >= kChoosers)
        return;
    // Only the chooser's number is checked. An index beyond the captions is stored too, and
    // showChooser then shows an empty caption for it.
    m_indexes[std::size_t(chooser)] = index;
    showChooser(chooser);
}

void CreatePopup::showChooser(int chooser) const
{
    const QStringList captions = captionsOf(chooser);
    const int index = m_indexes[std::size_t(chooser)];
    if (engine::Text* value = m_room.layout().create.choosers[std::size_t(chooser)].value)
        value->setText(index >= 0 && index < captions.size() ? captions[index] : QString());
}

void CreatePopup::chessCreateTable()
{
    // While an entry is already under way a second press does nothing, so two tables are not
    // requested at once.
    if (m_room.entering())
        return;
    const CreatePopupLayout& layout = m_room.layout().create;
    m_newTableName = layout.fields[0] ? layout.fields[0]->text() : QString();
    m_newTablePassword = layout.fields[1] ? layout.fields[1]->text() : QString();
    // An index outside a chooser's list keeps what it gave before.
    if (const auto v = matchMinutesAt(m_indexes[0]))
        m_choices.matchMinutes = *v;
    if (const auto v = turnSecondsAt(m_indexes[1]))
        m_choices.turnSeconds = *v;
    if (const auto v = addedCodeAt(m_indexes[2]))
        m_choices.addedCode = *v;
    if (const auto v = handicapCodeAt(m_indexes[3]))
        m_choices.handicapCode = *v;
    const int room = m_room.currentRoom();
    const std::optional<std::int32_t> amount = m_room.betAmountAt(m_newBetId, "CREATE_RULE");
    // Without an amount for the bet, or with a room outside the known ones, nothing is sent and
    // the panel stays as it is.
    if (!amount || room < 0 || room >= rooms::kRooms)
        return;
    // The choice is copied into the reply handler, so the handover uses what was sent even if the
    // panel's state changes while the reply is awaited.
    TableChoice choice;
    choice.room = room;
    choice.password = m_newTablePassword;
    choice.bet = QString::number(*amount);
    choice.matchMinutes = m_choices.matchMinutes;
    choice.turnSeconds = m_choices.turnSeconds;
    protocol::OutPacket request = requests::make("CREATE_RULE");
    writeCreateRule(request, m_newBetId, m_newTableName, m_newTablePassword, m_choices);
    m_room.exit().sendEntry(request, [this, choice](protocol::InPacket& reply) { onCreated(choice, reply); });
}

void CreatePopup::onCreated(TableChoice choice, protocol::InPacket& reply)
{
    // The server seats the creator at the new table itself: no "ENTER_PLACE" follows.
    const std::optional<int> tableId = readCreatedTable(reply);
    if (!tableId) {
        m_room.exit().entryRefused();
        return;
    }
    // The table id is known only from the reply, and the place path is built from it, so both are
    // filled in here, before the handover.
    choice.tableId = *tableId;
    choice.placePath = rooms::placePath(services::AppState::instance().currentGameKey, choice.room, *tableId);
    m_room.exit().handOver(choice, 1);
}

} // namespace games::boards
