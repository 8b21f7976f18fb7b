#pragma once

#include "engine/physics/physics.h"
#include "player/human/third_person_ability.h"

namespace vandrel {

/// The base of the abilities that use a ledge: it finds one by casting, and puts the body against it.
class ThirdPersonAbstractClimbing : public ThirdPersonAbility {
 public:
  LayerMask m_ClimbableMask;
  /// Never ledges. Taken from the ladder ability on its object.
  LayerMask m_LadderMask = LayerMask::Of(20);
  float m_CastCapsuleRadius = 0.3f;
  /// How many rays look for the top.
  int m_Iterations = 10;
  /// The heights above the feet between which a top is found.
  float m_VerticalLinecastStartPoint = 2;
  float m_VerticalLinecastEndPoint = 1.5f;
  /// Looks lower while falling.
  bool m_UpdateCastByVerticalSpeed = false;
  float m_MaxDistanceToFindLedge = 1;
  /// Where the feet go: below the top, and out from the face.
  float m_VerticalDeltaFromLedge = 1;
  float m_ForwardDeltaFromLedge = 0.3f;
  float m_PositioningSmoothnessTime = 0.1f;

  LayerMask ClimbingMask() const { return m_ClimbableMask; }
  float HorizontalDeltaFromLedge() const { return m_ForwardDeltaFromLedge; }
  Ref<Object> CurrentLedgeTransform() const { return m_CurrentLedgeTransform; }

  /// Leaves the lowest ledge ahead in `frontHit` and `topHit`. One that it is not yet on must be wide enough to hold.
  bool HasFoundLedge(bool m_IsAlreadyClimbing);
  /// Whether the body could stand on the ledge that was found.
  bool FreeAboveLedge() const;
  Vec3 CalculatePositionOnLedge() const;
  Quat CalculateRotation() const { return GetRotationFromDirection(frontHit.normal, 180); }
  void SetCharacterPositionOnLedge();

  void OnEnterAbility() override;
  void OnExitAbility() override;

 protected:
  void OnWake() override;
  /// Eases the body onto the ledge, and then lets it move again.
  virtual Routine UpdateCharacterPos();
  /// Null for an empty hit.
  static Ref<Object> ObjectOf(const RayHit& hit) { return hit.collider ? hit.collider->BodyObject() : Ref<Object>(); }
  /// To the right of someone who faces that wall.
  static Vec3 AlongLedge(const RayHit& wall) { return Normalized(Cross(kUp, -wall.normal)); }
  /// What a row of rays finds on the way down through the search heights, from the body out to `reach` toward `point`.
  std::vector<RayHit> TopsToward(Vec3 point, float reach) const;
  /// The ends of the capsule that spans the search heights.
  std::pair<Vec3, Vec3> SearchCapsule() const;

  RayHit frontHit;
  RayHit topHit;
  Ref<Object> m_CurrentLedgeTransform;

 private:
  struct Ledge {
    RayHit front;
    RayHit top;
  };

  /// Moves the hit to the middle of the climbable surface around it; false when there is too little of that.
  bool CentreOnLedge(RayHit& hit) const;
  std::optional<RayHit> CastLedgeFromTop(const RayHit& front) const;
  /// Adds the hit and the top above it, if it is on a wall that has one.
  void AddHitsToList(const RayHit& hit, std::vector<Ledge>& ledges) const;
};

/// Climbs by one clip, which carries the body onto the ledge with its collider off.
class LowLedgeAbility : public ThirdPersonAbstractClimbing {
 public:
  void OnEnterAbility() override;

 protected:
  explicit LowLedgeAbility(std::string state);
  bool FindsFreeLedge() { return HasFoundLedge(true) && FreeAboveLedge(); }
};

/// Onto something knee-high, in stride.
class StepUpAbility : public LowLedgeAbility {
 public:
  StepUpAbility();
  bool TryEnterAbility() override { return m_Engine->isGrounded && FindsFreeLedge(); }
};

/// Onto something waist-high: by itself from the air, and on a press from the ground.
class LowerClimbAbility : public LowLedgeAbility {
 public:
  LowerClimbAbility();

  std::string m_InputName = "Jump";

  bool TryEnterAbility() override {
    return FindsFreeLedge() && (!m_Engine->isGrounded || Controls().GetButtonDown(m_InputName));
  }
};

}  // namespace vandrel
