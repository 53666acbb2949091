#pragma once

#include "publisher_sdk/debugger/custom_debugger.h"

// The game's own page of the debugger: levels, balances and the clock's switch.
class PL_GameDebugger : public Kestrix::Pellory::Debugger::CustomDebugger {
public:
    bool ReSetupScreenOnShown() const override { return true; }
    std::string GetTitle() const override { return "Game Debugger"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(Kestrix::Pellory::Debugger::Screen& screen) override;
};
