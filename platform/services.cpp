/*
 * Holds one instance of each platform service behind its interface. A getter builds the desktop
 * version if its slot is empty and returns a reference; a setter installs another implementation;
 * restoreDefaults empties the slots, so later getters build anew. The registry owns what is
 * installed. Replacing or resetting a service destroys the old object, so references obtained
 * earlier must not be used afterwards.
 */
#include "platform/services.h"

#include "platform/desktop_address_opener.h"
#include "platform/desktop_data_folder.h"
#include "platform/desktop_device_info.h"
#include "platform/desktop_push_service.h"
#include "platform/desktop_social_login.h"
#include "platform/desktop_store.h"
#include "platform/keychain_credential_store.h"
#include "platform/system_random.h"

namespace platform {

// Desktop layers are made when first asked for, so that the application's names and
// paths are settled by then.
Services::Services() = default;
Services::~Services() = default;

AddressOpener& Services::addressOpener()
{
    if (!m_addressOpener)
        m_addressOpener = std::make_unique<DesktopAddressOpener>();
    return *m_addressOpener;
}

DeviceInfo& Services::deviceInfo()
{
    // The function captures this and goes through dataFolder, so calling it may itself create the
    // desktop folder.
    if (!m_deviceInfo)
        // The kept id follows whichever data folder is current when it is first read.
        m_deviceInfo = std::make_unique<DesktopDeviceInfo>([this] { return dataFolder().path(); });
    return *m_deviceInfo;
}

DataFolder& Services::dataFolder()
{
    if (!m_dataFolder)
        m_dataFolder = std::make_unique<DesktopDataFolder>();
    return *m_dataFolder;
}

RandomSource& Services::random()
{
    if (!m_random)
        m_random = std::make_unique<SystemRandom>();
    return *m_random;
}

CredentialStore& Services::credentials()
{
    if (!m_credentials)
        m_credentials = std::make_unique<KeychainCredentialStore>();
    return *m_credentials;
}

PushService& Services::push()
{
    if (!m_push)
        m_push = std::make_unique<DesktopPushService>();
    return *m_push;
}

StoreService& Services::store()
{
    if (!m_store)
        m_store = std::make_unique<DesktopStore>();
    return *m_store;
}

SocialLogin& Services::socialLogin()
{
    if (!m_socialLogin)
        m_socialLogin = std::make_unique<DesktopSocialLogin>();
    return *m_socialLogin;
}

void Services::setAddressOpener(std::unique_ptr<AddressOpener> opener)
{
    // A null opener just empties the slot, and the next addressOpener call builds the desktop one;
    // the other setters work alike.
    m_addressOpener = std::move(opener);
}

void Services::setDeviceInfo(std::unique_ptr<DeviceInfo> info)
{
    m_deviceInfo = std::move(info);
}

void Services::setDataFolder(std::unique_ptr<DataFolder> folder)
{
    // An existing device info is not rebuilt here, but its path function finds the new folder when
    // next called.
    m_dataFolder = std::move(folder);
}

void Services::setRandom(std::unique_ptr<RandomSource> random)
{
    m_random = std::move(random);
}

void Services::setCredentials(std::unique_ptr<CredentialStore> store)
{
    m_credentials = std::move(store);
}

void Services::setPush(std::unique_ptr<PushService> push)
{
    m_push = std::move(push);
}

void Services::setStore(std::unique_ptr<StoreService> store)
{
    m_store = std::move(store);
}

void Services::setSocialLogin(std::unique_ptr<SocialLogin> login)
{
    m_socialLogin = std::move(login);
}

void Services::restoreDefaults()
{
    m_addressOpener.reset();
    m_deviceInfo.reset();
    m_dataFolder.reset();
    m_random.reset();
    m_credentials.reset();
    m_push.reset();
    m_store.reset();
    m_socialLogin.reset();
}

Services& services()
{
    // Built on the first call and destroyed at normal program exit, together with the services it
    // still holds.
    static Services registry;
    return registry;
}

} // namespace platform
