#pragma once

#include "combat/effect_type.h"
#include "framework/singleton_behaviour.h"

namespace vandrel {

/// Plays the effects of the effect table, in a scene with or without a manager. A copy lasts ten game seconds.
class EffectManager : public SingletonBehaviour<EffectManager> {
 public:
  /// How many children the manager's own object keeps. Effects are not among them, so a burst of sparks never cuts an
  /// explosion short.
  int maxEfxCount = 20;

  static void EffectPlay(EffectType type, Vec3 point, Quat rotation = {});
  static void EffectPlay(EffectType type, Vec3 point, bool useTemplateRotation);
};

}  // namespace vandrel
