/*
 * Plays a swing sound and raises one effect event when an attack state is entered.
 */
#include "combat/foot_attack_state.h"

#include "framework/ui/sound_manager.h"
#include "player/v_attack.h"
#include "player/vandrel_manager.h"

namespace vandrel {

void FootAttackState::OnStateEnter(Animator&) const {
  SoundManager::PlaySound_PitchRandom(SoundNumber::Swing, 20);
  const SkinType skin = VandrelManager::CurrentSkin();
  const bool scratches = effectIndex == 1 && (skin == SkinType::Tiger || skin == SkinType::You);
  // Index 1 becomes entry 2 for the Tiger and You skins; otherwise the index is used unchanged.
  // The list must hold that entry, since `at` throws beyond its end.
  VandrelManager::Instance()->VAttackScript->EffectEventList.at(scratches ? 2 : effectIndex)();
  if (effectIndex != 1 && skin == SkinType::Bear) SoundManager::PlaySound(SoundNumber::BearStomp);
}

}  // namespace vandrel
