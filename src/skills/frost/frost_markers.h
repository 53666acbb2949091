#pragma once

#include "skills/plane_effect.h"

// Upgrades of the frost family. They only mark the plane; BrekableFrozenEffect looks for them.
class FrostBite : public PlaneEffect {};     // freezing may hurt
class AbsoluteZero : public PlaneEffect {};  // frozen balls are brittle
class Shatter : public PlaneEffect {};       // a frozen ball may burst when it dies
