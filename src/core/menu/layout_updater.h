#pragma once

#include "engine/ui/ui_rect.h"

// Lays a panel out again at the end of the frame in which it was shown, when its content is final.
class LayoutUpdater : public Component {
public:
    void RefreshLayout() { Get<UiRect>()->RebuildLayout(); }

private:
    void OnEnabled() override { Start(RefreshAtEndOfFrame()); }

    Routine RefreshAtEndOfFrame() {
        co_await EndOfFrame();
        RefreshLayout();
    }
};
