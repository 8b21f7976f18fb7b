/*
 * Puts the bread skin on and fits its legs to what the player is doing. BreadChangeStart goes
 * through BreadChange and then plays the timeline, while SetCurrentState hangs the object on the
 * parent for the current state and gives the legs' solvers matching targets.
 */
#include "player/skins/v_bread.h"

#include "framework/ui/touch/touch_button_manager.h"
#include "packages/ik/chain_ik.h"
#include "player/skins/v_mesh.h"
#include "player/vandrel_manager.h"
#include "world/city_timeline_manager.h"

namespace vandrel {

bool VBread::DeerIsBread() { return VandrelManager::CurrentSkin() == SkinType::Bread; }
bool VBread::CanBecomeDeerSkin() { return DeerIsBread() && VandrelManager::StateIsNormalOrHuman(); }

bool VBread::BreadChangeStart() {
  if (DeerIsBread()) return false;
  BreadChange(true);
  CityTimelineManager::Instance()->PlayTimeline(PlayableType::Bread);
  return true;
}

void VBread::BreadChange(bool active) {
  TouchButtonManager::Instance()->ButtonSetActive_Neck_Bread(active);
  // Switching off changes the button and the legs but not the skin, which is left to the caller.
  if (active) VandrelManager::Instance()->VMeshScript->SkinChange_ByType(SkinType::Bread);
  EnableLegs(active);
}

void VBread::SetCurrentState() {
  const VSTATE state = VandrelManager::CurrentSTATEValue();
  const auto parent = parents.find(state);
  // A state with no parent listed leaves both the object and the leg targets as they were.
  if (parent == parents.end()) return;
  object.SetParent(parent->second, Keep::Local);
  object.SetLocal(kZero, {}, kOne);
  for (const BreadInfo& leg : BreadInfos) {
    // States other than Human and Ride share the normal target.
    leg.CCDIK->target = state == VSTATE::Human  ? leg.Target_Human
                        : state == VSTATE::Ride ? leg.Target_Ride
                                                : leg.Target_Normal;
  }
}

void VBread::EnableLegs(bool on) {
  for (const BreadInfo& leg : BreadInfos) leg.CCDIK->SetEnabled(on);
}

}  // namespace vandrel
