#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The ship that lies in the bay.
class DLCShip : public Component {
 public:
  void RideOn(Object& vehicle) {}  // TODO: follow the vehicle.
  void RideOff() {}                // TODO: stay where it is.
};

/// The sea area's two battles.
class DLCParent : public SingletonBehaviour<DLCParent> {
 public:
  Ref<DLCShip> Ship;

  static void DieDolphin() {}                      // TODO: end the dolphins' battle.
  static void DieTornade() {}                      // TODO: end the tornado's battle.
  void DolphinAcitve(bool active) {}               // TODO: start or end the dolphins' battle.
  void TornadeActive(bool active, bool isDead) {}  // TODO: start or end the tornado's battle.
};

}  // namespace vandrel
