/*
 * Shows the shell's version-check dialog and opens the store from its update button. The four
 * public calls differ only in what they pass to show: whether the dialog can be closed, and an
 * address or null for the update button. The address is checked when the button is clicked, not
 * when the dialog appears.
 */
#include "lobby/checks/version_dialogs.h"

#include "core/services/shell_dialogs.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "entry/shell.h"
#include "lobby/lobby_log.h"
#include "platform/services.h"

#include <QDebug>

namespace lobby::VersionDialogs {

namespace {

// Slots of the shell's version-check dialog: update and close buttons per layout.
constexpr int kUpdateLandscape = 40;
constexpr int kUpdateOther = 41;
constexpr int kCloseLandscape = 44;
constexpr int kCloseOther = 45;

// A refused address and one that nothing could open end alike for the player, with the same error
// text; only the log tells them apart.
void openStore(const QString& address)
{
    const QUrl url(address);
    if (!isStoreAddress(url)) {
        qCWarning(lcLobby) << "version check: refused store address" << address;
        Utils::ShowError(QString::fromUtf8(kStoreUnavailable));
        return;
    }
    if (!platform::services().addressOpener().open(url)) {
        qCWarning(lcLobby) << "version check: nothing opened the store address" << address;
        Utils::ShowError(QString::fromUtf8(kStoreUnavailable));
    }
}

// `address` empty: no update button.
void show(const QString& text, bool closable, const QString* address)
{
    entry::LoadingControl* shell = entry::LoadingControl::instance();
    if (!shell)
        return;
    const bool landscape = shell->isLandscapeLeft();
    // The two layouts have their own buttons, so the slots below must be picked by the same
    // orientation value as the dialog.
    if (landscape)
        shell->showCheckVer(text);
    else
        shell->showCheckVer2(text);
    if (engine::Node* close = shell->loadingGojList[landscape ? kCloseLandscape : kCloseOther])
        close->setActive(closable);
    engine::Node* update = shell->loadingGojList[landscape ? kUpdateLandscape : kUpdateOther];
    if (!update)
        return;
    // Only a null pointer hides the button. An empty address still shows it, and the click then
    // ends in the refusal in openStore, as an empty QUrl is not valid.
    update->setActive(address != nullptr);
    if (engine::Button* button = update->getComponent<engine::Button>()) {
        // One action, for the address of this showing only.
        button->clearOnClick();
        // The string is copied because the pointer refers to the caller's argument, which may be
        // gone when the player clicks.
        if (address)
            button->addOnClick([target = *address] { openStore(target); });
    }
}

} // namespace

// An https address needs a host as well, while the two store schemes pass on the scheme alone.
// Plain http is refused.
bool isStoreAddress(const QUrl& address)
{
    if (!address.isValid())
        return false;
    const QString scheme = address.scheme().toLower();
    if (scheme == u"https")
        return !address.host().isEmpty();
    return scheme == u"market" || scheme == u"itms-apps";
}

void showMaintain(const QString& text)
{
    show(text, true, nullptr);
}

void showRequiredMaintain(const QString& text)
{
    show(text, false, nullptr);
}

void showUpdate(const QString& text, const QString& address)
{
    show(text, true, &address);
}

void showRequiredUpdate(const QString& text, const QString& address)
{
    show(text, false, &address);
}

} // namespace lobby::VersionDialogs
