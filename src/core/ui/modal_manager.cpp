/*
 * Queues windows by priority and opens the next one when none is open.
 */
#include "core/ui/modal_manager.h"

#include <algorithm>

void ModalManager::RequestModal(ModalRequest req) {
    // Equal priorities keep their order of arrival: a new 3 in 5, 3, 1 goes just before the 1.
    auto firstLower =
        std::ranges::find_if(queue, [&](const ModalRequest& waiting) { return waiting.Priority < req.Priority; });
    queue.insert(firstLower, std::move(req));
    if (!isBusy) Release();
}

void ModalManager::Release() {
    isBusy = false;
    while (!isBusy && !queue.empty()) {
        ModalRequest next = std::move(queue.front());
        queue.pop_front();
        // Set before Open, so that a request made inside it only queues.
        isBusy = true;
        try {
            if (next.Open) next.Open();
        } catch (...) {
            Faults::ReportCurrent(typeid(ModalManager));
            // A window that threw gives up its turn, and the loop tries the next.
            isBusy = false;
        }
    }
}
