#pragma once

#include <memory>

#include "engine/scene/component.h"

class NetworkTime;
class PlaneUpgradeData;
class RemoteConfigLoader;
class Slider;

// Readies the save for this launch, and loads the main scene once the SDK, its configuration and the clock are ready.
class SplashSceneController : public Component {
public:
    Ref<Slider> slider;
    Ref<RemoteConfigLoader> remoteConfigLoader;
    Ref<NetworkTime> networkTime;  // optional
    std::shared_ptr<PlaneUpgradeData> damageUpgradeData;

private:
    void OnCreated() override;
    void OnStarted() override;

    void OnPelloryInitialized();
    Routine FillWhileWaiting();
    Routine FinishLoading();
    void MigrateUpgradeCount();

    bool networkTimeInitiliazed = false;
};
