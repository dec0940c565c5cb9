#pragma once

#include <QString>

namespace net {

// Addresses and numbers the operator decides, kept in the preference store under the keys
// below. The built-in defaults are placeholders that reach nobody: a real deployment writes
// its own values (the reserved ".invalid" host, the short number "0000").
class OperatorSettings {
public:
    OperatorSettings() = delete;

    static constexpr const char* kGameDataAddressKey = "net.gameDataAddress";
    static constexpr const char* kVerifyShortNumberKey = "net.verifyShortNumber";
    static constexpr const char* kVerifyKeywordKey = "net.verifyKeyword";

    static constexpr const char* kDefaultGameDataAddress = "https://gamedata.invalid/gamedata/";
    static constexpr const char* kDefaultVerifyShortNumber = "0000";
    static constexpr const char* kDefaultVerifyKeyword = "VERIFY";

    // Where the version files and content bundles are fetched from, by appending their file
    // names; the value ends in "/gamedata/". The address for this run, when one was given,
    // comes before the stored one.
    static QString gameDataAddress();
    static void setGameDataAddress(const QString& address);
    // For this run only (the command line), never stored; empty forgets it. Refused, with the
    // reason, unless it is an http or https address whose path ends in "/" and plain http goes
    // to this machine only. Main thread only.
    static QString whyRefusedGameData(const QString& address);
    static bool useGameDataAddressForRun(const QString& address, QString* why = nullptr);

    // The text-message number and keyword of the phone verification offer.
    static QString verifyShortNumber();
    static void setVerifyShortNumber(const QString& number);
    static QString verifyKeyword();
    static void setVerifyKeyword(const QString& keyword);
};

} // namespace net

namespace Utils {
// The game-data address (see net::OperatorSettings::gameDataAddress).
QString GameDataAddress();
} // namespace Utils
