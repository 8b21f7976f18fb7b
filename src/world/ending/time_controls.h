#pragma once

#include "packages/timeline/timeline.h"
#include "packages/tween/tween.h"

namespace vandrel {

/// Lets a timeline's control track scrub a tween sequence.
class BaseTimeControl : public Component, public TimeControl {
 public:
  /// Does nothing until `SetupAction` has built a sequence.
  void SetTime(double time) override { m_Sequence.Seek(static_cast<float>(time)); }
  /// Builds the sequence; a recipe calls it once the settings are in place.
  virtual void SetupAction() {}

 protected:
  /// Undoes and drops the old sequence, and starts an empty one.
  void InitSequence();

  Tween m_Sequence;
};

/// The settings of a move.
class TweenTarget : public Component {
 public:
  Vec3 ToMovePosision;
  float ToMoveDuration = 1;
  Ease EasingType = Ease::Linear;
};

/// Moves its own object, locally, as its `TweenTarget` says.
class SampleTimeControl : public BaseTimeControl {
 public:
  Ref<TweenTarget> tweenTarget;

  void SetupAction() override;
};

}  // namespace vandrel
