#pragma once

#include "engine/animation/humanoid_ik.h"
#include "engine/physics/physics.h"

namespace vandrel {

class Animator;

/// Corrects the climbing pose: hands onto the ledge, feet onto the wall, and hips toward it while hanging.
class ClimbIK : public Component {
 public:
  bool m_RunHandIK = true;
  bool m_RunFootIK = true;
  bool m_RunBodyIK = true;
  float m_DistanceToCast = 1;
  /// Where a wrist goes: back from the face, up from the top, and in toward the body's middle.
  float m_HandHorOffset = 0.05f;
  float m_HandVertOffset = -0.11f;
  float m_HandCenterOffset = 0.1f;
  float m_HandCapsuleRadius = 0.01f;
  float m_HandCapsuleHeight = 0.75f;
  /// The height of the hands that the clips are made for.
  float m_HandDistanceFromFeet = 1.5f;
  /// How much of the way the hands take hold in a sixtieth of a second.
  float m_HandIKSmooth = 0.01f;
  LayerMask m_FeetLayers = LayerMask::Of(0, 14, 16, 17, 18, 19, 20);
  float m_RightFootWallOfsset = 0.2f;
  float m_LeftFootWallOfsset = 0.2f;
  float m_BodyAdjusmentOnHang = 0.3f;

  bool OnHang() const { return onHang; }
  void SetOnHang(bool value) { onHang = value; }
  /// Finds the holds. They serve every frame until the next physics step.
  void RunIK(const RayHit& topHit, LayerMask climbingMask);

 private:
  /// One side of the body. Its holds are in the body's space, which between steps is drawn a little behind.
  struct Side {
    Limb hand;
    Limb foot;
    /// Along the body's x, toward its middle.
    float inward;
    std::optional<Vec3> grip;
    Quat gripRotation;
    /// How far in the grip had to be looked for.
    float handDelta = 0;
    std::optional<Vec3> foothold;
  };

  void OnWake() override;
  void OnAnimatorIK(int layer) override;
  /// That bone's place, moved back into the plane of the body.
  Vec3 Reference(Limb limb) const;
  void CastHand(Side& side, float ledgeHeight);
  void CastFoot(Side& side, float wallOffset);
  void SetIK(const Side& side);
  void SetFootIKPos(const Side& side);

  Ref<Animator> m_Animator;
  Side right{Limb::RightHand, Limb::RightFoot, -1};
  Side left{Limb::LeftHand, Limb::LeftFoot, 1};
  LayerMask m_HandLayers;
  int64_t foundInStep = -1;
  float handWeight = 0;
  float bodyOffset = 0;
  bool onHang = false;
};

}  // namespace vandrel
