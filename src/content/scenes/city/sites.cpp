/*
 * Gathers the city's places into flat lists, working out the roof sites from the skyline's tower
 * plans, so those follow the towers when they change.
 */
#include "content/scenes/city/sites.h"

#include "content/scenes/city/skyline.h"

namespace vandrel::Sites {

std::vector<Site> Rooftops() {
  std::vector<Site> roofs;
  for (const TowerPlan& tower : kSkyline) {
    // Kerb height plus the storeys: 10 floors give kKerb + 10 * kFloorHeight.
    roofs.push_back({City::OnGround(tower.place, City::kKerb + tower.floors * City::kFloorHeight), 0, 1.5f});
  }
  return roofs;
}

std::vector<Site> All() {
  std::vector<Site> sites = Rooftops();
  // Nothing is picked up by itself: a site new to the header must be named here, or its array
  // below.
  sites.insert(sites.end(), {kPlayerStart, kPistol,      kKatana,        kHorse,       kEnemyEditorZone,  kRosterPlate,
                             kBreadZone,   kRhino,       kPasture,       kOthelloZone, kAnimalPuzzleZone, kRaccoon,
                             kZebra,       kDragonRoost, kRobot,         kPushedWheel, kPlantYard,        kPortal,
                             kArenaFloor,  kArenaGate,   kArenaWestGate, kRunwayStart, kMotorbike,        kShip,
                             kBigFish,     kDolphins,    kTornado});
  // Spans let one loop take arrays of different lengths.
  for (std::span<const Site> group : std::initializer_list<std::span<const Site>>{
           kClimbingYards, kRobotSwitches, kHamsterWheels, kPortalSwitches, kPlanes, kSkinZones, kKeyZones,
           kSecretBoxes, kSeaWeapons, kEnemySpawns, kNooks}) {
    sites.insert(sites.end(), group.begin(), group.end());
  }
  return sites;
}

}  // namespace vandrel::Sites
