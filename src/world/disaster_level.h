#pragma once

namespace vandrel {

/// How badly the city is doing, from calm upwards; also the row in the spawn tables.
enum class DisasterLevel {
  E = 0,
  D = 1,
  C = 2,
  B = 3,
  A = 4,
  S = 5,
};

}  // namespace vandrel
