#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The space battle.
class SpaceManager : public SingletonBehaviour<SpaceManager> {
 public:
  void YouDamagedVoicePlay() {}                // TODO: the cry of an enemy that is hit.
  void YouDieVoicePlay() {}                    // TODO: the cry of one that dies.
  static bool IsWave1Skip() { return false; }  // TODO: whether the battle has been lost often enough.

  /// "Menu" does not skip the cut-scene that is playing.
  bool CantSkip = false;

  void StartBattle() {}      // TODO: start the waves.
  void Dead() {}             // TODO: pause the battle and count the loss.
  void DoMenu(bool open) {}  // TODO: pause the battle's timeline, or resume it unless a scene is loading.
};

}  // namespace vandrel
