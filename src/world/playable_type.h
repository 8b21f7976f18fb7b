#pragma once

namespace vandrel {

/// A story cut-scene.
enum class PlayableType {
  Other = 0,
  Robo = 1,
  Gun = 2,
  BossDog = 3,
  Bread = 4,
  AKIRA = 5,
  TimeTravel = 6,
  BossDeerStand = 8,
  BossDeerEnd = 9,
  SpaceEnd = 11,
};

}  // namespace vandrel
