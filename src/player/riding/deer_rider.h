#pragma once

#include "packages/animal/riding.h"

namespace vandrel {

/// The deer on an animal's back: the package's rider, tied to the player's state.
class DeerRider : public Rider {
 public:
  bool IsRidingDragon = false;

  bool CanMount() const override;
  void MountAnimal() override;
  void DismountAnimal() override;

 private:
  void OnMountingStarted() override;
  void OnDismountingStarted() override;
};

/// Tells the rider which animal is in reach.
class VMountChecker : public Component {
 public:
  Ref<Rider> rider;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace vandrel
