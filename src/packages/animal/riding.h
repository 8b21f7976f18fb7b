#pragma once

#include "packages/animal/animal_controller.h"

namespace vandrel {

class Rider;

/// An animal that can be ridden. The `AnimalInput` on its object is on only while it carries a rider.
class Mountable : public Component {
 public:
  /// Where the rider's origin goes; usually on a spine bone.
  Ref<Object> seat;
  /// A rider has come into reach, or left it.
  Event<bool> canBeMounted;
  Event<> mountedEvent;
  Event<> dismountedEvent;

  bool IsMounted() const { return static_cast<bool>(rider); }
  Ref<AnimalController> Animal() const { return object.Get<AnimalController>(); }
  bool IsFlying() const { return Animal() && Animal()->IsFlying(); }

  void OnWake() override { SetSteerable(false); }

 private:
  friend class Rider;
  void SetSteerable(bool steerable);

  Ref<Rider> rider;
};

/// Marks a trigger volume, on a mountable or below it, from which that can be mounted.
class MountTrigger : public Component {
 public:
  /// The state that the rider's mount layer plays while it climbs on.
  std::string mountAnimation = "Mount";

  Ref<Mountable> GetMountable() const { return object.GetInParent<Mountable>(); }
};

/// Hops its object onto a mountable and keeps it on the seat. It is never made the mount's child, so it outlives it.
/// With an animator on its object it sets the bool "Mounted" and the weight of the layer "Mounted". A game derives from
/// it to add its own rules and steps.
class Rider : public Component {
 public:
  /// What is in reach, or being ridden; whatever senses mount triggers sets both.
  Ref<Mountable> mount;
  Ref<MountTrigger> mountTrigger;
  /// The animal that comes when called, if it has one.
  Ref<Mountable> ownAnimal;
  float mountSeconds = 0.35f;

  /// From the mount command until the dismount.
  bool IsMounted() const { return mounted; }
  /// Seated.
  bool IsOnAnimal() const { return onAnimal; }
  bool IsMounting() const { return mounted && !onAnimal; }
  bool IsRiding() const { return mounted && onAnimal; }
  /// The controller of `mount`, or null.
  Ref<AnimalController> MountAnimalController() const { return mount ? mount->Animal() : nullptr; }

  virtual bool CanMount() const;
  /// Also during the hop, so that nothing has to wait for that.
  bool CanDismount() const { return mounted; }
  bool CanCallAnimal() const { return ownAnimal && !mounted && !mountTrigger; }

  virtual void MountAnimal();
  /// At once, leaving the rider upright where it sat. It also happens by itself when the mount is gone.
  virtual void DismountAnimal();
  void CallAnimal();

  void OnWake() override;

 protected:
  /// The hop has begun, in the animation pass that follows the command.
  virtual void OnMountingStarted() {}
  /// `mount` is still set, unless it was destroyed.
  virtual void OnDismountingStarted() {}

 private:
  void KeepSeated();
  void ShowMounted();

  bool mounted = false;
  bool onAnimal = false;
  std::optional<float> hopTime;
  Vec3 hopStart;
  Quat hopStartRotation;
  bool wasKinematic = false;
};

}  // namespace vandrel
