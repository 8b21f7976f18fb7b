#pragma once

namespace vandrel {

/// A kind of equipment. Saves may hold these numbers, so they never change.
enum class VEquipType {
  Other = 0,
  DLC_Chainsaw = 1,
  DesertEagle = 2,
  AK47 = 3,
  MiniGun = 4,
  Remington = 5,
  Rpg = 6,
  RocketPods = 7,
  Grenade = 8,
  RabbitGun = 9,
  SubMachineGun = 10,
  Revolver = 11,
  Boots = 12,
  P01 = 13,
  GLA01 = 14,
  GAT01 = 15,
  SG01 = 16,
  FT01 = 17,
  DMR01 = 18,
  SMG02 = 19,
  LMG01 = 20,
  LA = 21,
  FlightUnit = 22,
  EG01 = 23,
  Juke = 24,
  NoDamage = 25,
  MaxPower = 26,
  DLC_KoalaBeam = 27,
  DLC_KoalaBeam_Holo = 28,
  DLC_GoldenGun = 29,
  DLC_GatlingGun = 30,
  DLC_Sushi = 31,
  Key = 32,
  ChinaHead = 33,
  ChinaHip = 34,
  Fish = 35,
};

}  // namespace vandrel
