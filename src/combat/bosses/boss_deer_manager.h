#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

class BossDeer;
class EnemyController;
class IconRow;
class ValueBar;

/// The fight with the two future deer. The first fights alone until it is down to half; the second then stands up, and
/// the fight is won when both are down. Each loss adds a heart to the next attempt, from the fourth attempt on.
class BossDeerManager : public SingletonSerializedBehaviour<BossDeerManager> {
 public:
  static constexpr int kMostHearts = 25;
  static constexpr int kFewestCountedHearts = 4;

  Ref<EnemyController> deer1, deer2;
  Ref<BossDeer> bossDeer1;
  bool IsPlayed_Stand = false;
  bool IsPlayed_End = false;
  Ref<ValueBar> deer1HP, deer2HP;
  /// The second deer's bar, shown once it stands.
  Ref<Object> deer2HPObject;
  /// The player's hearts.
  Ref<IconRow> repeated;
  int hCount = 1;
  bool isDead = false;

  // These do nothing in a scene without the fight.
  static void ChangedHP(int hp, bool isDeer2);
  static void PlayTimeline_Stand();
  static void PlayTimeline_End();

  void _ChangedHP(int hp, bool isDeer2);
  void _PlayTimeline_Stand();
  void _PlayTimeline_End();
  /// The player has lost this attempt.
  void Dead();
  void PlayBGM();
  void PlayBGM_2();

 private:
  void OnStart() override;
};

}  // namespace vandrel
