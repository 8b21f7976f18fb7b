#pragma once

#include "engine/physics/physics.h"

namespace vandrel {

/// A walker's instant shot: a ray along its object's forward.
class HitScanner : public Component {
 public:
  float range = 100;
  LayerMask mask = LayerMask::All();
  std::optional<RayHit> lastHit;

  void Scan() { lastHit = Physics::Raycast(object.Position(), object.Forward(), range, mask, Triggers::Ignore); }
};

}  // namespace vandrel
