/*
 * Declares the loaders of the loadout's four catalogues; each call builds a new list with new
 * features.
 */
#pragma once

#include <memory>
#include <vector>

class AbilitySO;
class DroneSO;
class PlaneModule;
class UltimateSO;

// Read from data/loadout.json.
std::vector<std::shared_ptr<PlaneModule>> LoadModules();
std::vector<std::shared_ptr<AbilitySO>> LoadAbilities();
std::vector<std::shared_ptr<UltimateSO>> LoadUltimates();
std::vector<std::shared_ptr<DroneSO>> LoadDrones();
