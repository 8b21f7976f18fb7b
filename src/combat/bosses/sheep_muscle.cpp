/*
 * Answers the giant sheep's animation events: `OnMessage` turns an event's name into the call of
 * the same name. Summoning goes through the enemy manager and is held back by a crowd limit.
 * Missiles take two steps: `_SheepMissileSpawn` hangs one up and records it in `SheepMissiles`,
 * and a later `_SheepMissileGo` launches all that are recorded.
 */
#include "combat/bosses/sheep_muscle.h"

#include "combat/bosses/sheep_missile.h"
#include "combat/effects/effect_components.h"
#include "combat/effects/effect_manager.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "framework/scene_managers.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/sound_number.h"
#include "world/enemy_manager.h"

namespace vandrel {
namespace {

/// Beyond these it summons no sheep, and nothing else.
constexpr int kMostPolice = 14, kMostOthers = 4;
constexpr int kFlock = 3;

Object& EnemiesFolder() { return *SpawnParentManager::Instance()->Enemies; }

}  // namespace

void SheepMuscle::OnStart() { sheepTemplate = EnemyManager::EnemyPrefabFromType(spawnEnemyType); }

void SheepMuscle::AttackVoicePlay() {
  if (!Voices.empty()) voice->PlayOneShot(Random().Pick(Voices));
}

void SheepMuscle::Summon(int sheepCount) {
  SoundManager::PlaySound(SoundNumber::Summon);
  EnemyManager& enemies = *EnemyManager::Instance();
  const bool isSheep = spawnEnemyType == EnemyType::Sheep;
  // Sheep are limited by the manager's count, other types by the children of the enemies' folder.
  // The test comes before the spawn, so a count of 14 still lets a flock of three through. The
  // sound and the effect play even when nothing is summoned.
  if (isSheep ? enemies.EnemyCount <= kMostPolice : EnemiesFolder().ChildCount() <= kMostOthers) {
    enemies.EnemySpawn(*sheepSpawnTransform, spawnEnemyType, isSheep ? sheepCount : 1);
  }
  EffectManager::EffectPlay(EffectType::SheepSummon, sheepSpawnTransform->Position(), true);
}

void SheepMuscle::_SheepSpawn2() {
  AttackVoicePlay();
  Summon(kFlock);
}

void SheepMuscle::_SheepMissileSpawn() {
  // The index wraps, so three positions are used as 0, 1, 2, 0; the `max` keeps the divisor above
  // zero for an empty list.
  const Object& place = *SpawnPositions.at(currentSpawnIndex++ % std::max<size_t>(SpawnPositions.size(), 1));
  SheepMissiles.push_back(
      sheepMissile.Instantiate({place.Position(), place.Rotation(), EnemiesFolder()}).Get<SheepMissile>());
}

void SheepMuscle::_SheepMissileGo() {
  AttackVoicePlay();
  // Emptying the list first means that each missile is launched once and the next volley starts
  // afresh. Those shot down while waiting are skipped as null.
  for (const Ref<SheepMissile>& missile : std::exchange(SheepMissiles, {})) {
    if (missile) missile->IsActive = true;
  }
  SoundManager::PlaySound(SoundNumber::Launch);
}

void SheepMuscle::SheepExplosion() {
  AttackVoicePlay();
  explosion->Play();
  explosionAudio->Play();
}

void SheepMuscle::OnMessage(std::string_view method, std::string_view) {
  if (method == "AttackVoicePlay") AttackVoicePlay();
  if (method == "_SheepSpawn") _SheepSpawn();
  if (method == "_SheepSpawn2") _SheepSpawn2();
  if (method == "_SheepMissileSpawn") _SheepMissileSpawn();
  if (method == "_SheepMissileGo") _SheepMissileGo();
  if (method == "SheepExplosion") SheepExplosion();
}

}  // namespace vandrel
