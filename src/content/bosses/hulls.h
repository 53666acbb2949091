#pragma once

#include "content/bosses/boss_builder.h"

namespace Hulls {

BossHull Bat();
BossHull Crab();
BossHull Jelly();
BossHull Skull();
BossHull Wasp();

}  // namespace Hulls
