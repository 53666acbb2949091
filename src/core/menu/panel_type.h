#pragma once

// The pages of the menu.
enum class PanelType { SHOP, PLANEUPGRADE, FIGHT, SKILLTREE, INVENTORY };
