#pragma once

struct MainScene;

// The balls, the campaign's levels, and the spawner that runs them with its bars.
void BuildCampaign(MainScene& scene);
