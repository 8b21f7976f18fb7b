/*
 * Keeps two wanted angles, m_LookAngle for the heading and m_TiltAngle for the pivot, and eases
 * the rig towards them. Input changes the angles in the frame step, while following runs in
 * whichever step updateType names. FollowTarget moves the rig first and tests the line to m_pos
 * afterwards, so the test sees the place just reached.
 */
#include "player/camera/v_free_look_camera.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/settings/settings_manager.h"
#include "world/camera_brain_changer.h"

namespace vandrel {
namespace {

constexpr float kDragDegrees = 0.5f;

/// The mouse's movement while its right button is held.
Vec2 Drag() {
  const InputControl& button = Input::Mouse(MouseButton::Right);
  return button.IsPressed() ? Vec2(Input::Axis("Mouse X"), Input::Axis("Mouse Y")) : Vec2();
}

}  // namespace

void VFreeLookCamera::OnWake() {
  cam = object.GetInChildren<Camera>()->object;
  if (!pivot) pivot = cam->Parent();
  // The rig starts behind whatever it hangs under, and keeps its own heading from then on.
  m_LookAngle += object.EulerAngles().y;
  // Needs the pivot found above, since Turn uses it untested.
  Turn(1);
  After(0.5f, [this] { IsEnable = true; });
}

void VFreeLookCamera::Snap(Vec3 direction) {
  m_LookAngle = Yaw(direction);
  // A level direction lies 90 degrees from up and gives tilt 0. Straight down gives 90, cut to 75
  // by the default m_TiltMax, and straight up gives -90, cut to -45.
  m_TiltAngle = Clamp(Angle(kUp, direction) - 90, -m_TiltMin, m_TiltMax);
  Turn(1);
  FollowTarget(kInfinity);
}

void VFreeLookCamera::UpdateMe() {
  if (Time::Scale() > 0) HandleRotationMovement();
  FollowIn(UpdateType::FrameStep);
}

void VFreeLookCamera::HandleRotationMovement() {
  if (!IsEnable) return;
  const Settings settings = SettingsManager::Current();
  const Vec2 held =
      InputUtility::RightStick() * Vec2(1, -1) + Vec2(Input::Axis("Look X"), Input::Axis("Look Y")) * 0.6f;
  const Vec2 inversion{settings.CameraInverse_X ? -1 : 1, settings.CameraInverse_Y ? -1 : 1};
  // Held input is a rate, so it is scaled by time: a full stick for 0.02 s at the default 50 turns
  // 1 degree at CameraSpeed 1. The drag is already a movement and takes no frame time.
  const Vec2 turn = (held * Time::Delta() * m_TurnTimeScale + Drag() * kDragDegrees) * inversion * settings.CameraSpeed;
  m_LookAngle += turn.x;
  // Positive tilt looks down, so upward input is subtracted.
  m_TiltAngle = Clamp(m_TiltAngle - turn.y, -m_TiltMin, m_TiltMax);
  Turn(m_TurnSmoothing > 0 ? m_TurnSmoothing * Time::Delta() : 1);
}

void VFreeLookCamera::Turn(float share) {
  object.SetRotation(Slerp(object.Rotation(), Euler(0, m_LookAngle, 0), share));
  pivot->SetLocalRotation(Slerp(pivot->LocalRotation(), Euler(m_TiltAngle, 0, 0), share));
}

void VFreeLookCamera::FollowIn(UpdateType step) {
  if (step == updateType) FollowTarget(Time::Delta());
}

void VFreeLookCamera::FollowTarget(float seconds) {
  if (!m_Target) return;
  const Vec3 target = m_Target->Position();
  object.SetPosition(Lerp(object.Position(), target, seconds * m_MoveSpeed));
  if (Physics::Linecast(target, m_pos->Position(), m_cameraBrainLayerMask, Triggers::Ignore)) {
    CameraBrainChanger::EnableCameraBrain();
  }
}

}  // namespace vandrel
