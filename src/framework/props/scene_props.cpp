/*
 * Moves objects frame by frame, each component from its own state, except for the last one, which
 * changes a global physics setting on waking.
 */
#include "framework/props/scene_props.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace vandrel {
namespace {

constexpr float kFollowRate = 20;
constexpr float kWheelDegreesPerSecond = -25;

}  // namespace

void CameraFollow::OnWake() {
  const Vec3 offset = object.Position() - target->Position();
  XOffset = offset.x;
  ZOffset = offset.z;
}

void CameraFollow::OnFrame() {
  const Vec3 goal = Flat(target->Position()) + Vec3{XOffset, object.Position().y, ZOffset};
  // At 60 frames a second this covers 20/60, a third, of the remaining way each frame.
  object.SetPosition(Lerp(object.Position(), goal, Time::Delta() * kFollowRate));
}

void Move2::OnFrame() {
  if (Input::KeyState(Key::D).WasPressed()) pos.x -= spacing;
  if (Input::KeyState(Key::A).WasPressed()) pos.x += spacing;
  // Presses add up in `pos` at once, while the object follows at `speed`.
  object.SetPosition(MoveTowards(object.Position(), pos, speed * Time::Delta()));
}

void BucketWheelRotation::OnFrame() {
  angle += Time::Delta() * speed * kWheelDegreesPerSecond;
  object.SetLocalEulerAngles({angle, 0, 0});
}

void PhysicsUpdater::OnWake() { Physics::SetAutoSyncTransforms(false); }

}  // namespace vandrel
