#include "packages/wobble/bone_wobble.h"

#include "engine/core/phase.h"
#include "engine/core/random.h"

namespace vandrel {

void BoneWobble::OnEnable() {
  swing = Random().Range(0, 2 * kPi);
  AtPhase(Phase::BeforeSteps).Add(*this, &BoneWobble::Level);
  AtPhase(Phase::Posing).Add(*this, &BoneWobble::Tilt);
}

void BoneWobble::OnDisable() {
  AtPhase(Phase::BeforeSteps).Remove(*this);
  AtPhase(Phase::Posing).Remove(*this);
  Level();
}

void BoneWobble::Tilt() {
  // Pitch runs slower than roll, so that the motion does not look like a loop.
  constexpr float kPitchPace = 0.73f;
  swing += speed * Time::Delta();
  level = object.LocalRotation();
  object.Rotate(Euler(std::sin(swing * kPitchPace) * range, 0, std::sin(swing) * range));
  tilted = object.LocalRotation();
}

void BoneWobble::Level() {
  if (std::exchange(tilted, std::nullopt) == object.LocalRotation()) object.SetLocalRotation(level);
}

}  // namespace vandrel
