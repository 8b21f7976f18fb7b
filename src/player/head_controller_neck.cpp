/*
 * Throws the head at a surface, holds it there and brings it back. A throw runs from
 * GetButtonDown_Neck through AntlersStuck and headMove_Long, whose tween winds up the pelvis and
 * then starts headMove_byLerp; headLongFin ends the flight by setting `stuck`. The marker in
 * `currentStuckPosiObj` ties these steps together: removing it cancels a flight, and once stuck
 * the head copies its pose. AntlersLeave undoes a throw at whatever stage it has reached.
 */
#include "combat/effects/effect_manager.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "framework/ui/touch/touch_button_manager.h"
#include "packages/animal/animal_controller.h"
#include "packages/tween/tweens.h"
#include "player/head_controller.h"
#include "player/ray_controller.h"
#include "player/skins/v_bread.h"
#include "player/v_input_manager.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

constexpr float kWeakestSpring = 600;
constexpr float kStrongestSpring = 15000;
constexpr float kSpringGainPerSecond = 800;
constexpr Vec3 kNeckAtRest{0, 0, 6.237f};

bool IsThere(Ref<Object> marker) { return marker && marker->IsActive(); }

}  // namespace

// UpdateMe uses this too, to decide whether the rig is kinematic, so a state added here also frees
// the body to physics.
bool HeadController::CanHeadLong() const {
  return VandrelManager::StateEquals(VSTATE::Normal) || VandrelManager::StateEquals(VSTATE::Ragdoll);
}

void HeadController::GetButtonDown_Neck() {
  if (!VBread::DeerIsBread() && RayCTRL->IsStickable()) AntlersStuck(RayCTRL->stickPosi, *RayCTRL->stickObj, false);
}

void HeadController::GetButtonDown_Jump() {
  // While stuck, a press only lets go and the body stays limp; it takes another press to stand up
  // and jump.
  if (stuck) {
    AntlersLeave();
    TouchButtonManager::Instance()->FinishNeck();
    return;
  }
  if (VandrelManager::StateEquals(VSTATE::Ragdoll)) DisactivateRagDoll();
  animal->Jump();
}

// The angle comes from RayCTRL's current normal and not from the arguments, so `stuckPosi` should
// lie on the surface RayCTRL last found.
void HeadController::AntlersStuck(Vec3 stuckPosi, Object& target, [[maybe_unused]] bool normalLong) {
  if (stuck || !CanHeadLong()) return;
  RemoveMarker();
  headTransform->SetEulerAngles(ToEuler(LookRotation(RayCTRL->stickNormal)) + headStuckRotationBuffer);
  // Backs off along the antlers: with a buffer of 0.5 and antlers pointing along +x, a hit at x =
  // 10 puts the marker at 9.5.
  stuckPosi -= headTransform->Right() * headStuckPosiBuffer;
  currentStuckPosiObj = stuckPosiObj_original.Instantiate({stuckPosi, headTransform->Rotation()});
  // As a child of the target the marker moves with it, and so does the head.
  currentStuckPosiObj->SetParent(target);
  headMove_Long(stuckPosi);
}

// With the default speeds a target 20 metres away is reached after 0.2 s of wind-up, 0.05 s of
// throw and 20 * 0.01 = 0.2 s of flight.
void HeadController::headMove_Long(Vec3 stuckPosi) {
  const float flightTime = neckSpeed * Distance(neckTransform->Position(), stuckPosi);
  ActivateRagDoll(false);
  const Vec3 look =
      ToEuler(LookRotation(stuckPosi - VandrelManager::Instance()->VandrelCamera->object.Position())) + lookBuffer;

  headSequence.Kill();
  headSequence =
      Tweens::Sequence(*this)
          .Append(Tweens::Rotate(*puppetPelvisTransform, look + backAnimBuffer, animSpeed_back).SetEase(headBackEase))
          .AppendCallback([this] { headTransform->SetParent(nullptr); })
          .Append(Tweens::Rotate(*puppetPelvisTransform, look + frontAnimBuffer, animSpeed_front))
          .OnComplete([this, flightTime] { Run(headMove_byLerp(currentStuckPosiObj, flightTime)); });
}

// The start is fixed but the marker is read again each frame, so a moving target is still hit.
// With 0.15 s left of 0.2 the head is a quarter of the way. A time of 0 skips the loop, and with
// it the division.
Routine HeadController::headMove_byLerp(Ref<Object> target, float time) {
  const Vec3 start = headTransform->Position();
  for (float remaining = time; remaining > 0 && IsThere(target);) {
    headTransform->SetPositionAndRotation(Lerp(start, target->Position(), 1 - remaining / time), target->Rotation());
    remaining -= Time::Delta();
    co_await EndOfFrame();
  }
  if (IsThere(target)) {
    headLongFin();
    EffectManager::EffectPlay(EffectType::AntlersStuck, target->Position());
  } else if (target == currentStuckPosiObj) {  // What it was flying at has gone, and no new throw has begun.
    headMove_Return();
  }
}

void HeadController::headLongFin() {
  VInputManager::Vibrate(1, 1, 0.2f);
  // Must be set before FollowMarker, which does nothing while the head is not stuck.
  stuck = true;
  lastStuckTime = Time::Now();
  spring->strength = springPower;
  currentStuckPosiObj->Child(0).SetActive(true);
  FollowMarker();
}

void HeadController::FixedUpdateMe() {
  // The marker goes when its target is destroyed or deactivated, and nothing is left to hang from.
  if (stuck && !IsThere(currentStuckPosiObj)) AntlersLeave();
  FollowMarker();
}

void HeadController::FollowMarker() {
  if (!stuck || !currentStuckPosiObj) return;
  headTransform->SetPositionAndRotation(currentStuckPosiObj->Position(), currentStuckPosiObj->Rotation());
}

void HeadController::springUpdate() {
  // One second after sticking the strength is 600 + 800 = 1400; the cap of 15000 is reached after
  // 18 seconds. At 0 a loose head does not pull the body.
  spring->strength =
      stuck ? Min(kWeakestSpring + kSpringGainPerSecond * (Time::Now() - lastStuckTime), kStrongestSpring) : 0;
}

// Also valid when nothing is stuck: the spring and gravity are then left alone, but a wind-up or
// flight is still cancelled.
void HeadController::AntlersLeave() {
  if (std::exchange(stuck, false)) {
    lastStuckTime = Time::Now();
    rig->SetUseGravity(true);
    springUpdate();
  }
  headMove_Return();
}

void HeadController::headMove_Return() {
  RemoveMarker();
  headSequence.Kill();
  headTransform->SetParent(headParent, Keep::Local);
  headTransform->SetLocal(headPosi_original, headRota_original, kOne);
  neckTransform->SetLocalEulerAngles(kNeckAtRest);
}

void HeadController::RemoveMarker() {
  if (const Ref<Object> marker = std::exchange(currentStuckPosiObj, nullptr)) marker->Destroy();
}

}  // namespace vandrel
