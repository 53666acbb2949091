#pragma once

#include <string>

#include "engine/time/date_time.h"

// The fixed English countdown of the reward chain and the token shop: "2d 5h", "5h 12m" or "4m 10s".
std::string CountdownText(TimeSpan remaining);
