#pragma once

#include "services/ad_network.h"

// The Zph ad network as the publisher's SDK drives it: started in standalone mode, with its events routed back.
class ZphAdNetwork : public AdNetwork {
public:
    std::string Name() const override { return "Zph"; }
    void Start(bool consent, Listener listener) override;
    void Load(AdFormat format) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format) override;
};
