/*
 * Passes the start and end of a hold on to the enemy, if there is one, and switches a sword's own
 * model off for the time between. The two calls must come in pairs, or a sword stays hidden.
 */
#include "player/human/grabbable.h"

#include "combat/enemies/enemy_controller.h"
#include "engine/physics/rigid_body.h"
#include "framework/ui/sound_manager.h"

namespace vandrel {

// Only a living enemy that is already grabbed is refused; a dead one can be taken again.
bool Grabbable::CanGrab() const { return !_enemyController || _enemyController->HP <= 0 || !_enemyController->Grabbed; }

void Grabbable::GrabbedStart() {
  if (_enemyController) _enemyController->GrabbedStart();
}

void Grabbable::GrabbedFinish() {
  if (_enemyController) _enemyController->GrabbedFinish();
}

void Katana::GrabbedStart() {
  SoundManager::PlaySound(SoundNumber::KatanaDraw);
  katana->SetActive(false);
  Grabbable::GrabbedStart();
  effect->SetActive(false);
}

void Katana::GrabbedFinish() {
  katana->SetActive(true);
  Grabbable::GrabbedFinish();
  effect->SetActive(true);
}

void Lightsaber::OnWake() {
  if (useKinematic) rigidbody->SetKinematic(true);
  GrabType = vandrel::GrabType::Lightsaber;
}

void Lightsaber::GrabbedStart() {
  if (useKinematic) rigidbody->SetKinematic(false);
  SoundManager::PlaySound(SoundNumber::SaberIgnite);
  light->SetActive(false);
  Grabbable::GrabbedStart();
}

void Lightsaber::GrabbedFinish() {
  // The body stays under physics here, so a released saber does not go back to hanging.
  if (useKinematic) rigidbody->SetKinematic(false);
  light->SetActive(true);
  Grabbable::GrabbedFinish();
}

}  // namespace vandrel
