#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The fight with the two future deer.
class BossDeerManager : public SingletonSerializedBehaviour<BossDeerManager> {
 public:
  bool IsPlayed_Stand = false;

  void ChangedHP(int hp, bool isSecond) {}  // TODO: show that deer's health.
  void PlayTimeline_Stand() {}              // TODO: the cut-scene in which the deer stands up.
  void PlayTimeline_End() {}                // TODO: the cut-scene that ends the fight.
  void Dead() {}                            // TODO: count the lost fight.
};

}  // namespace vandrel
