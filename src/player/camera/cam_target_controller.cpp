/*
 * Glides the camera's target, distance and field of view to new values, with one tween for each.
 * The old tween is killed before its successor is made, so that two never write the same value.
 */
#include "player/camera/cam_target_controller.h"

#include "packages/cinematic/virtual_camera.h"
#include "packages/tween/tweens.h"
#include "world/camera_brain_changer.h"

namespace vandrel {
namespace {

constexpr float kMoveSeconds = 1;

}  // namespace

void CamTargetController::Follow(Object& parent, float fov) {
  CamTargetParentChange(parent);
  FOVChange(fov);
  CameraBrainChanger::EnableCameraBrain();
}

void CamTargetController::CamTargetParentChange(Object& parent) {
  camTarget->SetParent(parent);
  glide.Kill();
  // Zero is the new parent's origin, so the glide ends on it even if it moves.
  glide = Tweens::LocalMove(*camTarget, kZero, kMoveSeconds);
}

void CamTargetController::FOVChange(float fov, float camZ) {
  ChangeCamZ(camZ);
  zoom.Kill();
  zoom = Tweens::Field(*VCam, VCam->fieldOfView, fov, FOVChangeSpeed);
}

void CamTargetController::ChangeCamZ(float camZ) {
  dolly.Kill();
  // A distance of 3 puts the pivot at local z -3.
  dolly = Tweens::LocalMove(*camPivot, Axis::Z, -camZ, kMoveSeconds);
}

}  // namespace vandrel
