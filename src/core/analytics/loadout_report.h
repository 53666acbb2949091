#pragma once

class Json;

// Adds the player's modules, ability, ultimate and drone to a level's report, each as a JSON text.
void AddEquipment(Json& context);
