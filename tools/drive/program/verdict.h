#pragma once

#include "drive/driver.h"
#include "engine/storage/json.h"

// How the whole-game commands end.

// Quits the game, since a fault may come as it goes down, then prints each different fault once and returns how many
// there were in all.
int ReportFaults(Driver& game);
// Prints the totals as one line of JSON, and returns the exit code.
int Conclude(const Json& totals, bool passed);
