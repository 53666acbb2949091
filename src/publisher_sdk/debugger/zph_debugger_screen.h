#pragma once

#include "publisher_sdk/debugger/custom_debugger.h"

// The ad network's page of the debugger: whether it runs, its test-ads and debug-mode switches, and a copy of its
// state.
class ZphDebuggerScreen : public Kestrix::Pellory::Debugger::CustomDebugger {
public:
    bool ReSetupScreenOnShown() const override { return true; }
    std::string GetTitle() const override { return "ZPH Debugger"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(Kestrix::Pellory::Debugger::Screen& screen) override;

private:
    bool isTestAdsEnabled = false;
    bool isDebugModeEnabled = false;
};

// The context signals' page: whether the wrapper runs, its settings and its latest signals. The licence key is only
// ever said to be there or not.
class ZphContextSDKDebuggerScreen : public Kestrix::Pellory::Debugger::CustomDebugger {
public:
    bool ReSetupScreenOnShown() const override { return true; }
    std::string GetTitle() const override { return "ContextSDK Debugger"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(Kestrix::Pellory::Debugger::Screen& screen) override;
};
