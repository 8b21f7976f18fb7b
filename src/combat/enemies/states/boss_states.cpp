/*
 * Holds what bosses do in their behaviour states. Some approach the player frame by frame, some
 * switch beams, music or hit checks on entry and off again on leaving, and the transition states
 * choose the next state as soon as they begin.
 */
#include "combat/enemies/states/boss_states.h"

#include "combat/bosses/boss_deer.h"
#include "combat/bosses/boss_deer_manager.h"
#include "combat/bosses/boss_dog.h"
#include "combat/bosses/koala_beam.h"
#include "combat/enemies/enemy_agent_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/ui/bgm_manager.h"
#include "world/era_manager.h"

namespace vandrel {
namespace {

/// Makes the player the target, if there is one; answers whether there is anything to approach in this era.
bool AimApproach(Ref<Object>& target) {
  if (const auto player = PlayerTarget()) target = player;
  return target && EraManager::CurrentEra() == EraType::Future;
}

void Approach(Object& mover, const Object& target, float speed) {
  mover.Translate(Normalized(target.Position() - mover.Position()) * speed * Time::Delta(), Space::World);
}

}  // namespace

// With |= a flag that was already set stays on in other eras, and AimApproach still runs to find
// the target.
void AgentApproachKoala::OnStart() { isEnabled |= AimApproach(target); }

void AgentApproachKoala::OnStateUpdate() {
  if (isEnabled && target) Approach(object, *target, speed);
}

void AgentApproachSaru::OnStateBegin() {
  // Done at each entry, so the player is looked up anew every time.
  isEnabled |= AimApproach(target);
  BGMManager::PlayBGM_KOALA();
}

void AgentApproachSaru::OnStateUpdate() {
  // Stops at minDistance, where the koala's version keeps moving towards the target.
  if (isEnabled && target && Distance(object.Position(), target->Position()) > minDistance) {
    Approach(object, *target, speed);
  }
}

void AgentApproachSaru::OnStateEnd() { BGMManager::PlayBGM_KOALA_DIED(); }

// Empty entries are skipped. Each beam is enabled before it starts, and in the space battle the
// music is left alone.
void AgentBeam::Beam(bool on) {
  for (const Ref<KoalaBeam>& beam : KoalaBeams) {
    if (!beam) continue;
    beam->SetEnabled(on);
    on ? beam->BeamStart() : beam->BeamFinish();
  }
  if (EraManager::CurrentEra() != EraType::Space) on ? BGMManager::PlayBGM_KOALA() : BGMManager::PlayBGM_KOALA_DIED();
  if (audioSource) on ? audioSource->Play() : audioSource->Stop();
}

void AgentYouBeam::Beam(bool on) {
  if (koalaBeam) on ? koalaBeam->BeamStart() : koalaBeam->BeamFinish();
}

void BossDeerAttackFlag::OnStateBegin() {
  if (bossDeer) bossDeer->HitCheck(false);
}

void BossDeerAttackFlag::OnStateEnd() {
  if (bossDeer) bossDeer->HitCheck(true);
}

void BossDeerWalkTransition::OnStateBegin() {
  const auto fight = BossDeerManager::Instance();
  // Without a running fight the first state is taken.
  Transition(fight && fight->IsPlayed_Stand ? _SecondState : _FirstState);
}

void BossDogTransition::OnStateBegin() {
  using enum BossDog::ArmSTATE;
  const auto dog = object.Get<BossDog>();
  if (!dog) return;
  Log("R : {}L : {}", EnumName(dog->ArmSTATE_R), EnumName(dog->ArmSTATE_L));
  // An arm in the CarBroken state decides at once, the right one before the left; chance comes in
  // only when neither is.
  if (dog->ArmSTATE_R == CarBroken) return Transition(_PunchState_R_Long);
  if (dog->ArmSTATE_L == CarBroken) return Transition(_PunchState_L_Long);

  const int pick = Random().Int(0, 4);
  if (pick == 0 && dog->ArmSTATE_L != ArmBroken) {
    Log("_PunchState_L");
    Transition(_PunchState_L);
  } else if (pick == 1 && dog->ArmSTATE_R != ArmBroken) {
    Log("_PunchState_R");
    Transition(_PunchState_R);
  } else {
    // Reached by the other draws, and also when the drawn arm is broken, so a state is always
    // chosen.
    Transition(Random().Int(0, 2) == 0 ? _FootAttackState : _PunchState_Both);
  }
}

void SheepMuscleTransition::OnStateBegin() {
  if (!_Target.Get()) return;
  const float distance = Distance(object.Position(), _Target.Get()->Position());
  // Beyond distance_Missle it is always the missile; nearer, a draw of 1 gives it too. Otherwise,
  // with limits of 20 and 10, a target at 15 leads to the spawn state and one at 5 to the
  // explosion.
  if (Random().Int(0, 2) == 1 || distance > distance_Missle) return Transition(_MissileState);
  Transition(distance > distance_Spawn ? _SpawnState : _ExplosionState);
}

}  // namespace vandrel
