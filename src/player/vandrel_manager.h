#pragma once

#include "framework/selectable.h"
#include "framework/singleton_behaviour.h"
#include "player/skin_type.h"
#include "player/vstate.h"

namespace vandrel {

class CameraShake;
class HeadController;
class VEquipChecker;
class VRider;

/// The root of the player, one in each play scene.
// TODO: the state machine and the other parts.
class VandrelManager : public SingletonBehaviour<VandrelManager> {
 public:
  /// `Normal` when there is no player.
  static VSTATE CurrentSTATEValue() { return Instance() ? Instance()->CurrentSTATE.Value() : VSTATE::Normal; }
  /// `Deer` when there is no player.
  static SkinType CurrentSkin() { return SkinType::Deer; }  // TODO: the mesh's skin.
  /// Zero when there is no player.
  static Vec3 VPosition() { return Instance() ? Instance()->object.Position() : kZero; }  // TODO: the hit box's.

  Selectable<VSTATE> CurrentSTATE;
  bool IsNoDamage = false;
  bool IsMaxPower = false;
  Ref<HeadController> HeadControllerScript;
  Ref<VRider> VRiderScript;
  Ref<VEquipChecker> VEquipCheckerScript;
  Ref<CameraShake> CameraShakeScript;
  /// Off in low-load mode.
  Ref<Component> ProjectorScript;
};

}  // namespace vandrel
