/*
 * Drives ten mouths and their lasers. Opening sets a flag and sends a graph to its state; UpdateMe
 * then eases each weight towards what its flag asks and hands it to the avatar. Mouths and lasers
 * keep separate turn counters, which each indexed call sets to the member after its own.
 */
#include "world/mouse_laser_controller.h"

#include "framework/ui/sound_manager.h"
#include "packages/graph/behaviour_graph.h"
#include "player/human/avatar/character_custom_controller.h"

namespace vandrel {
namespace {

constexpr float kWideOpen = 100;

}  // namespace

void MouseLaserController::MouthOpen() {
  SoundManager::PlaySound_Soft(SoundNumber::MouthOpen);
  MouthOpen(currentIndex_Mouth);
}

void MouseLaserController::MouthOpen(int index) {
  // After the last member the counter stands at 10, and the next call brings it back to 0 here.
  if (index >= N) index = 0;
  MouthOpenFlags.at(index) = true;
  LaserFSMs[index]->GoTo("OpenMouse");
  currentIndex_Mouth = index + 1;
}

void MouseLaserController::MouthOpenAll() {
  SoundManager::PlaySound(SoundNumber::MouthOpen);
  for (int index = 0; index < N; ++index) MouthOpen(index);
}

void MouseLaserController::LaserStart() {
  SoundManager::PlaySound_Soft(SoundNumber::Laser);
  LaserStart(currentIndex_Laser);
}

void MouseLaserController::LaserStart(int index) {
  if (index >= N) index = 0;
  LaserFSMs.at(index)->GoTo("LaserStart");
  // The shot snaps the mouth wide without easing. A mouth already flagged open stays so for a
  // second, then shuts in 0.5 seconds at a mouthSpeed of 200.
  MouthWeights[index] = kWideOpen;
  Run(MouthClose(index));
  currentIndex_Laser = index + 1;
}

void MouseLaserController::LaserStartAll() {
  SoundManager::PlaySound(SoundNumber::Laser);
  for (int index = 0; index < N; ++index) LaserStart(index);
}

Routine MouseLaserController::MouthClose(int index) {
  co_await Seconds(1);
  MouthOpenFlags.at(index) = false;
}

void MouseLaserController::Finish() {
  // Only the graphs go back; flags, weights and turn counters keep their values.
  for (const Ref<BehaviourGraph>& graph : LaserFSMs) graph->GoTo("Idle");
}

void MouseLaserController::UpdateMe() {
  for (int index = 0; index < N; ++index) {
    float& weight = MouthWeights[index];
    weight = MoveTowards(weight, MouthOpenFlags[index] ? kWideOpen : 0, mouthSpeed * Time::Delta());
    CCCs[index]->SetMouthOpen(weight);
  }
}

}  // namespace vandrel
