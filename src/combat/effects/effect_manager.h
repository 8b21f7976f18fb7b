#pragma once

#include "combat/effect_type.h"
#include "framework/singleton_behaviour.h"

namespace vandrel {

/// Plays the effects of the effect table.
class EffectManager : public SingletonBehaviour<EffectManager> {
 public:
  static void EffectPlay(EffectType type, Vec3 point) {}  // TODO: its particles and its sound.
};

}  // namespace vandrel
