/*
 * Flies a missile that homes in on the player with a wobble, and deals its damage on touch. Each
 * update steers first and then, if the missile is active, ages and moves it. The animator hook at
 * the end puts an object back where it was when the state began.
 */
#include "combat/bosses/sheep_missile.h"

#include "combat/damage_manager.h"
#include "combat/effects/effect_manager.h"
#include "combat/enemies/enemy_agent_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"

namespace vandrel {

void SheepMissile::OnWake() {
  constexpr int kNoiseRows = 100;
  target = PlayerTarget();
  // Picks the row of noise to read, so missiles launched together can wobble differently.
  random = static_cast<float>(Random().Int(0, kNoiseRows));
}

void SheepMissile::Steer() {
  const Vec3 to = target->Position() - object.Position();
  if (const float angle = Angle(object.Forward(), to); angle > 0) {
    // Dividing by the angle gives a steady rate of turn. With rotSpeed 45, a frame of 0.02 and an
    // angle of 90, the fraction is 0.01, a turn of 0.9. The test above keeps the divisor from
    // being zero.
    object.SetRotation(Slerp(object.Rotation(), LookRotation(to), rotSpeed * Time::Delta() / angle));
  }
  const float time = noiseSpeed * Time::Now();
  const Vec2 wobble = noise * (Vec2(PerlinNoise(time, random), PerlinNoise(random, time)) - 0.5f);
  object.Rotate(Euler(wobble.x, wobble.y, 0));
}

void SheepMissile::UpdateMe() {
  Steer();
  // An inactive missile keeps aiming, but neither moves nor uses up its life.
  if (!IsActive) return;
  if (lifeTime != kEndless && (lifeTime -= Time::Delta()) < 0) return Destroy();
  object.Translate(kForward * speed * Time::Delta());
}

void SheepMissile::Destroy() {
  EffectManager::EffectPlay(effect, object.Position());
  object.Destroy();
}

void SheepMissileHitCollider::OnTriggerEnter(Collider& other) {
  // Removes the object directly, so the effect played by the missile's own Destroy does not appear
  // on a hit.
  if (DamageManager::DamageFromEnemy(other, eAttack, object.Position())) sheepMissile->object.Destroy();
}

void SheepMissileState::OnStateEnter(Animator& animator) const {
  // Kept on the animated object, since this hook's methods are const and store nothing in the hook
  // itself.
  animator.object.GetOrAdd<Memory>().startPosition = animator.object.Position();
}

void SheepMissileState::OnStateExit(Animator& animator) const {
  if (const auto memory = animator.object.Get<Memory>()) animator.object.SetPosition(memory->startPosition);
}

}  // namespace vandrel
