/*
 * Decides which of the three bodies is active and what is drawn on it. A change of skin stores the
 * new value, raises skinChanged and then goes through Dress, which sets the renderers and skin
 * objects and ends in ChangeSkin_ByState. That last step also stands alone, for when only the
 * state matters. Bread is the exception: all three bodies are hidden and VBread takes over.
 */
#include "player/skins/v_mesh.h"

#include "engine/render/renderer.h"
#include "framework/ui/sound_manager.h"
#include "player/equipment/v_equip_checker.h"
#include "player/skins/v_bread.h"
#include "player/vandrel_manager.h"
#include "world/era_manager.h"
#include "world/zone_manager.h"

namespace vandrel {

void VMesh::OnStart() {
  ChangeSkin_ByState();
  if (EraManager::CurrentEra() != EraType::Space) return;
  Antlers[0]->object.SetActive(false);
  Antlers[1]->object.SetActive(true);
}

void VMesh::SetCurrentSkinType(SkinType skin) {
  // Stored before the event goes out, so a listener that asks CurrentSkinType gets the new skin.
  _CurrentSkinType = skin;
  skinChanged(skin);
}

bool VMesh::SkinReset(bool soundOn) {
  if (_CurrentSkinType == SkinType::Deer) return false;
  if (soundOn) SoundManager::PlaySound(SoundNumber::TakeOff);
  SetCurrentSkinType(SkinType::Deer);
  Dress();
  return true;
}

void VMesh::SkinChange_ByType(SkinType skin) {
  if (skin == _CurrentSkinType) return;
  // VZoneChecker::OnTriggerStay takes up a zone only while the current one is Other, so this makes
  // it read the player's zone anew.
  if (ZoneManager::Instance()) ZoneManager::SetCurrentZoneType(ZoneType::Other);
  SetCurrentSkinType(skin);
  if (skin != SkinType::Bread)
    SoundManager::PlaySound(skin == SkinType::Deer ? SoundNumber::TakeOff : SoundNumber::Boing);
  Dress();
}

void VMesh::Dress() {
  VandrelManager& player = *VandrelManager::Instance();
  const bool isBread = _CurrentSkinType == SkinType::Bread;
  BreadSMR->SetEnabled(isBread);
  if (!isBread) player.VBreadScript->BreadChange(false);
  DeerMeshSetActive(_CurrentSkinType == SkinType::Deer);
  for (int index = 0; index < std::ssize(DLC_NormalSet); ++index) {
    // At most one index matches: Tiger gives 0 and shows the first pair, while a skin whose place
    // is not 0 to 3 switches all four off.
    SkinSetActive_Index(index, index == SetIndex(_CurrentSkinType));
  }
  // Needed on the way out of bread too, which had hidden all three bodies.
  ChangeSkin_ByState();
  player.VEquipCheckerScript->ChangeEquipPosition_ByState(player.CurrentSTATE.Value());
}

void VMesh::ChangeSkin_ByState() {
  const VSTATE state = VandrelManager::CurrentSTATEValue();
  if (_CurrentSkinType == SkinType::Bread) {
    AllMeshObjectHide();
    return VandrelManager::Instance()->VBreadScript->SetCurrentState();
  }
  // States other than Human and Ride, Ragdoll among them, fall to NormalSMR.
  const Ref<Renderer> shown = state == VSTATE::Human ? HumanSMR : state == VSTATE::Ride ? RideSMR : NormalSMR;
  for (const Ref<Renderer>& body : {NormalSMR, RideSMR, HumanSMR}) body->object.SetActive(body == shown);
}

void VMesh::AllMeshObjectHide() {
  for (const Ref<Renderer>& body : {NormalSMR, RideSMR, HumanSMR}) body->object.SetActive(false);
}

void VMesh::AntlerFlash(bool flashing) { Antlers[1]->SetMaterial(AntlersMaterialSet[flashing]); }

void VMesh::DeerMeshSetActive(bool active) {
  NormalSMR->SetEnabled(active);
  HumanSMR->SetEnabled(active);
}

void VMesh::SkinSetActive_Index(int index, bool active) {
  DLC_NormalSet.at(index)->SetActive(active);
  DLC_HumanSet.at(index)->SetActive(active);
}

}  // namespace vandrel
