#pragma once

#include "engine/physics/physics.h"
#include "player/human/third_person_ability.h"

namespace vandrel {

/// Climbs the objects on the ladder layers, whose forward axes point from the climber into them. It takes hold by
/// itself in the air, and on a press from the ground.
class ClimbLadderAbility : public ThirdPersonAbility {
 public:
  ClimbLadderAbility();

  std::string m_LadderClimbUp = "Climb.Brace Climb Up";
  std::string m_LadderJumpUp = "Climb.Hop Up";
  float m_OffsetFromLadder = 0.35f;
  float m_MaxDistanceToCast = 1;
  LayerMask m_LadderMask = LayerMask::Of(1);
  float transitionTimeToPosition = 0.05f;
  Vec3 m_MultiplierOnJump{2, 2, 2};
  std::string m_EnterLadderInput = "Jump";
  std::string m_DropLadderInput = "Fire3";

  LayerMask LadderMask() const { return m_LadderMask; }

  bool TryEnterAbility() override;
  bool TryExitAbility() override;
  void OnEnterAbility() override;
  void FixedUpdateAbility() override;
  void OnExitAbility() override;

 private:
  void OnAnimatorIK(int layer) override;
  /// Whether there is ladder before both the head and the feet. What the feet find is kept.
  bool FoundLadder();
  bool FreeAbove() const;
  Routine SetCharacterPositionOnLadder(RayHit bottomHit);
  void ManageLadder(const RayHit& hit);
  void ManageTop();
  void JumpOff(const std::string& state);

  std::optional<RayHit> hitFromBottom;
  Ref<Collider> heldLadder;
  /// It has let go, and takes no ladder until it has landed.
  bool bDropped = false;
};

}  // namespace vandrel
