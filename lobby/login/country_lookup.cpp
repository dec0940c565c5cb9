#include "lobby/login/country_lookup.h"

#include "core/net/http_fetch.h"
#include "core/net/server_connection.h"
#include "engine/engine.h"
#include "entry/shell.h"
#include "lobby/lobby_control.h"
#include "lobby/lobby_log.h"
#include "lobby/login/login_frames.h"
#include "lobby/login/login_settings.h"

#include <QDebug>
#include <memory>

namespace lobby {

std::optional<QString> CountryLookup::acceptCountryCode(const QByteArray& body)
{
    const QByteArray code = body.trimmed();
    if (code.size() != 2)
        return std::nullopt;
    for (const char c : code)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return std::nullopt;
    return QString::fromLatin1(code);
}

void CountryLookup::getCountryCodeURL(std::function<void(const QString& code)> done, bool evenOnFailure)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection)
        return;
    connection->request(
        frames::ipLookupUrl(),
        [this, done, evenOnFailure](protocol::InPacket& reply) {
            const QString address = reply.ReadString();
            qCDebug(lcLobby).noquote() << QStringLiteral("ilu: ") + address;
            if (m_lobby.isActiveAndEnabled())
                m_lobby.engine()->routines().start(&m_lobby, lookupRoutine(QUrl(address), done, evenOnFailure));
        },
        {.owner = &m_lobby});
}

engine::Routine CountryLookup::fetchCode(QUrl address, std::optional<QString>* code)
{
    auto fetch = std::make_unique<net::HttpFetch>(address, kMaxBodyBytes);
    co_await engine::WaitUntil{[&fetch] { return fetch->finished(); }};
    if (!fetch->succeeded()) {
        qCWarning(lcLobby) << "country lookup:" << address.toDisplayString() << fetch->errorText();
        co_return;
    }
    m_lobby.countryLookupText = QString::fromLatin1(fetch->body());
    qCDebug(lcLobby).noquote() << QStringLiteral("countryCode:  ") + m_lobby.countryLookupText;
    *code = acceptCountryCode(fetch->body());
    if (!*code)
        qCWarning(lcLobby) << "country lookup: not a country code from" << address.toDisplayString();
}

engine::Routine CountryLookup::lookupRoutine(QUrl address, std::function<void(const QString& code)> done,
                                             bool evenOnFailure)
{
    std::optional<QString> code;
    co_await fetchCode(address, &code);
    if (!code)
        co_await fetchCode(QUrl(LoginSettings::countryFallbackAddress()), &code);
    if (!code) {
        if (evenOnFailure && done)
            done(m_lobby.countryCode);
        co_return;
    }
    m_lobby.countryCode = *code;
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->countryCode = *code;
    if (done)
        done(*code);
}

} // namespace lobby
