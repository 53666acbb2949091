#pragma once

#include <memory>

struct Configuration;
class NativePlugins;
class PublisherSdk;
class PurchaseService;

// The outside world of this launch. Unless something else is installed, these are the on-device stand-ins with no
// remote records, answering without a screen.
namespace Services {

void Install(Configuration settings, std::unique_ptr<PublisherSdk> sdk, std::unique_ptr<PurchaseService> store);

const Configuration& Settings();
PublisherSdk& Sdk();  // the game goes through Pellory
PurchaseService& Store();
NativePlugins& Plugins();  // the native plug-in classes of the platform

}  // namespace Services
