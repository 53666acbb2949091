#pragma once

#include <deque>
#include <string>

#include "core/singleton.h"

struct ModalRequest {
    Action Open;
    std::string Name;
    int Priority = 0;  // higher opens first
};

// Lets one full-attention window be open at a time; the others wait their turn.
class ModalManager : public Singleton<ModalManager> {
public:
    void RequestModal(ModalRequest req);
    void Release();  // the open window has closed
    bool IsBusy() const { return isBusy; }

private:
    std::deque<ModalRequest> queue;
    bool isBusy = false;
};
