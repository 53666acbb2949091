#pragma once

struct MainScene;
class DroneManager;

// The drone button of the fight page, the drone list, and the pop-ups of owned and of new drones. It needs the
// demonstrations.
void BuildDroneMenu(MainScene& scene, DroneManager& drones);
