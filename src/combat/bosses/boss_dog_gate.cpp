/*
 * Holds the entrance to the dog's fight. At the start the sitting dog is shown or hidden by the
 * saved level flag, and when the player's hit box enters, the same flag decides between a short
 * warning and the timeline that begins the fight.
 */
#include "combat/bosses/boss_dog_gate.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "framework/data/constant_scriptable.h"
#include "framework/save/save_data_manager.h"
#include "framework/save/save_key_utility.h"
#include "framework/ui/ui_animation.h"
#include "framework/ui/ui_manager.h"
#include "world/city_timeline_manager.h"
#include "world/thrill_manager.h"

namespace vandrel {
namespace {

constexpr float kCautionSeconds = 2;

bool HasReachedLevelA() { return SaveDataManager::Instance()->Load(SaveKeyUtility::ReachedLV_A, false); }

}  // namespace

void BossDogGate::OnStart() { DogSetActive(HasReachedLevelA()); }

void BossDogGate::OnTriggerEnter(Collider& other) {
  if (!active || !other.object.HasTag(ConstantScriptable::Tag_VHitBox)) return;
  Log("BossDogGate");
  // The flag is read afresh on each entry. Returning before active is cleared lets the warning
  // come again and keeps the fight available.
  if (!HasReachedLevelA()) return Caution();
  active = false;
  CityTimelineManager::Instance()->PlayTimeline(PlayableType::BossDog);
  ThrillManager::Instance()->SetDisasterLVOnly(DisasterLevel::A);
  DogSetActive(false);
}

void BossDogGate::Caution() {
  const Ref<UIAnimation> popup = UIManager::Instance()->CautionZone_Dog;
  // Ignoring entries while the popup is up keeps an earlier timer from closing a later warning too
  // soon.
  if (popup->IsActive()) return;
  popup->Activate();
  After(kCautionSeconds, [popup] { popup->Disactivate(); });
}

}  // namespace vandrel
