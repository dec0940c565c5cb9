#include "core/ui/loading_handover.h"

#include "core/ui/ui_log.h"
#include "engine/engine.h"

namespace ui {

void AssetBundleScene::start()
{
    // A desktop screen does not dim while the client runs; there is nothing to switch off.
    if (!engine()->scenes().load(QStringLiteral("Loading")))
        qCWarning(lcUi) << "no scene \"Loading\" to hand over to";
}

} // namespace ui
