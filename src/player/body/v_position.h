#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class HeadController;

/// The player has a deer's body, a human one, a rider and a puppet, and drives one at a time. This keeps the others
/// with it, so that a change of state always starts where the player is.
class VPosition : public UpdateFromEx {
 public:
  VPosition() : UpdateFromEx(UpdateOrder::Order2) {}

  /// Where the rider waits on the deer.
  Ref<Object> RiderPosiTra;

  void UpdateMe() override;

 private:
  void OnStart() override;

  Ref<HeadController> head;
  Ref<Object> t_Character;
  Ref<Object> t_Human;
  Ref<Object> t_Rider;
};

}  // namespace vandrel
