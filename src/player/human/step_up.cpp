/*
 * Lifts the human form when the lower trigger touches something that the upper one does not, which
 * means a low step and not a wall. The upper trigger keeps its last contact for a while, and the
 * lower one reads it before each lift.
 */
#include "player/human/step_up.h"

#include "packages/tween/tweens.h"
#include "player/human/kestova.h"
#include "player/vandrel_manager.h"

namespace vandrel {

void StepUpChild::UpdateMe() {
  if (Time::Now() - lastStayTime > remainTime) IsTriggerStay = false;
}

void StepUpChild::OnTriggerStay(Collider& other) {
  if (other.IsTrigger() || !LayerMask.Has(other.object.Layer())) return;
  IsTriggerStay = true;
  lastStayTime = Time::Now();
}

void StepUp::OnStart() {
  tpe = object.GetInParent<Kestova>();
  remainingTime = waitTime;
  stepUpChild->LayerMask = layerMask;
}

void StepUp::OnTriggerStay(Collider& other) {
  if (remainingTime > 0 || other.IsTrigger() || !layerMask.Has(other.object.Layer())) return;
  if (stepUpChild->IsTriggerStay || IsZero(VandrelManager::MoveInput())) return;
  // Without its weight it is in the middle of a climb.
  if (!tpe->Enabled() || !tpe->isGrounded || !tpe->Body().UsesGravity()) return;
  // With the trigger at height 0.1 the body rises to 0.5. Restarting the wait, which is longer
  // than the move by default, keeps lifts from overlapping.
  Tweens::Move(tpe->object, Axis::Y, object.Position().y + up, duration);
  remainingTime = waitTime;
}

}  // namespace vandrel
