/*
 * Builds paused tween sequences that a timeline then moves by seeking.
 */
#include "world/ending/time_controls.h"

#include "packages/tween/tweens.h"

namespace vandrel {

void BaseTimeControl::InitSequence() {
  // Rewound before the kill, which would otherwise leave the object part-way.
  m_Sequence.Seek(0);
  m_Sequence.Kill();
  m_Sequence = Tweens::Sequence(*this).Pause();
}

void SampleTimeControl::SetupAction() {
  InitSequence();
  const TweenTarget& target = *tweenTarget;
  m_Sequence.Append(Tweens::LocalMove(object, target.ToMovePosision, target.ToMoveDuration).SetEase(target.EasingType));
}

}  // namespace vandrel
