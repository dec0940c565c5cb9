#pragma once

#include "engine/routine.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace lobby {

class LobbyControl;

// The player's country: the server names a lookup address ("IP_LOOKUP.URL"), the lobby
// fetches the code there, and once more at the fallback address when that fails. The last
// lookup that succeeds wins; a failed one keeps the code the lobby had.
class CountryLookup {
public:
    // Country texts are two letters; anything larger is not a lookup answer.
    static constexpr qint64 kMaxBodyBytes = 64;

    explicit CountryLookup(LobbyControl& lobby) : m_lobby(lobby) {}

    // `done` (may be empty) hears the code after a successful lookup; with `evenOnFailure`
    // also after a failed one, with the code kept (a step that must not wait forever).
    void getCountryCodeURL(std::function<void(const QString& code)> done = {}, bool evenOnFailure = false);

    // The code in a lookup answer: exactly two ASCII letters once the white space around them
    // is trimmed. Anything else counts as a failed lookup.
    static std::optional<QString> acceptCountryCode(const QByteArray& body);

private:
    engine::Routine lookupRoutine(QUrl address, std::function<void(const QString& code)> done, bool evenOnFailure);
    // One GET; the accepted code, or nothing (logged) when the fetch or the answer fails.
    engine::Routine fetchCode(QUrl address, std::optional<QString>* code);

    LobbyControl& m_lobby;
};

} // namespace lobby
