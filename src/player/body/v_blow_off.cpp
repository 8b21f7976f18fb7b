/*
 * Turns a hit into a throw, at most one per `invincibleTime`. A standing deer is made limp first,
 * and the force follows at the end of the frame.
 */
#include "player/body/v_blow_off.h"

#include "combat/damage_manager.h"
#include "combat/effects/effect_manager.h"
#include "engine/physics/collider.h"
#include "framework/data/data_asset_manager.h"
#include "player/head_controller.h"
#include "player/vandrel_manager.h"
#include "vehicles/car_path.h"

namespace vandrel {

void VBlowOff::BlowOff(Vec3 hitPos) {
  // The first hit passes, as the last time starts at minus infinity.
  if (Time::Now() - lastBlowOffTime < invincibleTime) return;
  lastBlowOffTime = Time::Now();
  if (VandrelManager::StateEquals(VSTATE::Normal))
    VandrelManager::Instance()->HeadControllerScript->ActivateRagDoll(false);
  // The state is read again because the call above may have changed it.
  if (VandrelManager::StateEquals(VSTATE::Ragdoll) || VandrelManager::StateEquals(VSTATE::Dead)) Run(Throw(hitPos));
}

Routine VBlowOff::Throw(Vec3 hitPos) {
  co_await EndOfFrame();
  const Vec3 away = Normalized(object.Position() - hitPos);
  // The upward part is fixed at 1, so a hit from above still lifts: (0.6, -0.8, 0) becomes (0.6,
  // 1, 0).
  DamageManager::BlowOff({away.x, 1, away.z}, DataAssetManager::Constant().FORCE_LARGE);
}

void VBlowOff::OnTriggerEnter(Collider& other) {
  const auto traffic = other.object.Get<CarPath>();
  if (!traffic || !traffic->IsRunning) return;
  const Vec3 contact = other.ClosestPoint(object.Position());
  BlowOff(contact);
  EffectManager::EffectPlay(EffectType::BlowOff_Car, contact);
}

}  // namespace vandrel
