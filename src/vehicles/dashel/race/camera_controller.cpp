/*
 * Moves the camera towards an offset from its targets through one routine, Follow: RefreshTargets
 * passes a share of 1 to jump, and each late frame passes a damped share to glide.
 */
#include "vehicles/dashel/race/camera_controller.h"

#include "engine/core/geometry.h"
#include "engine/core/time.h"

namespace vandrel::inline Brinmark::Dashel {

namespace {

constexpr float kWaitingRate = 1, kRacingRate = 6;

}  // namespace

void CameraController::RefreshTargets() {
  _targets = HumanPlayers.empty() ? BotPlayers : HumanPlayers;
  if (IsSinglePlayerCamera && !_targets.empty()) _targets.resize(1);
  Follow(1);
}

void CameraController::OnLateFrame() { Follow(Damping(GameHasStarted ? kRacingRate : kWaitingRate, Time::Delta())); }

void CameraController::Follow(float share) {
  std::erase(_targets, nullptr);
  if (_targets.empty()) return;
  Bounds all;
  // The centre is that of the enclosing box, not an average: racers at x 0, 1 and 10 give 5.
  for (const Ref<Object>& target : _targets) all.Include(target->Position());
  const float yaw = IsSinglePlayerCamera ? Yaw(_targets.front()->Forward()) : 0;
  object.SetPosition(Lerp(object.Position(), all.Center() + AngleAxis(yaw, kUp) * Offset, share));
  object.LookAt(all.Center() + kUp);
}

}  // namespace vandrel::inline Brinmark::Dashel
