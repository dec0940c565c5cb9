#include "payment/settings/payment_windows.h"

#include "engine/node.h"
#include "entry/openers/shell_windows.h"
#include "entry/shell.h"
#include "payment/settings/setting_control.h"
#include "payment/settings/setting_layout.h"

namespace payment {

namespace {

void buildSettingPanel(engine::Node& layer, entry::LoadingControl& shell)
{
    SettingLayout layout = buildSettingLayout(layer);
    layout.panel->addComponent<SettingControl>(shell, layout);
    shell.loadingGojList.set(SettingControl::kSlot, layout.panel);
}

} // namespace

void registerShellWindows()
{
    entry::ShellWindows::add(QStringLiteral("payment.settings"), entry::ShellWindows::Layer::Panels, &buildSettingPanel);
}

} // namespace payment
