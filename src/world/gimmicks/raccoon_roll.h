#pragma once

#include "engine/core/component.h"

namespace vandrel {

class Animator;

/// A raccoon that rolls along with a little human on its back: a moment after the player mounts, the player's own
/// meshes go and the rider's come; they go again when the player gets off.
class RaccoonRoll : public Component {
 public:
  /// Its children are the rider's body parts.
  Ref<Object> humanTransform;
  Ref<Animator> humanAnimator;

  void Mounted();
  void DisMounted();

 private:
  void OnFrame() override;
  Routine ShowRider();
};

}  // namespace vandrel
