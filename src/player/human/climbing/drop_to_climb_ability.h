#pragma once

#include "engine/physics/physics.h"
#include "player/human/third_person_ability.h"

namespace vandrel {

/// Lowers the body over the edge that it has walked up to, so that it can catch that edge as a ledge.
class DropToClimbAbility : public ThirdPersonAbility {
 public:
  DropToClimbAbility();

  LayerMask m_DroppableLayer;
  /// The ray that finds the edge's face comes back from this far ahead, this far below the feet.
  float m_DistanceToCast = 0.3f;
  float m_MaxHeightBellow = 0.1f;
  /// How far back from the edge the drop starts.
  float m_OffseFromLedge = 0.2f;
  /// The drop goes through whatever is in its way, so it needs this much air under the edge.
  float leastDepth = 1.8f;
  /// Otherwise `inputKeyToDrop` must be held.
  bool m_AutomaticDrop = true;
  std::string inputKeyToDrop = "Fire3";

  LayerMask DroppableLayer() const { return m_DroppableLayer; }
  bool AutomaticDrop() const { return m_AutomaticDrop; }

  std::optional<RayHit> CastBellow() const;
  bool TryEnterAbility() override;
  void OnEnterAbility() override;
  void OnExitAbility() override;

 private:
  Routine SetPos();

  Vec3 m_PositionFromLedge;
  Quat m_RotationOnLedge;
};

}  // namespace vandrel
