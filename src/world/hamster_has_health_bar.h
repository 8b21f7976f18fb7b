#pragma once

#include "combat/object_has_health_bar.h"

namespace vandrel {

class Animator;
class AutoRotate;
class MeshRenderer;

/// A hamster running in a wheel that powers part of the city. Broken, it drops off the slowing wheel and cuts its
/// power; it gives no thrill and leaves no pieces.
class HamsterHasHealthBar : public ObjectHasHealthBar {
 public:
  Ref<AutoRotate> autoRotate;
  /// Seconds for the wheel to run down, and before the hamster can be picked up.
  float StopTime = 5;
  /// This source's cables.
  Refs<MeshRenderer> Cables;

  void Destroy() override;
  Ref<Animator> animator();

 private:
  Routine Fall();
  Ref<Animator> _animator;
};

}  // namespace vandrel
