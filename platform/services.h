#pragma once

#include "platform/address_opener.h"
#include "platform/credential_store.h"
#include "platform/data_folder.h"
#include "platform/device_info.h"
#include "platform/push_service.h"
#include "platform/random_source.h"
#include "platform/social_login.h"
#include "platform/store_service.h"

#include <memory>

namespace platform {

// Where the rest of the program finds the current implementation of each platform layer.
// Each layer is the desktop one until replaced; replacing hands ownership to the registry,
// and a null pointer (or restoreDefaults) brings the desktop one back. A replaced layer is
// destroyed at once, so callers fetch the layer when they use it and keep no reference.
// Main thread only.
class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    AddressOpener& addressOpener();
    DeviceInfo& deviceInfo();
    DataFolder& dataFolder();
    RandomSource& random();
    CredentialStore& credentials();
    PushService& push();
    StoreService& store();
    SocialLogin& socialLogin();

    void setAddressOpener(std::unique_ptr<AddressOpener> opener);
    void setDeviceInfo(std::unique_ptr<DeviceInfo> info);
    void setDataFolder(std::unique_ptr<DataFolder> folder);
    void setRandom(std::unique_ptr<RandomSource> random);
    void setCredentials(std::unique_ptr<CredentialStore> store);
    void setPush(std::unique_ptr<PushService> push);
    void setStore(std::unique_ptr<StoreService> store);
    void setSocialLogin(std::unique_ptr<SocialLogin> login);

    void restoreDefaults();

private:
    std::unique_ptr<AddressOpener> m_addressOpener;
    std::unique_ptr<DeviceInfo> m_deviceInfo;
    std::unique_ptr<DataFolder> m_dataFolder;
    std::unique_ptr<RandomSource> m_random;
    std::unique_ptr<CredentialStore> m_credentials;
    std::unique_ptr<PushService> m_push;
    std::unique_ptr<StoreService> m_store;
    std::unique_ptr<SocialLogin> m_socialLogin;
};

// The program's one registry.
Services& services();

} // namespace platform
