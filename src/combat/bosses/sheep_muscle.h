#pragma once

#include "combat/enemy_type.h"
#include "engine/audio/audio_source.h"

namespace vandrel {

class ParticleSystem;
class PitchRandomizer;
class SheepMissile;

/// The giant sheep's attacks. Each operation is also an animation event of the same name.
class SheepMuscle : public Component {
 public:
  Ref<Object> sheepSpawnTransform;
  Template sheepTemplate;
  EnemyType spawnEnemyType = EnemyType::Sheep;
  std::vector<AudioClipPtr> Voices;
  AudioClipPtr spawnSound;
  Template sheepMissile;
  /// Missiles appear at each in turn.
  Refs<Object> SpawnPositions;
  Ref<ParticleSystem> explosion;
  Ref<PitchRandomizer> explosionAudio;
  Ref<AudioSource> voice;
  /// Those that wait to be launched.
  Refs<SheepMissile> SheepMissiles;
  int currentSpawnIndex = 0;

  void AttackVoicePlay();
  /// They summon one, or with a cry three if they are sheep, unless there is a crowd already.
  void _SheepSpawn() { Summon(1); }
  void _SheepSpawn2();
  void _SheepMissileSpawn();
  void _SheepMissileGo();
  void SheepExplosion();

 private:
  void OnStart() override;
  void OnMessage(std::string_view method, std::string_view argument) override;
  void Summon(int sheepCount);
};

}  // namespace vandrel
