/*
 * Steers a missile in three steps a frame: turn toward the target, add the wobble, then move along
 * the heading that results. Without a target it only wobbles and flies.
 */
#include "combat/projectiles/shark_missile.h"

#include "engine/core/random.h"
#include "player/v_hitbox.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

constexpr float kNoAngle = 1e-15f;

}  // namespace

void SharkMissile::OnStart() {
  if (const auto player = VandrelManager::Instance(); player && player->VHitboxScript) {
    target = player->VHitboxScript->object;
  }
  random = static_cast<float>(Random().Int(0, 100));
}

void SharkMissile::UpdateMe() {
  // The wobble is not scaled by frame time, so a paused game would otherwise keep shaking the
  // missile.
  if (Time::Scale() == 0) return;
  const float a = PerlinNoise(noiseSpeed * Time::Now(), random);
  const float b = PerlinNoise(random, noiseSpeed * Time::Now());

  if (target) {
    const Vec3 toTarget = target->Position() - object.Position();
    const Vec3 forward = object.Forward();
    // One already facing its target has nothing to turn through, and must not divide by that.
    if (Length(toTarget) * Length(forward) >= kNoAngle) {
      const float angle = Angle(toTarget, forward);
      if (angle > 0) {
        // The share of the remaining angle to turn: 180 degrees a second over 0.02 s is 3.6, so 36
        // degrees left gives 0.1.
        const float t = Clamp01(rotSpeed * Time::Delta() / angle);
        object.SetRotation(Slerp(object.Rotation(), LookRotation(toTarget), t));
      }
    }
  }
  object.Rotate(Euler((a - 0.5f) * noise.x, (b - 0.5f) * noise.y, 0), Space::Self);
  if (IsActive) object.Translate(kForward * speed * Time::Delta(), Space::Self);
}

}  // namespace vandrel
