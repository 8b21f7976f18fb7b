#pragma once

#include "framework/data/enemy_data_scriptable.h"
#include "framework/singleton_behaviour.h"

namespace vandrel {

class Animator;
class Text;

/// Sends the waves, counts the police, shows the extinction banners and keeps the bodies few.
class EnemyManager : public SingletonSerializedBehaviour<EnemyManager> {
 public:
  static constexpr int kMostBodies = 20;

  static bool IsPolice(EnemyType type);
  static Template EnemyPrefabFromType(EnemyType type);
  /// The levels of the scene's era.
  static const EnemySpawnTable& SpawnList();

  /// Without any, no wave comes.
  Refs<Object> EnemySpawnPositionList;
  /// Those spawned here and the dog boss, less the police that died.
  int EnemyCount = 0;
  /// The banners, each played by the trigger "Start".
  Ref<Animator> ExtinctionAnimator;
  Ref<Animator> ExtinctionAnimator_Dolphin;
  Ref<Animator> ExtinctionAnimator_Tornade;
  Ref<Text> ExtinctTime;

  /// That level's wave, one enemy a frame, also during a pause. Only the normal and the future era have waves.
  void EnemySpawn(DisasterLevel level) { Run(_EnemySpawn(level)); }
  /// All at once.
  void EnemySpawn(const Object& spawnTransform, EnemyType type, int count);

  void DiePoliceCheck(EnemyType type);
  /// A dolphin has died; the third ends their battle.
  void DieDLCCheck();
  void DieTornadeCheck();
  /// Takes charge of a dead body, and clears the oldest away when there are too many.
  void EnemyDied(Object& body);
  /// The real time since the scene started, as "1:02:03".
  std::string ExtinctTimeText() const;

 private:
  void OnStart() override { extinctStartTime = Time::Real(); }
  Routine _EnemySpawn(DisasterLevel level);

  float extinctStartTime = 0;
  int dolphinCount = 0;
};

}  // namespace vandrel
