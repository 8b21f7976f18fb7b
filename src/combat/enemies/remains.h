#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

// What clears away and throws about the things that a fight leaves behind.

/// Destroys its object after `DestroyTime` of being active.
class RagdollDestroyer : public UpdateFromEx {
 public:
  bool IsActive = true;
  float DestroyTime = 5;

  void UpdateMe() override;
};

/// Sets its object's body spinning at random.
class BodyAddForce : public UpdateFromEx {
 public:
  BodyAddForce() : UpdateFromEx(UpdateOrder::Static) {}

  void OnStart() override;
};

/// Also throws it back and up, and hides `destroyObject` (its own, unless set) after `destroyTime`.
class BodyAddForceCustom : public UpdateFromEx {
 public:
  float destroyTime = 3;
  Ref<Object> destroyObject;

  void OnStart() override;
  void UpdateMe() override;
};

}  // namespace vandrel
