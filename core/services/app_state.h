#pragma once

#include "core/protocol/in_packet.h"
#include "core/services/pot_key.h"
#include "engine/event.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace services {

// The single store of the logged-in player's data and the current place in the program, and
// the app-wide events through which one handler tells many screens that something changed.
// Every field but statusLines starts empty (texts empty, numbers 0, flags false, pot data
// absent). Fields are main thread only; subscribing to the events is safe from any thread.
class AppState {
public:
    static AppState& instance();

    // The one store is instance(); a separate one serves tests.
    AppState() = default;
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    // After a logout or a restart: empties the player-bound fields and drops the balance
    // listeners; the place in the program, the pending messages and the other events' listeners
    // stay.
    void resetAppState();

    // --- current game, table and screen ---
    QString currentGameKey;   // the lobby entry's key ("1", "0", "xocdia", ... "Slot", "chess")
    QString currentGameTitle;
    QString currentScreen;    // the screen just left; "K" appended when put out of a table
    std::int32_t currentZoneId = 0;
    QString currentTableId;
    QString currentTableBet;
    std::int32_t tableMaxBet = 0;
    std::int32_t currentTableLevel = 0;
    std::int32_t requestedClientMode = 0; // sent with "ENTER_PLACE"
    std::int32_t clientMode = 0;          // confirmed by the server; 0 after leaving a table
    QString pendingNotEnoughChip;         // shown (and emptied) by the table list on start
    QString pendingKickMessage;

    // --- own player ---
    bool isLoggedIn = false;
    QString loginKind; // "log" for a user-name login, "fb" for a social one
    std::int64_t myUserId = 0;
    QString myName;
    QString myDisplayName;
    QString myAvatarId;
    QString myPhone;
    // The own avatar picture (a sprite name) and whether it is a built-in or fallback one.
    QString myAvatarSprite;
    bool myAvatarLoaded = false;
    std::int64_t chipBalance = 0;
    std::int64_t previousChipBalance = 0; // chipBalance before the last "chip" change
    std::int64_t manBalance = 0;
    QString infoPlayerName; // whose info pop-up is open
    const QStringList statusLines{
        "Nó đang đến, cái lạnh của mùa đông...", "Vừa đổi thưởng 50k rồi ae...",
        "Cao thủ Mậu Binh đây, solo đê",          "Solo TLMN 10K pm nhé",
        "Đang rảnh quẩy Xóc đĩa đi ae ơi",        "Mình là girl, nhường mình Phỏm nha :v",
        "Vừa chơi được vUrid được 50k nè. Ahhii", "Đập trúng cái hũ 20k. Hên v~ lúa",
        "Thắng lớn slot rồi ae ơi =))",           "Kết bạn với mình nha!!!"};
    // The canned line for a player: position (id mod 10), for any id.
    QString statusLineFor(std::int64_t playerId) const;
    QString loginName;
    QString loginText1;
    QString loginText2;

    // --- lobby flags from the server ---
    bool eventOpen = false;
    bool eventInfoReceived = false;
    QString eventTitle;
    QString eventText;
    bool eventButtonOpen = false;
    bool featureFlag = false;
    bool rechargeOpensGift = false;
    bool activationRequested = false;
    QString verifiedPhone;
    // The command key of the last request sent with the track flag.
    QString lastTrackedKey;
    QString handShowCommand;
    // Whether sending a beautiful hand is allowed now; nothing sets it yet.
    bool handShowAvailable = false;

    // --- chess rooms ---
    QString chessPlacePath;
    QString chessRoomPassword;
    std::int32_t chessGameMinutes = 0;
    std::int32_t chessMoveSeconds = 0; // -1: unlimited
    QString chessMode;                 // "play" or "replay"
    QString chessReviewGameKey;
    std::int64_t chessReviewMatchId = 0; // -1 after a reset
    QString nextScene;                   // what the transition scene "ReviewMatchScene" opens

    // --- pot data: the last pot message handed to each game's event, read on by its listeners ---
    std::optional<protocol::InPacket> slotPotPacket;
    std::optional<protocol::InPacket> betPickPotPacket;
    std::optional<protocol::InPacket> caoThapPotPacket;
    std::optional<protocol::InPacket> eggBreakPotPacket;
    std::optional<protocol::InPacket> sparePotPacket;
    std::optional<protocol::InPacket> luckyWheelPotPacket;
    std::optional<protocol::InPacket> miniPokerPotPacket;
    std::optional<protocol::InPacket> zombieSlotPotPacket;
    std::optional<protocol::InPacket> slot3x3PotPacket;
    std::optional<protocol::InPacket> oneLineSlotPotPacket;

    // --- events ---
    engine::Event<QString> balanceChanged; // the balance's name: "chip", "man", ...
    engine::Event<> slotPotChanged;
    engine::Event<> betPickPotChanged;
    engine::Event<> caoThapPotChanged;
    engine::Event<> eggBreakPotChanged;
    engine::Event<> sparePotChanged;
    engine::Event<> luckyWheelPotChanged;
    engine::Event<> miniPokerPotChanged;
    engine::Event<> zombieSlotPotChanged;
    engine::Event<> slot3x3PotChanged;
    engine::Event<> oneLineSlotPotChanged;
    engine::Event<QString, std::int32_t> slotNotice; // game code, value

    // Stores a "chip" or "man" balance (listened to or not), then tells the listeners.
    void raiseBalanceChanged(const QString& name, std::int64_t value);
    // Each pot raise runs the listeners, when the event has any, storing before each a copy
    // of the reader at its start, so every listener reads the whole data; with none the stored
    // reader stays as it was.
    void raiseSlotPotChanged(const protocol::InPacket& reader) { raisePot(slotPotChanged, slotPotPacket, reader); }
    void raiseBetPickPotChanged(const protocol::InPacket& reader) { raisePot(betPickPotChanged, betPickPotPacket, reader); }
    void raiseCaoThapPotChanged(const protocol::InPacket& reader) { raisePot(caoThapPotChanged, caoThapPotPacket, reader); }
    void raiseEggBreakPotChanged(const protocol::InPacket& reader) { raisePot(eggBreakPotChanged, eggBreakPotPacket, reader); }
    void raiseSparePotChanged(const protocol::InPacket& reader) { raisePot(sparePotChanged, sparePotPacket, reader); }
    void raiseLuckyWheelPotChanged(const protocol::InPacket& reader) { raisePot(luckyWheelPotChanged, luckyWheelPotPacket, reader); }
    void raiseMiniPokerPotChanged(const protocol::InPacket& reader) { raisePot(miniPokerPotChanged, miniPokerPotPacket, reader); }
    void raiseZombieSlotPotChanged(const protocol::InPacket& reader) { raisePot(zombieSlotPotChanged, zombieSlotPotPacket, reader); }
    void raiseSlot3x3PotChanged(const protocol::InPacket& reader) { raisePot(slot3x3PotChanged, slot3x3PotPacket, reader); }
    void raiseOneLineSlotPotChanged(const protocol::InPacket& reader) { raisePot(oneLineSlotPotChanged, oneLineSlotPotPacket, reader); }
    void raiseSlotNotice(const QString& gameCode, std::int32_t value) { slotNotice.raise(gameCode, value); }

    // A pot event, its stored reader and its raise by name, for a game whose catalog row names
    // the event it listens to.
    engine::Event<>& potChanged(PotKey which);
    std::optional<protocol::InPacket>& potPacket(PotKey which);
    void raisePotChanged(PotKey which, const protocol::InPacket& reader);

private:
    static void raisePot(engine::Event<>& event, std::optional<protocol::InPacket>& field, const protocol::InPacket& reader);
};

} // namespace services
