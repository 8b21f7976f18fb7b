#pragma once

#include "framework/update_from_ex.h"
#include "packages/tween/tween.h"
#include "player/v_attack_type.h"

namespace vandrel {

struct ShakeSetting {
  static constexpr float duration = 0.1f;
  static constexpr float strength = 0.1f;
};

/// A prop or creature that the player can wreck. It goes on the object that has the colliders. A class that overrides
/// `GetDamage` keeps the other two with a using-declaration.
class ObjectHasHealthBar : public UpdateFromEx {
 public:
  explicit ObjectHasHealthBar(vandrel::UpdateOrder list = UpdateOrder::Static) : UpdateFromEx(list) {}

  /// Hits only show the bar.
  bool isInvincible = false;
  /// Divides the damage. It also sets the thrill, the size of the explosion and whether a chest may drop.
  float Durability = 1;
  float HP = 100;
  bool hasBreak = false;
  /// What breaks into pieces, and what the bar follows; its own object unless set.
  Ref<Object> explodeObject;
  Ref<Object> HPDisplayObj;
  /// The part of its size by which a hit shakes it.
  float shakeStrength = ShakeSetting::strength;

  /// Refuses a hit that comes within `damageInterval` of the last one that came this way.
  bool GetDamage(float damage, float damageInterval);
  void GetDamage(VAttackType type);
  virtual void GetDamage(float damage);
  /// Breaks it now.
  virtual void Destroy();

  void EffectPlay();
  void Shake();
  void Resize() { object.SetLocalScale(originalScale); }
  void AddFractureOption();

 protected:
  void OnStart() override;
  /// What every break begins with. A negative `shownDamage` shows no number.
  void MarkBroken(float shownDamage);

  Vec3 originalScale = kOne;
  float lastDamagedTime = 0;

 private:
  Tween shake;
};

/// The prehistoric fish, which is worth an achievement.
class HealthDunkleosteus : public ObjectHasHealthBar {
 public:
  void Destroy() override;
};

/// Takes other objects with it.
class ObejctHasHealthBarDestroyer : public ObjectHasHealthBar {
 public:
  Refs<Object> ExplodeObjects;

  void Destroy() override;
};

/// Raises an event as it breaks, and gives neither thrill nor a chest.
class ObjectHasHealthBarWithEvent : public ObjectHasHealthBar {
 public:
  Event<> destroyEvent;

  void Destroy() override;
};

/// Breaks into pieces as soon as it starts.
class DestroyOnStart : public UpdateFromEx {
  void OnStart() override;
};

}  // namespace vandrel
