#pragma once

#include "framework/singleton_behaviour.h"
#include "world/era_type.h"

namespace vandrel {

/// The scene's era.
// TODO: the warps between eras.
class EraManager : public SingletonBehaviour<EraManager> {
 public:
  static bool IsTravering() { return false; }  // TODO: whether a journey is under way.
  /// `Normal` in a scene without a manager.
  static EraType CurrentEra() { return Instance() ? Instance()->era : EraType::Normal; }

  EraType era = EraType::Normal;
};

}  // namespace vandrel
