/*
 * Listens for the SDK's init event, drops the subscription when it arrives, and raises a flag that
 * the splash scene polls before it finishes loading.
 */
#pragma once

#include "engine/scene/component.h"
#include "publisher_sdk/pellory.h"

// Tells when the remote configuration can be read.
class RemoteConfigLoader : public Component {
public:
    bool IsInitialized() const { return initialized; }

private:
    void OnCreated() override {
        Pellory::SubscribeOnInitFinishedEvent(this, [this](const PelloryInitCallbackResult&) {
            Pellory::UnSubscribeOnInitFinishedEvent(this);
            initialized = true;
        });
    }

    bool initialized = false;
};
