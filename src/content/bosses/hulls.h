/*
 * Returns boss hulls by value; a recipe hands one to Look with its own colours, so several bosses
 * can share a hull.
 */
#pragma once

#include "content/bosses/boss_builder.h"

namespace Hulls {

BossHull Bat();
BossHull Crab();
BossHull Jelly();
BossHull Skull();
BossHull Wasp();
BossHull Gunship();
BossHull Owl();
BossHull Mantis();
BossHull Spider();
BossHull Dome();
BossHull Ray();
BossHull Phantom();
BossHull Fortress();
BossHull Squid();
BossHull Prism();
BossHull Hive();
BossHull Reactor();

}  // namespace Hulls
