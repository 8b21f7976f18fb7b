/*
 * Passes hits from an enemy's hit boxes on to its controller, which is searched for once among the
 * parents and then kept. Variants change the skin or face on the way, and traffic can make the
 * enemy tumble without any damage.
 */
#include "combat/enemies/enemy_hit_box.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "vehicles/car_path.h"

namespace vandrel {

Ref<EnemyController> EnemyHitBox::EnemyControllerScript() {
  if (!enemyController) enemyController = object.GetInParent<EnemyController>();
  return enemyController;
}

bool EnemyHitBox::GetDamage(float damage, float damageInterval, bool activateRagdoll) {
  if (!EnemyControllerScript()) {
    LogError("エネミーエラー　: {}", object.Name());
    return false;
  }
  // The controller divides again by its own Durability: 10 on a box with 0.5 arrives as 20.
  // CheckDamage also compares this divided number.
  return enemyController->GetDamage(damage / Durability, damageInterval, activateRagdoll);
}

bool HitMaterialChanger::GetDamage(float damage, float damageInterval, bool activateRagdoll) {
  MaterialChange();
  return EnemyHitBox::GetDamage(damage, damageInterval, activateRagdoll);
}

void HitMaterialChanger::MaterialChange() {
  // Advances before it sets, so with three materials starting at 0 the hits show 1, 2 and then 0.
  if (++currentIndex >= std::ssize(materials)) currentIndex = 0;
  if (skinnedMesh && !materials.empty()) skinnedMesh->SetMaterial(materials[currentIndex]);
}

void HitMaterialChangerWithFace::MaterialChange() {
  HitMaterialChanger::MaterialChange();
  index = 1 - index;
  if (Faces[index]) Faces[index]->SetActive(true);
  if (Faces[1 - index]) Faces[1 - index]->SetActive(false);
}

void EnemyBlowOff::OnTriggerEnter(Collider& other) {
  if (!enemyController || !other.object.Get<CarPath>() || Time::Now() - lastBlowOffTime < invincibleTime) return;
  lastBlowOffTime = Time::Now();
  // Points from the nearest point of the vehicle to this object, so the enemy is thrown away from
  // it.
  enemyController->Tumble(object.Position() - other.ClosestPoint(object.Position()));
}

}  // namespace vandrel
