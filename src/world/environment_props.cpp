#include "world/environment_props.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "packages/tween/tweens.h"
#include "player/v_hitbox.h"
#include "player/vandrel_manager.h"

namespace vandrel {

namespace {
/// The hinge bones lie on their side.
constexpr float kHingeRoll = -90;
}  // namespace

void DoorOpener::OnTriggerEnter(Collider&) {
  if (!isClosed) return;
  isClosed = false;
  swing.Kill();
  swing = Tweens::LocalRotate(*doorBoneTra, Vec3(0, openAngle, kHingeRoll), openSpeed).OnComplete([this] {
    Run(CloseLater());
  });
}

Routine DoorOpener::CloseLater() {
  co_await RealSeconds(closeDelay);
  if (!isClosed) co_return;
  swing.Kill();
  swing = Tweens::LocalRotate(*doorBoneTra, Vec3(0, 0, kHingeRoll), openSpeed);
}

void DoorOpener::OnTriggerExit(Collider&) { isClosed = true; }

void DevelopingArea::OnStart() {
  if (const Ref<VandrelManager> player = VandrelManager::Instance()) vHitBox = player->VHitboxScript->object;
  r = object.LocalScale().x / 2;
  armY = buttomArm->Position().y;
}

void DevelopingArea::UpdateMe() {
  if (vHitBox && Distance(vHitBox->Position(), object.Position()) > r) {
    const Vec3 player = vHitBox->Position();
    const Vec3 away = Normalized(player - object.Position());
    developper->SetPosition(Lerp(developper->Position(), player + away * distance, Time::Delta() * speed));
    topArm->LookAt(lookTarget->Position());
    const Vec3 angles = topArm->LocalEulerAngles();
    topArm->SetLocalEulerAngles({0, angles.y, 0});
  }
  const Vec3 arm = topArm->Position();
  buttomArm->SetPosition({arm.x, armY, arm.z});
}

void FollowWarp::OnStart() { buffer = object.Position() - target->Position(); }

void FollowWarp::UpdateMe() {
  if (Distance(target->Position(), object.Position()) <= warpStartDistance) return;
  Tweens::Move(object, target->Position(), warpTime);
  object.SetPosition(target->Position() + buffer);
}

void RandomActiveChildren::OnStart() {
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (Random().Int(0, 100) < percent) object.Child(i).SetActive(false);
  }
}

void RigidbodySleep::UpdateMe() {
  counter += Time::Delta();
  if (counter < remainTime) return;
  if (const Ref<RigidBody> body = object.Get<RigidBody>()) body->Sleep();
  Destroy();
}

void RigidbodySleepStart::OnStart() {
  if (const Ref<RigidBody> body = object.Get<RigidBody>()) body->Sleep();
}

void SpeedLimitter::FixedUpdateMe() {
  for (const Ref<RigidBody>& body : RigidbodyList) {
    if (body && Length(body->Velocity()) > MaxMagnitude) body->SetVelocity(Normalized(body->Velocity()) * MaxMagnitude);
  }
}

void UnderGround::UpdateMe() {
  const Vec3 player = VandrelManager::VPosition();
  object.SetPosition({player.x, object.Position().y, player.z});
}

void WaterPlaneChanger::OnWake() {
  if (_mobile) _mobile->SetActive(false);
}

}  // namespace vandrel
