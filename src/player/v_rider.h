#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class AnimalController;
class DeerRider;
class VVehicleChecker;

/// Takes the player's buttons to whatever is ridden, or could be: an animal first, else a vehicle.
class VRider : public UpdateFromEx {
 public:
  Ref<VVehicleChecker> VVehicleCheckerScript;
  Ref<DeerRider> RiderScript;
  Ref<Collider> deerCollisionBox;

  bool CanDismount() const;
  bool IsRidingDragon() const;
  /// Gets on or off, and answers whether it did.
  bool GetButtonDown_Mount();
  /// Steers a vehicle.
  void Update_Rider(Vec2 leftStick);

  void GetButtonDown_Jump();
  void GetButtonDown_Attack();
  // These only matter on the dragon.
  void GetButtonUp_Jump();
  void GetButtonUp_Attack();
  void GetButtonDown_Human();
  void GetButtonUp_Human();
  void GetButtonDown_Neck();

  void EnableDeerCollisionBox(bool enable);
  /// Called just before the game pauses or resumes.
  void TimeScaleChange(bool isZero);

  void UpdateMe() override;

 private:
  // Null unless one is being ridden.
  Ref<AnimalController> Mount() const;
  Ref<AnimalController> Dragon() const;
};

}  // namespace vandrel
