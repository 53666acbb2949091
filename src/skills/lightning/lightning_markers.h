#pragma once

#include "skills/plane_effect.h"

// Upgrades of the lightning family. They only mark the plane; BulletChainEffect looks for them.
class BurstOfLight : public PlaneEffect {};     // one more bolt
class GodOfLights : public PlaneEffect {};      // three more bolts
class LightningStrike : public PlaneEffect {};  // stronger bolts
class LightsOpen : public PlaneEffect {};       // one more bolt, and a little stronger
