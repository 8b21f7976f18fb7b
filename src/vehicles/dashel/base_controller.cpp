/*
 * Gives a racing vehicle its controls, its progress through the checkpoints and its reactions to
 * boost and loop zones. OnWake looks for the race manager and OnStart takes the checkpoints from
 * it, if there is one. Switching the controls on or off zeroes steering and pedal, and involves
 * InputManager only when a controller id is given.
 */
#include "vehicles/dashel/base_controller.h"

#include "engine/core/enum.h"
#include "engine/core/find.h"
#include "engine/physics/collider.h"
#include "vehicles/dashel/input_manager.h"
#include "vehicles/dashel/race/race_manager.h"
#include "vehicles/dashel/race/vehicle_ai.h"

namespace vandrel::inline Brinmark::Dashel {

namespace {

bool IsZone(const Collider& collider, BaseController::Zones zone) { return collider.object.HasTag(EnumName(zone)); }

}  // namespace

void BaseController::OnWake() {
  _raceManager = Find<RaceManager>();
  _rigidbody = object.Get<RigidBody>();
  _defaultDrag = _rigidbody->drag;
}

void BaseController::OnStart() {
  if (_raceManager) _checkpoints = _raceManager->Checkpoints;
}

float BaseController::CurrentGasPedalAmount() const {
  // With AutoForward the pedal is full while playing, except that an active VehicleAI keeps its
  // own amount.
  if (!AutoForward) return _currentGasPedalAmount;
  const auto ai = object.Get<VehicleAI>();
  if (ai && ai->Active) return _currentGasPedalAmount;
  return IsPlaying ? 1 : 0;
}

float BaseController::DistanceToNextWaypoint() const {
  return _checkpoints.empty() ? 0 : Distance(object.Position(), _checkpoints[_currentWaypoint]->Position());
}

bool BaseController::HasFinished() const {
  // Three laps of four checkpoints need a score of 12.
  return _raceManager && Score() >= _raceManager->Laps * std::ssize(_checkpoints);
}

Ref<Object> BaseController::LastCheckpoint() const {
  // With four checkpoints a score of 5 gives index 0, the first one again. A score of 0 is caught
  // before the subtraction.
  return Score() > 0 ? _checkpoints[(Score() - 1) % _checkpoints.size()] : nullptr;
}

void BaseController::SetPlaying(bool playing) {
  IsPlaying = playing;
  CurrentSteeringAmount = _currentGasPedalAmount = 0;
}

void BaseController::EnableControls(int controllerId) {
  SetPlaying(true);
  const auto input = InputManager::Instance();
  if (input && controllerId != kNoController) input->SetPlayer(controllerId, {this, *this});
}

void BaseController::DisableControls(int controllerId) {
  SetPlaying(false);
  const auto input = InputManager::Instance();
  if (input && controllerId != kNoController) input->DisablePlayer(controllerId);
}

void BaseController::OnTriggerEnter(Collider& other) {
  if (!other.object.HasTag(kCheckpointTag) || _checkpoints.empty()) return;
  // Only the expected checkpoint counts, so skipping ahead gains nothing.
  if (_checkpoints[_currentWaypoint].Get() != &other.object) return;
  _currentWaypoint = (_currentWaypoint + 1) % static_cast<int>(_checkpoints.size());
  // The index wraps to 0 on touching the last checkpoint, which completes the lap.
  if (_currentWaypoint == 0) ++CurrentLap;
}

void BaseController::OnTriggerStay(Collider& other) {
  const bool speeds = IsZone(other, Zones::SpeedBoost);
  if (speeds || IsZone(other, Zones::JumpBoost)) {
    // This runs for as long as the contact lasts, so the impulses add up with the time spent in
    // the zone.
    _rigidbody->AddForce((speeds ? object.Forward() : object.Up()) * BoostForce, ForceMode::Impulse);
    IsOnSpeedBoost = true;
  }
  if (IsZone(other, Zones::LoopZone)) _rigidbody->drag = RigidBodyDragInLoop;
}

void BaseController::OnTriggerExit(Collider& other) {
  if (IsZone(other, Zones::SpeedBoost) || IsZone(other, Zones::JumpBoost)) IsOnSpeedBoost = false;
  if (IsZone(other, Zones::LoopZone)) _rigidbody->drag = _defaultDrag;
}

}  // namespace vandrel::inline Brinmark::Dashel
