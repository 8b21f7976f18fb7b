/*
 * Copies the mount's flight and gait to the cow's animator each frame while ridden; when riding
 * ends, the cow keeps its last state.
 */
#include "world/gimmicks/cow_fly.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"

namespace vandrel {

void CowFly::OnStart() { animator_dragon = object.Get<Animator>(); }

void CowFly::OnFrame() {
  constexpr float kWalkingSpeed = 0.1f;
  if (!IsRiding) return;
  const bool flying = animator_dragon->GetBool("Flying");
  // Acts on a change only, so the jets are not started again every frame.
  if (flying != animator_cow->GetBool("isFlying")) flying ? MilkStart() : MilkFinish();
  animator_cow->SetBool("isWalking", animator_dragon->GetFloat("Speed") > kWalkingSpeed);
}

void CowFly::MilkStart() {
  // Tested before the flag is set, so a repeated call does not moo again.
  if (!animator_cow->GetBool("isFlying")) Moo();
  animator_cow->SetBool("isFlying", true);
  for (const auto& jet : particles) jet->Play();
}

void CowFly::MilkFinish() {
  animator_cow->SetBool("isFlying", false);
  for (const auto& jet : particles) jet->Stop();
}

void CowFly::Moo() { moo->Play(); }

}  // namespace vandrel
