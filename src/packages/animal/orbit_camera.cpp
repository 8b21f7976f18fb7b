/*
 * Turns yaw and tilt by the look stick, eases a focus point after the target and places the camera
 * behind it, as far as `clearance` lets it.
 */
#include "packages/animal/orbit_camera.h"

#include "packages/animal/animal_hooks.h"

namespace vandrel {

void OrbitCamera::OnLateFrame() {
  if (!target) return;
  if (Time::Scale() > 0) {
    const Vec2 swing = AnimalHooks::Current().lookStick() * turnRate * Time::Delta();
    yaw = Repeat(yaw + swing.x, 360);
    tilt = Clamp(tilt - swing.y, lowestTilt, highestTilt);
  }
  const Vec3 subject = target->Position() + offset;
  // In the first frame the focus starts on the subject itself, so the camera does not glide in.
  focus = Lerp(focus.value_or(subject), subject, Damping(followRate, Time::Delta()));
  const Quat rotation = Euler(tilt, yaw, 0);
  const Vec3 wanted = *focus + rotation * kBack * distance;
  object.SetPositionAndRotation(clearance.Place(subject, wanted, target, Time::UnscaledDelta()), rotation);
}

}  // namespace vandrel
