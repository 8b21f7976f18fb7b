/*
 * Moves the camera in its parent's space, either shaking it or easing it to the chosen distance.
 * `UpdateMe` places the camera first and reads the wheel after that, so a new distance takes
 * effect in the next frame, or once a shake is over.
 */
#include "world/camera_shake.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "framework/ui/settings/settings_manager.h"
#include "framework/ui/ui_manager.h"
#include "world/camera_brain_changer.h"

namespace vandrel {
namespace {

constexpr float kClosest = -2.5f;
constexpr float kFurthest = 5;

}  // namespace

void CameraShake::OnStart() {
  originalPos = object.LocalPosition();
  remainUITime = UITime;
  cameraDistance = SettingsManager::Current().CameraDistance;
}

void CameraShake::Shake() {
  CameraBrainChanger::EnableCameraBrain();
  // With 0.1 s left, a hit raises the rest to 0.3 s, not 0.4 s.
  remainShakeTime = Max(duration, remainShakeTime);
}

void CameraShake::UpdateMe() {
  // While the game is paused the random steps, which do not scale with time, would go on.
  if (Time::Delta() == 0) return;
  ShakeUpdate();
  CameraDistanceUpdate();
}

void CameraShake::ShakeUpdate() {
  const Vec3 position = object.LocalPosition();
  if (remainShakeTime > 0) {
    remainShakeTime -= Time::Delta();
    // The steps add up from the current position; the easing below brings the camera back
    // afterwards.
    object.SetLocalPosition(position +
                            Vec3{Random().Range(-1, 1), Random().Range(-1, 1), Random().Range(-1, 1)} * magnitude);
  } else {
    object.SetLocalPosition(Lerp(position, originalPos + kBack * cameraDistance, returnSpeed * Time::Delta()));
  }
}

void CameraShake::CameraDistanceUpdate() {
  if (const float wheel = Input::Axis("Mouse ScrollWheel"); wheel != 0) {
    cameraDistance = Clamp(cameraDistance + wheel, kClosest, kFurthest);
  }
  // Stores the new distance while comparing with the old one, so a change made by other code is
  // noticed too.
  if (std::exchange(lastCameraDistance, cameraDistance) != cameraDistance) {
    remainUITime = UITime;
    UIManager::Instance()->CamDistanceButton->SetActive(true);
    CameraBrainChanger::EnableCameraBrain();
  } else if ((remainUITime -= Time::Delta()) < 0) {
    // Infinity less a frame is still infinity, so the button is hidden once and not every frame.
    remainUITime = kInfinity;
    UIManager::Instance()->CamDistanceButton->SetActive(false);
  }
}

}  // namespace vandrel
