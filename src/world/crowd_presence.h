#pragma once

#include "engine/core/component.h"

namespace vandrel {

class NavAgent;

/// Makes its object, which no agent of its own walks, known to the walkers on the navigation mesh: the player in any
/// form, a mount, or a figure that a cut-scene moves. They steer round it instead of walking into it or through it.
/// It keeps an agent on the mesh under the object that never walks by itself, and drops it while the object is off the
/// mesh: up on a roof, thrown through the air.
class CrowdPresence : public Component {
 public:
  /// The room that it takes.
  float radius = 0.7f;

 private:
  void OnWake() override;
  void OnFrame() override;

  Ref<NavAgent> agent;
};

}  // namespace vandrel
