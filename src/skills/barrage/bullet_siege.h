#pragma once

#include "skills/plane_effect.h"

// Marks a plane whose bullets lose half their damage at each bounce.
class BulletSiege : public PlaneEffect {};
