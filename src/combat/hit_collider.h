#pragma once

#include "combat/hit_type.h"
#include "engine/physics/collider.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// Gives an attack volume a kinematic body if it has none, so that its contacts are not reported to its wearer too.
void GiveOwnBody(Object& volume);

/// A capsule trigger on a part of the body, switched on only while a blow lands.
class HitCollider : public UpdateFromEx {
 public:
  using UpdateFromEx::UpdateFromEx;

  HitType hitType = HitType::Other;
  /// The one on its object, unless set.
  Ref<CapsuleCollider> capsuleCollider;

  virtual void Disable() { Capsule().SetEnabled(false); }
  virtual void Enable();

 private:
  CapsuleCollider& Capsule();
};

/// Switches the attack volumes below it, for animation events of the same names.
class Fighter : public UpdateFromEx {
 public:
  Fighter() : UpdateFromEx(UpdateOrder::Static) {}

  /// `hitEvtValue` is a mask of `HitType`s. A second start without an end does nothing.
  void OnHitEventStart(int hitEvtValue);
  void OnHitEventEnd();
  /// Forgets that a blow is landing, and finds the volumes again.
  void InitHitColliders();

 private:
  void OnStart() override { InitHitColliders(); }
  void OnMessage(std::string_view method, std::string_view argument) override;
  const Refs<HitCollider>& Volumes();

  bool isHitColliderON = true;
  Refs<HitCollider> hitColliders;
};

}  // namespace vandrel
