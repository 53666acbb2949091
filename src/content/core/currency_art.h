/*
 * Declares the lookup from an item type to its icon.
 */
#pragma once

#include "core/economy/item_type.h"
#include "engine/render/sprite.h"

Sprite CurrencyIcon(ItemType type);
