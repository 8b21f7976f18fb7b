/*
 * Shows short-lived health bars from a pool built at start. A hit claims a slot, points its bar at
 * the target and sets a countdown; the frame update hides the bar when that runs out. An inactive
 * bar object marks a free slot.
 */
#include "combat/health_bar_manager.h"

#include "packages/bars/floating_numbers.h"
#include "packages/bars/screen_follower.h"
#include "packages/bars/value_bar.h"

namespace vandrel {
namespace {

constexpr float kEmptyBarSeconds = 0.1f;
constexpr int kFullBar = 100;

}  // namespace

void HealthBarManager::OnStart() {
  for (int i = 0; i < objectPoolLength; ++i) {
    Object& bar = healthBarTemplate.Instantiate({.parent = object});
    bar.SetName("HealthBar");
    bar.SetActive(false);
    pool.push_back({bar.Get<ValueBar>()});
  }
}

void HealthBarManager::DisplayHealthBar(Object& target, int hp, float damage, bool) {
  if (const auto numbers = FloatingNumbers::Instance(); numbers && damage >= 0) {
    numbers->AddText(FloatingNumbers::ShortForm(damage), target, "default");
  }
  const auto manager = Instance();
  // The empty check also covers hits before OnStart has filled the pool, and lets SlotFor rely on
  // a first slot.
  if (!manager || manager->pool.empty()) return;

  Slot& slot = manager->SlotFor(target);
  slot.currentDisplayTarget = target;
  // A target at 0 hp keeps its bar for 0.1 seconds instead of `displayTime`.
  slot.displayTimeCounter = hp <= 0 ? kEmptyBarSeconds : manager->displayTime;
  slot.bar->object.Get<ScreenFollower>()->target = target;
  slot.bar->SetValue(hp);
  slot.bar->object.SetActive(true);
}

// A target already on show keeps its slot, so repeated hits refresh one bar. Next comes a free
// slot, and with none left the first is taken over.
HealthBarManager::Slot& HealthBarManager::SlotFor(Object& target) {
  for (Slot& slot : pool) {
    if (slot.currentDisplayTarget.Get() == &target) return slot;
  }
  for (Slot& slot : pool) {
    if (!slot.bar->object.ActiveSelf()) return slot;
  }
  Log("HealthBarのプールサイズが足りていません");
  return pool[0];
}

void HealthBarManager::OnFrame() {
  for (Slot& slot : pool) {
    if (!slot.bar->object.ActiveSelf()) continue;
    slot.displayTimeCounter -= Time::Delta();
    if (slot.displayTimeCounter > 0) continue;
    slot.bar->SetValue(kFullBar);
    slot.bar->object.SetActive(false);
    // Forgetting the target stops SlotFor from matching a freed slot.
    slot.currentDisplayTarget = nullptr;
  }
}

}  // namespace vandrel
