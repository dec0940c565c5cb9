/*
 * Turns down set-up, purchases and restores, answering before the call returns.
 */
#include "platform/desktop_store.h"

#include "platform/platform_log.h"

#include <QDebug>

namespace platform {

void DesktopStore::initialize(const QStringList&, StoreListener* listener)
{
    if (listener)
        listener->onStoreSetupFailed(StoreSetupFailure::Unavailable);
}

bool DesktopStore::purchase(const QString& id)
{
    qCInfo(lcPlatform).noquote() << "store: no in-app store on the desktop; not buying" << id;
    // False means that no purchase was started, so no report to a listener follows.
    return false;
}

void DesktopStore::restoreTransactions(std::function<void(bool)> done)
{
    if (done)
        done(false);
}

} // namespace platform
