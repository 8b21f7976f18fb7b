#pragma once

#include "engine/animation/pose_edit.h"
#include "engine/core/phase.h"

namespace vandrel {

/// Changes the pose after the animators have run, in every frame while it is enabled.
class PoseCorrector : public Component {
 public:
  void OnEnable() override { AtPhase(Phase::Posing).Add(*this, &PoseCorrector::CorrectPose); }
  void OnDisable() override { AtPhase(Phase::Posing).Remove(*this); }

 protected:
  virtual void CorrectPose() = 0;
};

}  // namespace vandrel
