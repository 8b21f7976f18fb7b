#pragma once

#include "combat/enemies/enemy_controller.h"

namespace vandrel {

class Material;
class Renderer;

/// Where an enemy can be hit.
class EnemyHitBox : public UpdateFromEx {
 public:
  EnemyHitBox() : UpdateFromEx(UpdateOrder::Static) {}

  /// The nearest one above it, unless set.
  Ref<EnemyController> enemyController;
  /// Divides the damage, so a weak spot has less than 1.
  float Durability = 1;

  /// Both answer whether the hit was accepted.
  virtual bool GetDamage(float damage, float damageInterval, bool activateRagdoll);
  bool GetDamage(float damage, bool activateRagdoll) { return GetDamage(damage, 0, activateRagdoll); }

  Ref<EnemyController> EnemyControllerScript();
  Object& EnemyObject() { return EnemyControllerScript()->object; }
};

/// Gives a skin its next material at every hit, also a refused one.
class HitMaterialChanger : public EnemyHitBox {
 public:
  Ref<Renderer> skinnedMesh;
  std::vector<std::shared_ptr<Material>> materials;
  int currentIndex = 0;

  using EnemyHitBox::GetDamage;
  bool GetDamage(float damage, float damageInterval, bool activateRagdoll) override;
  virtual void MaterialChange();
};

/// Also swaps two faces.
class HitMaterialChangerWithFace : public HitMaterialChanger {
 public:
  std::array<Ref<Object>, 2> Faces;
  int index = 0;

  void MaterialChange() override;
};

/// Makes the enemy of the hit box on its object tumble when traffic runs into it.
class EnemyBlowOff : public UpdateFromEx {
 public:
  EnemyBlowOff() : UpdateFromEx(UpdateOrder::Static) {}

  float invincibleTime = 1;

 private:
  void OnStart() override { enemyController = object.Get<EnemyHitBox>()->EnemyControllerScript(); }
  void OnTriggerEnter(Collider& other) override;

  float lastBlowOffTime = -kInfinity;
  Ref<EnemyController> enemyController;
};

}  // namespace vandrel
