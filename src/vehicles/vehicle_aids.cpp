/*
 * Holds small components that work independently of one another. Several record a state at the
 * start or on being enabled and measure against it later: parts are put back where they were, pace
 * is taken from the change in position, and the camera's angle shows whether the player has turned
 * it.
 */
#include "vehicles/vehicle_aids.h"

#include "engine/animation/animator.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "framework/ui/input_utility.h"
#include "player/camera/v_free_look_camera.h"
#include "player/equipment/v_equipment.h"

namespace vandrel {

namespace {

constexpr float kPaceSmoothing = 0.1f;
/// The camera closes in at this rate from this speed on, and leaves a player who has turned it alone for this long.
constexpr float kChaseRate = 4, kChaseSpeed = 8, kLookGrace = 1.2f;

}  // namespace

void VehiclePostionSetter::OnStart() {
  for (const Ref<Object>& target : Targets) {
    InitLocalPositions.push_back(target->LocalPosition());
    InitLocalRotations.push_back(target->LocalRotation());
  }
}

void VehiclePostionSetter::PositionInit() {
  // The lists are matched by index, so nothing is moved if `Targets` has changed in size since the
  // start.
  if (Targets.size() != InitLocalPositions.size()) return;
  Log("PositionInit");
  for (size_t i = 0; i < Targets.size(); ++i) {
    // The present scale is passed back in, so only position and rotation are restored.
    Targets[i]->SetLocal(InitLocalPositions[i], InitLocalRotations[i], Targets[i]->LocalScale());
  }
}

void VehicleItemController::UpdateMe() {
  if (InputUtility::GetButtonDown("Attack")) item->Use_Start();
  if (InputUtility::GetButtonUp("Attack")) item->Use_Finish();
}

void CenterOfMass::OnStart() {
  rb = object.Get<RigidBody>();
  rb->SetCenterOfMass(center);
}

void CenterOfMass::FixedUpdateMe() {
  if (rb) rb->AddForce(kUp * forceUp);
}

void PaceAnimator::OnEnable() {
  UpdateFromEx::OnEnable();
  // Otherwise the way covered while disabled would count as one frame's movement and give a burst
  // of speed.
  lastPosition = object.Position();
}

void PaceAnimator::UpdateMe() {
  const Vec3 moved = Flat(object.Position() - std::exchange(lastPosition, object.Position()));
  // No time passes in a frame while time is stopped, and the division would fail.
  if (Time::Delta() > 0)
    object.Get<Animator>()->SetFloat("Speed", Length(moved) / Time::Delta(), kPaceSmoothing, Time::Delta());
}

void ChaseView::OnStart() {
  view = Find<VFreeLookCamera>();
  if (view) leftAt = view->m_LookAngle;
}

void ChaseView::UpdateMe() {
  if (!view) return;
  // The difference is taken round the circle, so 359.9 and 0.1 are 0.2 apart.
  if (std::abs(DeltaAngle(leftAt, view->m_LookAngle)) > 0.01f) lastLookTime = Time::Now();
  if (Time::Now() - lastLookTime > kLookGrace) {
    // The rate grows with speed: 0 at a standstill, 2 at a speed of 4, and 4 from 8 on.
    const float rate = kChaseRate * InverseLerp(0, kChaseSpeed, Length(Flat(object.Get<RigidBody>()->Velocity())));
    view->m_LookAngle = LerpAngle(view->m_LookAngle, Yaw(object.Forward()), Damping(rate, Time::Delta()));
  }
  // Stored after this component's own turn, so that the next update does not take that for the
  // player's.
  leftAt = view->m_LookAngle;
}

}  // namespace vandrel
