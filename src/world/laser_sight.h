#pragma once

#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// The aiming laser of an enemy's gun, along its object's forward axis.
class LaserSight : public UpdateFromEx {
 public:
  /// Children of its object: the muzzle, and the mark at the end of the beam.
  Ref<Object> startTransform;
  Ref<Object> hitPointSphere;
  float maxDistance = 0;
  /// In its object's space.
  Ref<LineRenderer> lineRenderer;
  LayerMask IgnoreLayer;
  RayHit Hit;
  /// From when the beam touches the player until it next meets nothing at all.
  bool IsHit = false;

  void UpdateMe() override;
};

}  // namespace vandrel
