/*
 * Runs the dog's solo stage: a delay, then spinning until Die stops it, and finally a ragdoll in
 * its place. Spin keeps the turning, the damaging collider and the sound in step.
 */
#include "combat/bosses/boss_dog_only.h"

#include "combat/enemies/enemy_attacks.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "framework/props/auto_rotate.h"
#include "framework/scene_managers.h"
#include "framework/ui/bgm_manager.h"
#include "packages/graph/behaviour_graph.h"
#include "world/steam_achievements.h"

namespace vandrel {

void BossDogOnly::OnStart() {
  // Hung under the common parent for enemies, the dog no longer depends on the object it came
  // with.
  object.SetParent(SpawnParentManager::Instance()->Enemies);
  Run(SpinSoon());
  if (!BGMManager::IsNormalBGM_DLC()) endBGM->Play();
}

Routine BossDogOnly::SpinSoon() {
  co_await Seconds(kSpinDelay);
  animator->SetTrigger("Rotate");
  Spin(true);
}

void BossDogOnly::Spin(bool on) {
  autoRotate->SetEnabled(on);
  hitCollider->IsActive = on;
  on ? rotateSound->Play() : rotateSound->Stop();
}

void BossDogOnly::Die() {
  StopRoutines();  // One that is beaten before it spins must not get up to do so.
  Spin(false);
  animator->SetTrigger("Dead");
  graph->GoTo("Dead");
  SteamAchievements::Unlock(ACHVType::Town_Musicians_of_Bremen);
}

void BossDogOnly::ChangeRagdoll() {
  // The body is created first, from the dog's present position and rotation, and only then is the
  // dog hidden.
  ragdollTemplate.Instantiate({object.Position(), object.Rotation()});
  object.SetActive(false);
}

}  // namespace vandrel
