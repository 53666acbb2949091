#pragma once

#include "core/economy/transaction_placement.h"

class Feature;

// Takes the cards and the gems of the feature's next level, raises it, and reports the gems under its name.
void BuyNextLevel(Feature& feature, TransactionPlacement placement);
