/*
 * Switches attack volumes on and off as animation events arrive by name. A start enables the
 * volumes whose type shares a bit with the event's mask, and an end disables them all.
 */
#include "combat/hit_collider.h"

#include "engine/physics/rigid_body.h"

namespace vandrel {

void GiveOwnBody(Object& volume) {
  if (!volume.Get<RigidBody>()) volume.Add<RigidBody>().SetKinematic(true);
}

void HitCollider::Enable() {
  // Made a trigger before it is enabled, so it is never active as a solid collider.
  Capsule().SetTrigger(true);
  Capsule().SetEnabled(true);
}

CapsuleCollider& HitCollider::Capsule() {
  if (!capsuleCollider) capsuleCollider = object.Get<CapsuleCollider>();
  return *capsuleCollider;
}

void Fighter::OnHitEventStart(int hitEvtValue) {
  if (std::exchange(isHitColliderON, true)) return;
  for (const Ref<HitCollider>& volume : Volumes()) {
    // A mask of 6 enables types 2 and 4 but not 1.
    if (volume && (static_cast<int>(volume->hitType) & hitEvtValue)) volume->Enable();
  }
}

void Fighter::OnHitEventEnd() {
  if (!std::exchange(isHitColliderON, false)) return;
  for (const Ref<HitCollider>& volume : Volumes()) {
    if (volume) volume->Disable();
  }
}

void Fighter::InitHitColliders() {
  // The flag starts out true, so start events are ignored until this has run.
  isHitColliderON = false;
  hitColliders = object.GetAllInChildren<HitCollider>();
}

const Refs<HitCollider>& Fighter::Volumes() {
  // An empty list is searched again on each use, which picks up volumes added later.
  if (hitColliders.empty()) hitColliders = object.GetAllInChildren<HitCollider>();
  return hitColliders;
}

void Fighter::OnMessage(std::string_view method, std::string_view argument) {
  if (method == "OnHitEventStart") OnHitEventStart(std::stoi(std::string(argument)));
  if (method == "OnHitEventEnd") OnHitEventEnd();
}

}  // namespace vandrel
