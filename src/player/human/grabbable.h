#pragma once

#include "engine/core/component.h"
#include "player/equipment/grab_type.h"

namespace vandrel {

class EnemyController;
class RigidBody;

/// Something that the human form can pick up. Its object has a trigger, and the tag "Grabbable".
class Grabbable : public Component {
 public:
  /// Whose body it is, if anyone's.
  Ref<EnemyController> _enemyController;
  /// Where it is held, in the space of the held body.
  Vec3 Buffer;
  vandrel::GrabType GrabType = vandrel::GrabType::Other;
  /// The body to hold, if not the one on its object.
  Ref<RigidBody> GrabTarget;

  bool CanGrab() const;
  virtual void GrabbedStart();
  virtual void GrabbedFinish();
};

// While a sword is held it is hidden, and the player shows a copy of it in the hand.

class Katana : public Grabbable {
 public:
  Ref<Object> katana;
  /// Its glow.
  Ref<Object> effect;

  void GrabbedStart() override;
  void GrabbedFinish() override;

 private:
  void OnWake() override { GrabType = vandrel::GrabType::Katana; }
};

class Lightsaber : public Grabbable {
 public:
  Ref<Object> light;
  Ref<RigidBody> rigidbody;
  /// It hangs in the air until it is first taken.
  bool useKinematic = true;

  void GrabbedStart() override;
  void GrabbedFinish() override;

 private:
  void OnWake() override;
};

}  // namespace vandrel
