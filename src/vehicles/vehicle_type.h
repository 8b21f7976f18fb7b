#pragma once

namespace vandrel {

/// A kind of thing that the player rides.
enum class VehicleType {
  Car = 0,
  Dragon = 1,
  Cow = 2,
  Other = 3,
  Raccoon = 4,
  Zebra = 5,
  Horse = 6,
  Train = 7,
  Robo = 8,
  Ship = 9,
};

}  // namespace vandrel
