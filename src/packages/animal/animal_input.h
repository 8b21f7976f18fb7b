#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// Steers the `AnimalController` on its object by the move stick, with up meaning away from the camera.
class AnimalInput : public Component {
 public:
  /// The main camera's object if not set.
  Ref<Object> view;

  void OnDisable() override { Steer(kZero); }

 private:
  void OnFrame() override;
  void Steer(Vec3 direction);
};

}  // namespace vandrel
