#pragma once

// Places in the city that the scenery keeps free, for whatever is to stand there.

#include "content/scenes/city/layout.h"

namespace vandrel {

struct Site {
  /// On the ground.
  Vec3 position;
  /// The way a thing there should face.
  float yaw = 0;
  /// Nothing solid stands within this.
  float radius = 2;

  Quat Rotation() const { return AngleAxis(yaw, kUp); }
};

namespace Sites {

constexpr Site At(float x, float z, float yaw = 0, float radius = 2) { return {{x, City::kKerb, z}, yaw, radius}; }
constexpr Site OnRoad(float x, float z, float yaw) { return {{x, 0, z}, yaw, 4}; }
/// On the sea bed.
constexpr Site AtSea(float x, float z, float yaw, float radius) { return {{x, City::kSeaBed, z}, yaw, radius}; }

// The plaza.
inline constexpr Site kPlayerStart = At(0, -12, 0, 4);
inline constexpr Site kPistol = At(-3.5f, -4, 0, 1), kKatana = At(3.5f, -4, 0, 1);
inline constexpr Site kHorse = At(11, -4, 240);
inline constexpr Site kSegway = At(-7, -13, 20);
inline constexpr Site kEnemyEditorZone = At(-14, -3, 90, 3);
/// The future's second terminal of the enemy-count editor, south of the booth.
inline constexpr Site kRosterPlate = At(-15, -9, 90, 1.5f);

// Downtown.
/// The foot of a ladder against a shop's back wall, which it faces. Each reaches a roof `kLadderHeight` up.
inline constexpr Site kLadders[] = {{{54.625f, City::kKerb, 10.5f}, 0, 0}, {{-5.375f, City::kKerb, -49.5f}, 0, 0}};
inline constexpr float kLadderHeight = 2 * City::kFloorHeight;
/// In the yards behind those shops.
inline constexpr Site kClimbingYards[] = {At(56, 0, 0, 6), At(-4, -60, 0, 6)};
/// The middle of each tower's roof.
std::vector<Site> Rooftops();

// The suburb.
inline constexpr Site kBreadZone = At(-46, -41.5f, 0, 2.5f);
inline constexpr Site kRhino = At(-58, -131, 0, 7);

// The farm and the park.
inline constexpr Site kPasture = At(-120, 112, 0, 9);
inline constexpr Site kOthelloZone = At(-90, 105, 180, 4);
inline constexpr Site kAnimalPuzzleZone = At(-105, -14, 90, 4);
inline constexpr Site kRaccoon = At(-134, -12, 90), kZebra = At(-108, 50, 120, 3);
inline constexpr Site kDragonRoost = At(-126, 67, 150, 7);
inline constexpr Site kRobot = At(-120, -4, 90, 6);
inline constexpr Site kRobotSwitches[] = {At(-132, 6, 0, 3), At(-108, 6, 0, 3)};

// The power plant.
inline constexpr Site kHamsterWheels[] = {At(107, -132, 270, 6), At(107, -116, 270, 6)};
inline constexpr Site kPushedWheel = At(109, -96, 0, 8);
inline constexpr Site kPlantYard = At(110, -76, 270, 7);
inline constexpr Site kPortal = At(128, -47, 270, 5);
inline constexpr Site kPortalSwitches[] = {At(107, -45, 0, 3), At(107, -58, 0, 3)};

// The arena, which is open to the south and the west.
inline constexpr Site kArenaFloor = At(90, 90, 180, 34);
inline constexpr Site kArenaGate = At(90, 46, 180, 4), kArenaWestGate = At(46, 90, 270, 4);

// The airstrip.
inline constexpr Site kPlanes[] = {At(0, 177, 0, 9), At(28, 177, 0, 9)};
inline constexpr Site kRunwayStart = At(-120, 202, 90, 9);
inline constexpr Site kMotorbike = At(55, 168, 180, 4);

// The harbour and the sea.
inline constexpr Site kSkinZones[] = {At(-20, -172, 0, 3), At(-9, -172, 0, 3), At(2, -172, 0, 3), At(13, -172, 0, 3)};
inline constexpr Site kKeyZones[] = {At(47, -170, 0, 3), At(58, -170, 0, 3), At(69, -170, 0, 3), At(80, -170, 0, 3)};
inline constexpr Site kSecretBoxes[] = {At(30, -222), At(150, -218), At(-150, -170)};
inline constexpr Site kShip = AtSea(88, -222, 90, 30);
inline constexpr Site kBigFish = AtSea(-70, -240, 90, 15);
inline constexpr Site kDolphins = AtSea(-15, -232, 0, 12);
inline constexpr Site kTornado = AtSea(10, -290, 0, 25);
/// On the quay's edge, facing the sea: the minigun, which calls the dolphins, and the chainsaw, which calls the
/// tornado.
inline constexpr Site kSeaWeapons[] = {At(-14, -184, 180, 1), At(8, -184, 180, 1)};

// All over town.
inline constexpr Site kEnemySpawns[] = {OnRoad(-30, 60, 180), OnRoad(30, 60, 180), OnRoad(60, 30, 270),
                                        OnRoad(60, -30, 270), OnRoad(30, -60, 0),  OnRoad(-30, -60, 0),
                                        OnRoad(-60, -30, 90), OnRoad(-60, 30, 90)};
/// Corners to leave a pickup or a chest in.
inline constexpr Site kNooks[] = {At(-60, 0),    At(-60, 60),   At(0, 120),     At(120, 0),    At(60, -60),
                                  At(-113, -60), At(-67, -60),  At(-127, -120), At(-76, -134), At(-104, 74),
                                  At(-68, 126),  At(0, -120),   At(60, -120),   At(135, 135),  At(45, 135),
                                  At(-100, 170), At(-80, -170), At(136, -86)};

/// Every site above.
std::vector<Site> All();

}  // namespace Sites
}  // namespace vandrel
