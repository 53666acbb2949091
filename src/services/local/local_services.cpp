#include "services/local/local_services.h"

#include "services/local/local_store.h"
#include "services/services.h"

LocalPublisherSdk& InstallLocalServices(Configuration settings, std::shared_ptr<StandInScreens> screens,
                                        std::shared_ptr<AnalyticsSink> analytics) {
    auto sdk = std::make_unique<LocalPublisherSdk>(settings.remote, screens, std::move(analytics));
    LocalPublisherSdk& installed = *sdk;
    Services::Install(std::move(settings), std::move(sdk), std::make_unique<LocalStore>(screens));
    return installed;
}
