#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "framework/update_from_ex.h"
#include "player/vstate.h"

namespace vandrel {

class RayController;
class VandrelManager;

/// The attack that needs no equipment: the deer's kicks, the human form's blows, and in space a beam from the antlers
/// that charges while it is held.
class VAttack : public UpdateFromEx {
 public:
  struct Beam {
    Ref<Object> lightning;
  };

  VAttack() : UpdateFromEx(UpdateOrder::Order2) {}

  /// On from the press to the release.
  Ref<Collider> InAttackCollider;
  /// Charging, then charged.
  std::array<Beam, 2> BeamList;
  Ref<Object> beamStartTransform;
  float for2chargeTime = 1;
  /// Raised by number from the kick states.
  std::vector<Event<>> EffectEventList;
  float lastAttackefTime = 0;

  void GetButtonDown_Attack();
  /// A jump ends a kick but not the beam.
  void GetButtonUp_Attack(bool isJump);
  void StateChanged(VSTATE state);

  void AttackBeam_Start();
  void AttackBeam_Update();
  void AttackBeam_Finish();
  void Fire(bool isShot2);

  void UpdateMe() override;

 private:
  void OnStart() override;

  Ref<VandrelManager> d;
  Ref<RayController> RayCTRL;
  bool isShooting = false;
  float chargeStartedTime = 0;
  float lastFiredTime = 0;
  float fireInterval = 0;
  AudioClipPtr fireSFX_1;
  AudioClipPtr fireSFX_2;
};

}  // namespace vandrel
