#include "world/environment_props.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "framework/layers.h"
#include "packages/tween/tweens.h"
#include "player/v_hitbox.h"
#include "player/vandrel_manager.h"

namespace vandrel {

namespace {
/// The hinge bones lie on their side.
constexpr float kHingeRoll = -90;

/// The developer keeps at least this many degrees off the way from the player back to the camera, so that he never
/// stands in the camera's sight of the player nor beside the lens.
constexpr float kOffSight = 60;
/// The most he turns about the player at once, in degrees: his path to his place then passes no nearer to the player
/// than his distance times cos 45 degrees.
constexpr float kRoundStep = 90;
/// Above the tallest tower: where the search for his ground begins.
constexpr float kSkyHeight = 400;

/// The height of the town's ground under `point`, if there is any.
std::optional<float> GroundUnder(Vec3 point) {
  const auto hit = Physics::Raycast({point.x, kSkyHeight, point.z}, kDown, 2 * kSkyHeight, LayerMask::Of(Layer::Ground),
                                    Triggers::Ignore);
  if (!hit) return std::nullopt;
  return hit->point.y;
}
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
  armLift = armY - developper->Position().y;
}

Vec3 DevelopingArea::AwayFromSite(Vec3 player) const {
  const Vec3 away = Normalized(Flat(player - object.Position()));
  const Ref<Camera> camera = Camera::Main();
  if (!camera || away == kZero) return away;
  const Vec3 back = Normalized(Flat(camera->object.Position() - player));
  if (back == kZero) return away;
  // Bearings round the player from the way back to the camera, 0 to 360; he keeps to those outside the camera's side.
  const auto bearing = [&](Vec3 way) { return Repeat(SignedAngle(back, way, kUp), 360); };
  const auto outside = [](float degrees) { return Clamp(degrees, kOffSight, 360 - kOffSight); };
  const Vec3 standing = Flat(developper->Position() - player);
  const float now = outside(standing == kZero ? bearing(away) : bearing(standing));
  float wanted = bearing(away);
  if (wanted < kOffSight || wanted > 360 - kOffSight) wanted = now <= 180 ? kOffSight : 360 - kOffSight;
  // He goes round the far side of the player, a quarter turn at a time, so that he never cuts across the sight.
  return AngleAxis(now + Clamp(wanted - now, -kRoundStep, kRoundStep), kUp) * back;
}

void DevelopingArea::UpdateMe() {
  if (vHitBox && Distance(vHitBox->Position(), object.Position()) > r) {
    const Vec3 player = vHitBox->Position();
    Vec3 place = Flat(player) + AwayFromSite(player) * distance;
    place.y = GroundUnder(place).value_or(developper->Position().y);
    developper->SetPosition(Lerp(developper->Position(), place, Time::Delta() * speed));
    topArm->LookAt(lookTarget->Position());
    const Vec3 angles = topArm->LocalEulerAngles();
    topArm->SetLocalEulerAngles({0, angles.y, 0});
  }
  const Vec3 arm = topArm->Position();
  buttomArm->SetPosition({arm.x, developper->Position().y + armLift, arm.z});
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
