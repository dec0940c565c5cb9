#include "payment/settings/setting_control.h"

#include "core/net/game_socket.h"
#include "core/net/server_connection.h"
#include "core/services/app_state.h"
#include "core/services/sound_manager.h"
#include "core/services/sound_switches.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "entry/chat/chat_box.h"
#include "entry/openers/settings_entry.h"
#include "entry/shell.h"
#include "payment/common/payment_log.h"

#include <QDebug>

namespace payment {

namespace {

const QString kInviteKey = QStringLiteral("invite");
constexpr int kFloatingShortcut = entry::shellslot::kFloatingShortcut;
constexpr int kEventsButton = entry::shellslot::kEventsButton;

bool isSet(const char* key)
{
    return engine::Preferences::getInt(QString::fromLatin1(key), 0) == 1;
}

} // namespace

void SettingControl::awake()
{
    bind(m_layout.sound, &SettingControl::soundMuted, &SettingControl::changeSound);
    bind(m_layout.backgroundMusic, &SettingControl::backgroundMuted, &SettingControl::changeB_gSound);
    bind(m_layout.effects, &SettingControl::effectsFlag, &SettingControl::changeFx);
    // The invitation flag lives on the shell.
    engine::Weak<SettingControl> self(this);
    m_layout.invite->addOnValueChanged([self](bool on) {
        if (self && on != self->m_shell.bandInvitation)
            self->changeInvite();
    });
    m_layout.feedback->addOnClick([self] {
        if (self)
            self->DoAction(kFeedbackAction);
    });
    m_layout.logout->addOnClick([self] {
        if (self)
            self->logout();
    });
    m_layout.close->addOnClick([self] {
        if (self)
            self->Close();
    });
}

void SettingControl::bind(engine::Toggle* toggle, bool (SettingControl::*flag)() const, void (SettingControl::*flip)())
{
    engine::Weak<SettingControl> self(this);
    // A click flips the switch; the flag follows it, however it was set before.
    toggle->addOnValueChanged([self, flag, flip](bool on) {
        if (self && on != ((*self).*flag)())
            ((*self).*flip)();
    });
}

void SettingControl::onEnable()
{
    m_soundMuted = isSet(services::SoundSwitches::kMuteKey);
    m_backgroundMuted = isSet(services::SoundSwitches::kMuteBackgroundKey);
    m_shell.bandInvitation = engine::Preferences::getInt(kInviteKey, 0) == 1;
    showSwitches();
    engine::tween::kill(m_layout.body);
    m_layout.body->setPosition(520, 0);
    engine::tween::move(m_layout.body, QPointF(0, 0), kSlideSeconds);
}

void SettingControl::showSwitches()
{
    m_layout.sound->setIsOn(m_soundMuted, false);
    m_layout.backgroundMusic->setIsOn(m_backgroundMuted, false);
    m_layout.invite->setIsOn(m_shell.bandInvitation, false);
    m_layout.effects->setIsOn(m_effectsFlag, false);
}

void SettingControl::changeSound()
{
    m_soundMuted = !m_soundMuted;
    services::SoundManager::instance().setIsEnableMusic(!m_soundMuted);
    showSwitches();
}

void SettingControl::changeB_gSound()
{
    m_backgroundMuted = !m_backgroundMuted;
    if (entry::SettingsEntry* settings = entry::SettingsEntry::instance())
        settings->ChangeSound(1, m_backgroundMuted);
    services::SoundManager::instance().setIsEnableBGM(!m_backgroundMuted);
    showSwitches();
}

void SettingControl::changeFx()
{
    m_effectsFlag = !m_effectsFlag;
    showSwitches();
}

void SettingControl::changeInvite()
{
    m_shell.bandInvitation = !m_shell.bandInvitation;
    // Kept at once: the lobby reads it after the next login even if the panel is never closed.
    engine::Preferences::setInt(kInviteKey, m_shell.bandInvitation ? 1 : 0);
    showSwitches();
}

void SettingControl::Close()
{
    engine::Preferences::setInt(QString::fromLatin1(services::SoundSwitches::kMuteKey), m_soundMuted ? 1 : 0);
    engine::Preferences::setInt(QString::fromLatin1(services::SoundSwitches::kMuteBackgroundKey),
                                m_backgroundMuted ? 1 : 0);
    engine::Preferences::setInt(kInviteKey, m_shell.bandInvitation ? 1 : 0);
    engine::Preferences::save();
    services::SoundManager::instance().PlayUISound(QStringLiteral("sl7_click"));
    node()->setActive(false);
}

void SettingControl::DoAction(int action)
{
    if (action != kFeedbackAction)
        return;
    // The feedback box is the chat box's private-message panel, with the operator as partner.
    if (entry::ChatBox* chat = entry::ChatBox::instance())
        chat->showPmPanel(QStringLiteral("admin"), QStringLiteral("PHẢN HỒI, GÓP Ý"));
    else
        qCWarning(lcPayment) << "settings: no chat box for the feedback";
}

void SettingControl::logout()
{
    engine::Engine* e = engine();
    if (!e)
        return;
    engine::tween::kill(m_layout.body);
    e->routines().stopAll(this);
    for (int slot : {kEventsButton, kFloatingShortcut})
        if (m_shell.loadingGojList.has(slot))
            m_shell.loadingGojList[slot]->setActive(false);
    services::AppState::instance().resetAppState();
    net::ServerConnection::setConnected(false);
    // Closed on purpose, so the closed notification that follows stays quiet.
    if (net::ServerConnection* connection = net::ServerConnection::Current())
        connection->GetSocket().Close();
    if (!e->scenes().load(QStringLiteral("Main")))
        qCWarning(lcPayment) << "settings: no scene Main to log out to";
    m_shell.node()->destroy();
}

} // namespace payment
