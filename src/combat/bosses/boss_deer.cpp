/*
 * Runs one deer of the fight, and the gate that leads to it. Animation events reach OnMessage by
 * name and fire the guns or drop weapons, while a touch on the volume in front of the deer sends
 * its graph to "Dodge". The era read in OnStart is kept in isSpace, which then governs the health
 * bar, the volume and the drops. The gate shows either its way in or the hologram, by a saved
 * flag.
 */
#include "combat/bosses/boss_deer.h"

#include "combat/boss_hp_manager.h"
#include "combat/bosses/boss_deer_gate.h"
#include "combat/bosses/boss_deer_hit_checker.h"
#include "combat/enemies/enemy_gun.h"
#include "combat/item_drop_manager.h"
#include "engine/core/log.h"
#include "framework/save/save_data_manager.h"
#include "framework/save/save_key_utility.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/sound_number.h"
#include "packages/graph/behaviour_graph.h"
#include "world/era_manager.h"

namespace vandrel {
namespace {

void WithDrops(const std::function<void(ItemDropManager&)>& drop) {
  if (const auto drops = ItemDropManager::Instance()) drop(*drops);
}

}  // namespace

void BossDeer::OnStart() {
  isSpace = EraManager::CurrentEra() == EraType::Space;
  if (!isSpace) BossHPManager::DisplayHealthBar(100, EnemyType::Deer_Future);
}

void BossDeer::GoTo(std::string_view state) {
  // A name that the graph lacks is ignored, so the deer simply stays in its present state.
  if (graph && graph->HasState(state)) graph->GoTo(state);
}

void BossDeer::HitCheck(bool isEnable) {
  // Switching the volume's object off is what holds back dodging during an attack. In space the
  // volume is left as it is.
  if (!isSpace && hitChecker) hitChecker->SetActive(isEnable);
}

void BossDeer::Fire_Both() {
  Fire_R();
  Fire_L();
}

void BossDeer::Fire_R() { gunR->Fire(); }
void BossDeer::Fire_L() { gunL->Fire(); }

void BossDeer::DropGun() {
  // Space is tested first, so the flag is not spent there. The exchange clears the flag as it
  // reads it, so a repeated animation event drops nothing more.
  if (isSpace || !std::exchange(isFirstDropGun, false)) return;
  const Vec3 at = dropPosition->Position();
  WithDrops([&](ItemDropManager& drops) { drops.Drop(isDeer2 ? VEquipType::AK47 : VEquipType::DesertEagle, at); });
}

void BossDeer::DropKatana() {
  if (isSpace) return;
  const Vec3 at = dropPosition->Position();
  WithDrops([&](ItemDropManager& drops) { drops.DropKatana(at); });
}

void BossDeer::DropLightSaber() {
  if (isSpace) return;
  const Vec3 at = dropPosition->Position();
  WithDrops([&](ItemDropManager& drops) { drops.DropLightSaber(at); });
}

void BossDeer::OnMessage(std::string_view method, std::string_view) {
  if (method == "Fire_Both") Fire_Both();
  if (method == "Fire_R") Fire_R();
  if (method == "Fire_L") Fire_L();
  if (method == "DropGun") DropGun();
  if (method == "DropKatana") DropKatana();
  if (method == "DropLightSaber") DropLightSaber();
  if (method == "SoundHead") SoundHead();
}

void BossDeer::SoundHead() { SoundManager::PlaySound(SoundNumber::WeakAttack); }

void BossDeerHitChecker::OnHit() {
  if (bossDeer) bossDeer->Dodge();
}

void BossDeerGate::OnStart() {
  // With nothing saved the flag loads as false, which shows the hologram. It is read only here, so
  // later progress does not move the gate by itself.
  GateActive(SaveDataManager::Instance()->Load(SaveKeyUtility::ReachedLV_A_Future, false));
}

void BossDeerGate::GateActive(bool active) {
  Log("GateActive");
  if (gateObject) gateObject->SetActive(active);
  if (dogHolo) dogHolo->SetActive(!active);
}

}  // namespace vandrel
