#pragma once

#include "progression/customization/unlockable_item_data.h"

// Everything that a plane can wear: the colour packs, then the patterns, then the trails. An item's ID is also the
// name of its icon, as in "color_solar".
UnlockableItems CustomizationItems();
