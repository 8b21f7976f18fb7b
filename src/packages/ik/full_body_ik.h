#pragma once

#include <array>

#include "packages/ik/pose_corrector.h"

namespace vandrel {

/// Puts a biped's hands on targets. For what the arms cannot reach the spine leans and the hips follow, while the feet
/// stay where they are.
class FullBodyIK : public PoseCorrector {
 public:
  struct Hand {
    /// The two bones above it are the arm.
    Ref<Object> bone;
    Ref<Object> target;
    /// In the axes of this component's object.
    Vec3 offset;
  };

  Ref<Object> hips;
  /// The bone that leans.
  Ref<Object> spine;
  std::array<Hand, 2> hands;
  std::array<Ref<Object>, 2> feet;
  float weight = 1;
  float furthestLean = 40;
  float furthestHipShift = 0.25f;

 private:
  void CorrectPose() override;
  Vec3 GoalOf(const Hand& hand) const;
  /// How far, and which way, the shoulders are from bringing the targets within reach.
  Vec3 Shortfall() const;
  void ShiftHips(Vec3 shift);
};

}  // namespace vandrel
