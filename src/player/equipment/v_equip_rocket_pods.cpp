/*
 * Paints targets while the item is in use and sends them off as salvos. `UpdateMe` drives it all:
 * paint, count down, fire, then refresh the markers. `TargetDictionary` holds one slot per HUD
 * marker and is rebuilt after each salvo, while `isFired` and `firedTime` decide whether a salvo
 * is still owed and may go.
 */
#include "player/equipment/v_equip_rocket_pods.h"

#include <algorithm>

#include "combat/enemies/enemy_hit_box.h"
#include "combat/object_has_health_bar.h"
#include "combat/projectiles/homing_missile.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "player/equipment/v_equip_checker.h"
#include "player/ray_controller.h"

namespace vandrel {
namespace {

constexpr int kLockOnSound = 25;

}  // namespace

void VEquip_RocketPods::OnWake() {
  VEquip_Gun::OnWake();
  DicitionaryInit();
  fTime = fInterval;
}

void VEquip_RocketPods::DicitionaryInit() {
  TargetDictionary.clear();
  const auto hud = UIManager::Instance();
  if (!hud || !hud->MissileTargetParent) return;
  for (const Ref<Object>& marker : hud->MissileTargetParent->Children()) TargetDictionary.push_back({marker, nullptr});
}

void VEquip_RocketPods::UpdateMe() {
  // Without a HUD the list stays empty, so this tries again each frame.
  if (TargetDictionary.empty()) DicitionaryInit();
  if (IsUsing) {
    isFired = false;
    AddTargetCheck();
    fTime -= Time::Delta();
    if (fTime < 0) {
      FireMissle();
      // Restarts even if the cooldown refused the salvo.
      fTime = fInterval;
    }
  } else if (!isFired) {
    // A refused salvo leaves `isFired` false, so it is tried again each frame with its targets
    // kept. With `coolTime` at 2 and the last salvo at 10, a release at 11.5 fires on the first
    // update from 12 on.
    FireMissle();
    fTime = fInterval;
  }
  UpdateMarks();
}

void VEquip_RocketPods::AddTargetCheck() {
  if (!RayCTRL || !RayCTRL->stickObj) return;
  Object& aimed = *RayCTRL->stickObj;
  const Ref<Collider> collider = aimed.Get<Collider>();
  if (!collider || DictionaryContainsOrMax(*collider)) return;
  if (!aimed.Get<ObjectHasHealthBar>() && !aimed.Get<EnemyHitBox>()) return;
  SoundManager::PlaySound(kLockOnSound);
  DicitionaryAdd(*collider);
}

bool VEquip_RocketPods::DictionaryContainsOrMax(const Collider& collider) const {
  const bool painted =
      std::ranges::any_of(TargetDictionary, [&](const Mark& mark) { return mark.target.Get() == &collider; });
  const bool full =
      std::ranges::all_of(TargetDictionary, [](const Mark& mark) { return static_cast<bool>(mark.target); });
  return painted || full;
}

void VEquip_RocketPods::DicitionaryAdd(Collider& collider) {
  for (Mark& mark : TargetDictionary) {
    if (mark.target) continue;
    mark.target = collider;
    if (mark.marker) mark.marker->SetActive(true);
    return;
  }
}

void VEquip_RocketPods::FireMissle() {
  if (Time::Now() - firedTime < coolTime) return;
  firedTime = Time::Now();
  isFired = true;
  size_t next = 0;
  for (const Mark& mark : TargetDictionary) {
    // Targets beyond the number of missiles get none.
    if (!mark.target || next >= Missiles.size()) continue;
    Missiles[next++]->Fire(mark.target);
  }
  // Runs with no target painted too, so an empty salvo still flashes and starts the cooldown.
  FireFXOnly();
  DicitionaryInit();
  if (holder) holder->Fire_Spine();
}

void VEquip_RocketPods::UpdateMarks() {
  const auto camera = Camera::Main();
  for (const Mark& mark : TargetDictionary) {
    if (!mark.marker) continue;
    // Runs after firing, so the markers of a salvo just sent are hidden in the same frame.
    mark.marker->SetActive(mark.target && IsUsing);
    if (!mark.target || !camera) continue;
    if (const auto rect = mark.marker->Get<UiRect>()) {
      rect->SetScreenPosition(Vec2(camera->WorldToScreenPoint(mark.target->GetBounds().Center())));
    }
  }
}

}  // namespace vandrel
