/*
 * Ties particle effects to a car's state: the base fetches the controller and subscribes to its
 * collisions before it calls the virtual initialization, so overrides can already use
 * `_controller`.
 */
#include "vehicles/dashel/solid_extensions.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collision.h"

namespace vandrel::inline Brinmark::Dashel {

void SolidBehaviourExtender::OnStart() {
  _controller = object.Get<SolidController>();
  _controller->OnContactWithOther.Add(*this, &SolidBehaviourExtender::OnVehicleCollisionEnter);
  Initialization();
}

void SolidObstacleParticlesEmitter::Initialization() {
  if (Sparkles) Sparkles->Stop();
}

void SolidObstacleParticlesEmitter::OnVehicleCollisionEnter(const Collision& collision) {
  if (!Sparkles || _controller->Speed() <= MinimalSpeedForSparkles) return;
  // Takes the first contact only and therefore needs at least one; moving comes before playing so
  // that the sparks start there.
  Sparkles->object.SetPosition(collision.contacts.front().point);
  Sparkles->Play();
}

void SolidSmokesBehaviour::Initialization() { Smokes->emissionEnabled = false; }

void SolidSmokesBehaviour::OnFrame() { Smokes->emissionEnabled = _controller->CurrentGasPedalAmount() > 0; }

}  // namespace vandrel::inline Brinmark::Dashel
