#pragma once

namespace vandrel {

/// A place in the city with an action of its own.
enum class ZoneType {
  Other = 0,
  Othello = 1,
  EnemyEditor = 2,
  BossDog = 3,
  Bread = 4,
  TimeTravel = 5,
  AnimalPuzzle = 6,
  BossDeer = 7,
  DLC_Skin_Tiger = 8,
  DLC_Skin_Bear = 9,
  DLC_Skin_You = 10,
  DLC_Skin_Giraffe = 11,
  DLC_Induction = 12,
  ShowingFlight = 13,
  ShowingBoots = 14,
  ShowingLA = 15,
  ShowingFish = 16,
};

}  // namespace vandrel
