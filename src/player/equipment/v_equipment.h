#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// What the equipment holder puts on and takes off.
class IGrabbable {
 public:
  virtual void OnEquip() = 0;
  virtual void OnUnequip() = 0;

 protected:
  ~IGrabbable() = default;
};

/// Something that the player wears or wields. It lives hidden on the player and is shown while it is worn; hidden, it
/// is not stepped. Between `Use_Start` and `Use_Finish` the attack button drives it.
class VEquipment : public UpdateFromExSerialized, public IGrabbable {
 public:
  VEquipment() : UpdateFromExSerialized(UpdateOrder::Order2) {}

  /// The item is worn. As it wakes it puts itself on or takes itself off to match, so a vehicle's own weapon, which
  /// leaves this set, stays where it is.
  bool IsEquipped = true;
  bool IsUsing = false;

  void OnEquip() override;
  /// Also ends its use, so that a gun taken off while firing does not fire by itself when it is worn again.
  void OnUnequip() override;
  virtual void Use_Start() { IsUsing = true; }
  virtual void Use_Finish() { IsUsing = false; }

 protected:
  void OnWake() override;
};

}  // namespace vandrel
