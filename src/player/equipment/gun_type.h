#pragma once

namespace vandrel {

/// How a gun fires: its projectile, and its row in the gun-effect table.
enum class GunType {
  Other = 0,
  DesertEagle = 1,
  AK47 = 2,
  RabbitGun = 3,
  FishWater = 4,
  Grenade = 5,
  SubMachineGun = 6,
  RoboGun = 7,
  Revolver = 8,
  P01 = 9,
  GLA01 = 10,
  GAT01 = 11,
  SG01 = 12,
  FT01 = 13,
  DMR01 = 14,
  SMG02 = 15,
  LMG01 = 16,
  Rocketpods = 17,
  LA = 18,
  EG01 = 19,
  Shot1 = 20,
  Shot2 = 21,
  DLC_GoldenGun = 22,
  DLC_GatlingGun = 23,
  DLC_Sushi = 24,
};

}  // namespace vandrel
