#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Sets a pickup down on the ground below it, and turns and bobs its model so that it catches the eye.
class PickupShow : public UpdateFromEx {
 public:
  Ref<Object> model;
  /// Degrees a second.
  float spin = 90;
  float bob = 0.12f;
  /// Of the model above the ground.
  float height = 1.1f;
  LayerMask ground;

  void UpdateMe() override;

 private:
  void OnStart() override;
};

}  // namespace vandrel
