/*
 * Names three tiers, whose numeric values 0 to 2 index UIManager's tierColors.
 */
#pragma once

enum class Tier { COMMON, RARE, EPIC };
