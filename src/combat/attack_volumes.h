#pragma once

#include "engine/core/component.h"
#include "player/v_attack_type.h"

namespace vandrel {

/// A trigger that burns what enters it and, when its attack has an interval, what stays in it.
class DragonFire : public Component {
 public:
  VAttackType vAttackType = VAttackType::Dragon;
  bool IsActive = true;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override { Burn(other); }
  void OnTriggerStay(Collider& other) override;
  void Burn(Collider& other);

  bool hasInterval = false;
};

/// A trigger that makes an effect where something with a tag enters it. The effect must end itself.
class TouchAndEffect : public Component {
 public:
  Template effectObj;
  std::string targetTag;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vandrel
