/*
 * Settles which controller the scene carries: an override held in memory wins, then the stored
 * preference, then Classic when the stored name is unknown. The two name functions are inverses,
 * so a choice written by storeController is read back unchanged by chosenController.
 */
#include "games/cards/tlmn/tlmn_choice.h"

#include "engine/preferences.h"

namespace games::cards::tlmn {

namespace {
std::optional<TlmnController> s_override;
} // namespace

// The match is exact, case included: "boardmanager" gives nothing.
std::optional<TlmnController> controllerNamed(const QString& name)
{
    if (name == u"TLMNControler")
        return TlmnController::Classic;
    if (name == u"BoardManager")
        return TlmnController::Board;
    return std::nullopt;
}

QString controllerName(TlmnController controller)
{
    return controller == TlmnController::Board ? QStringLiteral("BoardManager") : QStringLiteral("TLMNControler");
}

TlmnController chosenController()
{
    if (s_override)
        return *s_override;
    const QString stored = engine::Preferences::getString(QString::fromLatin1(kControllerPreference));
    return controllerNamed(stored).value_or(TlmnController::Classic);
}

void storeController(TlmnController controller)
{
    engine::Preferences::setString(QString::fromLatin1(kControllerPreference), controllerName(controller));
}

void overrideController(std::optional<TlmnController> controller)
{
    s_override = controller;
}

} // namespace games::cards::tlmn
