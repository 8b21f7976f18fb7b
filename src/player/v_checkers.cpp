/*
 * Two trigger checkers feed the world's managers: one sets the current zone, the other decides how
 * loud the music is. The second works as a timer: EnemyIn and a change of music restart it through
 * BGMChanged, and UpdateMe lowers the volume once it has run out.
 */
#include "player/v_checkers.h"

#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/enemy_hit_box.h"
#include "engine/physics/collider.h"
#include "framework/data/constant_scriptable.h"
#include "framework/layers.h"
#include "framework/ui/bgm_manager.h"
#include "player/vandrel_manager.h"
#include "world/enemy_manager.h"
#include "world/event_zone.h"
#include "world/thrill_manager.h"
#include "world/zone_manager.h"

namespace vandrel {

void VZoneChecker::OnTriggerStay(Collider& other) {
  // The first zone taken holds until the type is Other again. Where two overlap, leaving either
  // one resets it, and the next stay picks up the one still touched.
  if (!other.object.HasTag(ConstantScriptable::Tag_Zone) || ZoneManager::CurrentZoneType() != ZoneType::Other) return;
  const auto zone = other.object.Get<EventZone>();
  // Tested on each stay, so a rider who gets off inside a zone can still join it.
  if (zone && VandrelManager::StateIsNormalOrHuman()) ZoneManager::SetCurrentZoneType(zone->zoneType);
}

void VZoneChecker::OnTriggerExit(Collider& other) {
  if (other.object.HasTag(ConstantScriptable::Tag_Zone)) ZoneManager::SetCurrentZoneType(ZoneType::Other);
}

void VEnemyChecker::OnEnable() {
  UpdateFromEx::OnEnable();
  lastEnemyInTime = Time::Now();
  if (const auto music = BGMManager::Instance()) music->BGMChanged.Add(*this, &VEnemyChecker::BGMChanged);
}

void VEnemyChecker::OnDisable() {
  UpdateFromEx::OnDisable();
  if (const auto music = BGMManager::Instance()) music->BGMChanged.Remove(*this);
}

void VEnemyChecker::BGMChanged() {
  canFadeBGM = true;
  lastEnemyInTime = Time::Now();
}

void VEnemyChecker::EnemyIn() {
  BGMChanged();
  BGMManager::Instance()->ChangeBGMVolume_Original();
}

void VEnemyChecker::OnTriggerEnter(Collider& other) {
  if (other.object.Layer() != Layer::EnemyHitCollider) return;
  const auto hitBox = other.object.Get<EnemyHitBox>();
  const auto enemy = hitBox ? hitBox->EnemyControllerScript() : nullptr;
  if (enemy && EnemyManager::IsPolice(enemy->enemyType)) EnemyIn();
}

void VEnemyChecker::UpdateMe() {
  const auto thrill = ThrillManager::Instance();
  // With waitTime at 20 and police last in at 100 s, 5 s remain at 115 s and the fade comes at 120
  // s.
  if (!thrill || thrill->CurrentDisasterLV == DisasterLevel::A || RemainTime() > 0) return;
  // The exchange lets the fade happen once; BGMChanged arms it again.
  if (std::exchange(canFadeBGM, false)) BGMManager::Instance()->ChangeBGMVolume_Silent();
}

}  // namespace vandrel
