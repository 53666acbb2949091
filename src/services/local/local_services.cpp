/*
 * Builds the SDK, the store and the ad plug-in around the same screens and hands them to Services,
 * with confirmed purchases wired from the store to the SDK.
 */
#include "services/local/local_services.h"

#include "services/local/local_ad_plugin.h"
#include "services/local/local_store.h"
#include "services/native_plugins.h"
#include "services/services.h"

LocalPublisherSdk& InstallLocalServices(Configuration settings, std::shared_ptr<StandInScreens> screens,
                                        std::shared_ptr<AnalyticsSink> analytics,
                                        std::shared_ptr<AdNetwork> adNetwork) {
    auto sdk =
        std::make_unique<LocalPublisherSdk>(settings.remote, screens, std::move(analytics), std::move(adNetwork));
    // Taken before the pointer is moved. The move passes on ownership but leaves the object in
    // place, so the store's callback and the caller can keep using it.
    LocalPublisherSdk& installed = *sdk;
    auto store = std::make_unique<LocalStore>(
        screens, [&installed](const StoreProduct& product) { installed.RecordPurchase(product); });
    Services::Install(std::move(settings), std::move(sdk), std::move(store));
    Services::Plugins().Register(LocalAdPlugin::kClassName, std::make_shared<LocalAdPlugin>(screens));
    return installed;
}
