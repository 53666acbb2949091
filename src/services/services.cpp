/*
 * Keeps one set of settings, SDK, store and plug-ins per launch and hands out references into it.
 * The getters go through Current(), which installs the local services on first use if no SDK is
 * there yet.
 */
#include "services/services.h"

#include "engine/scene/per_launch.h"
#include "services/local/local_services.h"
#include "services/native_plugins.h"
#include "services/purchase_service.h"

namespace {

struct Installed {
    Configuration settings;
    std::unique_ptr<PublisherSdk> sdk;
    std::unique_ptr<PurchaseService> store;
    NativePlugins plugins;
};

Installed& Current() {
    Installed& installed = PerLaunch<Installed>();
    if (!installed.sdk) InstallLocalServices({}, std::make_shared<ScriptedScreens>(), nullptr);
    return installed;
}

}  // namespace

void Services::Install(Configuration settings, std::unique_ptr<PublisherSdk> sdk,
                       std::unique_ptr<PurchaseService> store) {
    // Replaces the whole record, plug-ins included, so plug-in classes have to be registered after
    // this call.
    PerLaunch<Installed>() = {std::move(settings), std::move(sdk), std::move(store), {}};
}

const Configuration& Services::Settings() {
    return Current().settings;
}

PublisherSdk& Services::Sdk() {
    return *Current().sdk;
}

PurchaseService& Services::Store() {
    return *Current().store;
}

NativePlugins& Services::Plugins() {
    return Current().plugins;
}
