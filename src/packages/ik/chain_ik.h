#pragma once

#include "packages/ik/pose_corrector.h"

namespace vandrel {

/// Curls a chain of bones so that its tip reaches a target, by cyclic coordinate descent.
class ChainIK : public PoseCorrector {
 public:
  /// From the root to the tip, each below the one before.
  Refs<Object> bones;
  Ref<Object> target;
  float weight = 1;
  int iterations = 10;

 private:
  void CorrectPose() override;
};

}  // namespace vandrel
