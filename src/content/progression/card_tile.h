#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/template.h"

inline constexpr Vec2 kCardTileSize{260, 350};

// A tile with a CardInformationFrame.
Template CardTile();
