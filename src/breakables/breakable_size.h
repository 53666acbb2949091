/*
 * Maps each size step to a radius, an object pool tag and a sorting layer.
 */
#pragma once

#include <string>

#include "engine/render/renderer.h"

enum class BreakableSizeType { SMALL, MEDIUM, BIG, VERYBIG };

float RadiusOf(BreakableSizeType size);
std::string PoolTagOf(BreakableSizeType size);  // "Breakable_SMALL"
SortingLayer SortingLayerOf(BreakableSizeType size);
