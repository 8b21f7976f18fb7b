#pragma once

#include "combat/hit_collider.h"
#include "player/v_attack_type.h"

namespace vandrel {

/// A blow of the player's. It hits each target once for each time it is switched on.
class VHitCollider : public HitCollider {
 public:
  VHitCollider() : HitCollider(UpdateOrder::Static) {}

  VAttackType vAttackType = VAttackType::Other;

  void Enable() override;
  /// Notes the target, and answers whether it was noted before.
  bool AttacedAlready(Collider& other);

  void OnStart() override { Disable(); }
  void OnTriggerEnter(Collider& other) override;

 private:
  Refs<Object> AttackedObjects;
};

/// A lasting attack, such as a ram or a saw. It hits on entry, and goes on hitting if its attack has an interval.
class VHitColliderSpecial : public Component {
 public:
  VAttackType vAttackType = VAttackType::Other;
  bool IsActive = true;
  /// When it starts to hit something.
  Event<> OnHit;

  bool IsHitting() const;

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override { hittingCollider = nullptr; }

 private:
  bool hasInterval = false;
  Ref<Collider> hittingCollider;
};

}  // namespace vandrel
