#pragma once

#include "combat/bosses/boss_dog.h"
#include "combat/object_has_health_bar.h"
#include "engine/animation/state_hook.h"
#include "engine/audio/audio_source.h"

namespace vandrel {

class AutoRotate;

/// A part of the dog boss that can be broken. A fifth of what it loses goes on to the boss, unless it is the sheep.
class BossDogHitBox : public ObjectHasHealthBar {
 public:
  Ref<BossDog> bossDog;
  BossDogHitType hitType = BossDogHitType::Other;
  bool canDestroy = true;
  /// Until the sheep can be broken again.
  float waitNextTime = 3;
  /// The most that a car passes on to the boss, and how much it has so far.
  float canDamagePer = 20;
  float damagedPer = 0;

  using ObjectHasHealthBar::GetDamage;
  void GetDamage(float damage) override;
  void Destroy() override;
};

/// Never breaks, but spins faster with every hit.
class BossDogHolo : public ObjectHasHealthBar {
 public:
  Ref<AutoRotate> autoRotate;
  Vec3 addRotateSpeed;

  using ObjectHasHealthBar::GetDamage;
  void GetDamage(float damage) override;
};

class DogSounds : public Component {
 public:
  std::vector<AudioClipPtr> DogVoices;
  Ref<AudioSource> audioSource;

  /// Also an animation event.
  void _DogVoicePlay(int index) { audioSource->PlayOneShot(DogVoices.at(index)); }

 private:
  void OnMessage(std::string_view method, std::string_view argument) override;
};

/// Leaving the animator state draws the boss's arms back.
class BossDogArmTransition : public StateHook {
  void OnStateExit(Animator& animator) const override;
};

}  // namespace vandrel
