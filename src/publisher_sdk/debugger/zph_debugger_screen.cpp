/*
 * Fills two debugger pages, one for the ad network and one for the context signals. Most rows are
 * fixed texts worked out while SetupScreen runs, so they show the state of that moment until the
 * page is set up again. The switches and copy buttons act when pressed.
 */
#include "publisher_sdk/debugger/zph_debugger_screen.h"

#include "publisher_sdk/sdk_utilities.h"
#include "publisher_sdk/zph/zph_context_sdk.h"
#include "publisher_sdk/zph/zph_preferences.h"
#include "publisher_sdk/zph/zph_sdk.h"

namespace {

using Kestrix::Pellory::Debugger::Screen;

std::string YesNo(bool value) {
    return value ? "Yes" : "No";
}

}  // namespace

void ZphDebuggerScreen::SetupScreen(Screen& screen) {
    // Read before the toggles are made: they start from these values and, having no `refreshFunc`,
    // do not look at the preferences again.
    isTestAdsEnabled = ZphPreferences::IsTestAdsEnabled();
    isDebugModeEnabled = ZphPreferences::IsDebugModeEnabled();

    screen.Label("Status");
    screen.Label("ZPH Initialized", YesNo(ZphSdk::IsSdkInitialized()));

    screen.Label("Debug Settings");
    // A press must reach both the stored preference and the SDK; the member only mirrors the
    // choice.
    screen.Toggle("Enable Test Ads", isTestAdsEnabled, [this](bool value) {
        isTestAdsEnabled = value;
        ZphPreferences::SetTestAdsEnabled(value);
        ZphSdk::SetTestAdsEnabled(value);
    });
    screen.Toggle("Enable Debug Mode", isDebugModeEnabled, [this](bool value) {
        isDebugModeEnabled = value;
        ZphPreferences::SetDebugModeEnabled(value);
        ZphSdk::SetDebugModeEnabled(value);
    });
    screen.Button("Copy SDK Info", [] {
        // Without a snapshot the clipboard keeps what it held.
        if (const auto snapshot = ZphSdk::LogSdkStateSnapshot()) SdkUtilities::CopyToClipboard(*snapshot);
    });
}

void ZphContextSDKDebuggerScreen::SetupScreen(Screen& screen) {
    screen.Label("Status");
    screen.Label("Initialized", YesNo(ZphContextSDK::IsSdkInitialized()));
    // Tells of the key that the SDK itself reports; the later row with the same label tells of the
    // loaded configuration's key.
    screen.Label("License Key", YesNo(!ZphContextSDK::SDKLicenseKey().empty()));

    screen.Label("Orvane Settings");
    const ZphContextSDKConfiguration loaded = ZphContextSDK::LoadedContextSDKConfiguration();
    screen.Label("Enabled", YesNo(loaded.enabled));
    screen.Label("Delay", fmt::format("{} ms", loaded.delay));
    screen.Label("License Key", YesNo(!loaded.licenseKey.empty()));

    screen.Label("Infos");
    screen.Label("SDK Version", ZphContextSDK::SDKVersion());
    screen.Label("Golden Signals", ZphContextSDK::LatestSignals().Dump());
    // Fetches the signals anew at the press, so the copy can be newer than the row above.
    screen.Button("Copy Golden Signals", [] { SdkUtilities::CopyToClipboard(ZphContextSDK::LatestSignals().Dump(2)); });
}
