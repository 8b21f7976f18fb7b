/*
 * Swaps the selfie object, moved to the player on each call, with the hidden objects, and switches
 * all listed effects together.
 */
#include "player/camera/v_photo.h"

#include "player/vandrel_manager.h"

namespace vandrel {

void VPhoto::DoSelfie(bool active) {
  SelfieObj->SetActive(active);
  SelfieObj->SetPosition(VandrelManager::VPosition());
  for (const Ref<Object>& hidden : HideObjsInPhoto) hidden->SetActive(!active);
}

void CamQ::SetEffects(bool on) {
  for (const Ref<UpdateFromEx>& effect : CamEffectList) effect->SetEnabled(on);
}

}  // namespace vandrel
