/*
 * Queues modals whose callbacks append a letter to one string, then releases them one by one to
 * read off the order: higher priority first, and equals in the order of request.
 */
#include "core/ui/modal_manager.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

TEST(ModalManager, OpensOneAtATimeByPriorityAndPassesOverFailures) {
    Engine engine;
    ModalManager& modals = *ModalManager::Instance();
    std::string opened;
    auto request = [&](char name, int priority) { modals.RequestModal({[&, name] { opened += name; }, "", priority}); };
    ModalRequest broken{[] { throw std::runtime_error("broken"); }, "", 9};

    modals.RequestModal(broken);
    EXPECT_FALSE(modals.IsBusy());

    request('X', 0);
    request('A', 0);
    request('B', 5);
    request('C', 5);
    // Priority 9 puts it ahead of B, so releasing X must get past its exception and still open B.
    modals.RequestModal(broken);
    for (const char* soFar : {"X", "XB", "XBC", "XBCA"}) {
        EXPECT_EQ(opened, soFar);
        EXPECT_TRUE(modals.IsBusy());
        modals.Release();
    }
    EXPECT_FALSE(modals.IsBusy());
}
