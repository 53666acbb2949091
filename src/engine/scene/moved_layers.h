#pragma once

#include "engine/scene/layer.h"

// The layers on which an object has moved since physics last read the poses there. Scene objects set the bits and
// physics clears them, so that a query costs nothing extra while its layers stand still.
inline LayerMask movedLayers;
