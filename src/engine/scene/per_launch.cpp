/*
 * Stacks clean-up functions and runs them at shutdown.
 */
#include "engine/scene/per_launch.h"

namespace {
std::vector<void (*)()>& CleanUps() {
    static std::vector<void (*)()> cleanUps;
    return cleanUps;
}
}  // namespace

void detail::OnShutdown(void (*cleanUp)()) {
    CleanUps().push_back(cleanUp);
}

void detail::RunShutdown() {
    while (!CleanUps().empty()) {
        // Popped before the call, since a clean-up may register another.
        auto cleanUp = CleanUps().back();
        CleanUps().pop_back();
        cleanUp();
    }
}
