#pragma once

struct Configuration;
class PublisherSdk;
class PurchaseService;

// The outside world of this launch. Until something is installed these are on-device stand-ins with no remote records,
// which answer without showing a screen.
namespace Services {

// All three must exist for as long as the engine does.
void Install(const Configuration& settings, PublisherSdk& sdk, PurchaseService& store);

const Configuration& Settings();
PublisherSdk& Sdk();  // the game goes through Pellory
PurchaseService& Store();

}  // namespace Services
