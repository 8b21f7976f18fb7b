/*
 * Sets the wheel's turn from the number of children left under its parent object.
 */
#include "world/slave_rotator.h"

#include "combat/enemies/enemy_controller.h"
#include "engine/core/time.h"
#include "world/power_plant.h"

namespace vandrel {

void SlaveRotator::OnStart() {
  for (int i = 0; i < SlaveParent->ChildCount(); ++i) {
    if (const auto enemy = SlaveParent->Child(i).Get<EnemyController>()) enemy->SetIsPushing(true);
  }
}

void SlaveRotator::UpdateMe() {
  if (isStoped) return;
  const int pushing = SlaveParent ? SlaveParent->ChildCount() : 0;
  if (pushing == 0) {
    // Latched first, so the power is cut once; a missing parent counts as empty.
    isStoped = true;
    PowerPlant::Cut(Cables);
    return;
  }
  // Three children at 10 degrees each give 30 a second.
  CurrentSpeed = RotationSpeed * static_cast<float>(pushing);
  object.Rotate(Euler(CurrentSpeed * Time::Delta()), Space::World);
}

}  // namespace vandrel
