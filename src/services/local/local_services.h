#pragma once

#include "services/configuration.h"
#include "services/local/local_publisher_sdk.h"

// Makes the on-device stand-ins the services of the running engine, which owns them from then on: the SDK, the store
// and the ad network's plug-in. Without an ad network, the SDK loads no advertisements.
LocalPublisherSdk& InstallLocalServices(Configuration settings, std::shared_ptr<StandInScreens> screens,
                                        std::shared_ptr<AnalyticsSink> analytics,
                                        std::shared_ptr<AdNetwork> adNetwork = nullptr);
