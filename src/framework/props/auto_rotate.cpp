#include "framework/props/auto_rotate.h"

#include "engine/core/random.h"
#include "packages/tween/tweens.h"

namespace vandrel {
namespace {

/// A random start is as if it had already turned for up to this many seconds.
constexpr int kLongestHeadStart = 100;

}  // namespace

void AutoRotate::OnStart() {
  if (isRandomStart) object.Rotate(Euler(RotationSpeed * Random().Int(0, kLongestHeadStart)), RotationSpace);
}

void AutoRotate::UpdateMe() {
  const float seconds = ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
  object.Rotate(Euler(RotationSpeed * seconds), isSpaceWorld ? Space::World : RotationSpace);
}

void AutoRotate::DoStop(float seconds) { Tweens::Field(*this, RotationSpeed, kZero, seconds); }

}  // namespace vandrel
