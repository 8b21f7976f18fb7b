/*
 * Keeps the key count and the opened zones in the save file and mirrors them in the scene. The
 * count has no copy in memory: each read loads it, and `GetKey` saves it before refreshing the
 * text. `PanelOpen` pauses the game and remembers the zone in `currentZone`, which the `Unlock`
 * without arguments then opens, saves and charges for.
 */
#include "combat/key_manager.h"

#include "engine/storage/store.h"
#include "engine/ui/text.h"
#include "framework/save/save_key_utility.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/ui_animation.h"
#include "world/zone_manager.h"

namespace vandrel {
namespace {

constexpr int kKeysToUnlock = 3;
constexpr int kUnlockSound = 42;

// Null marks a zone that keys cannot open; `IsUnlocked` then answers false and `Save` writes
// nothing.
const char* FlagOf(ZoneType zone) {
  switch (zone) {
    case ZoneType::ShowingFlight:
      return SaveKeyUtility::KeyFlight;
    case ZoneType::ShowingBoots:
      return SaveKeyUtility::KeyBoots;
    case ZoneType::ShowingLA:
      return SaveKeyUtility::KeyLA;
    case ZoneType::ShowingFish:
      return SaveKeyUtility::KeyFish;
    default:
      return nullptr;
  }
}

}  // namespace

void KeyManager::OnStart() {
  KeyCountUpdate();
  for (const ZoneType zone :
       {ZoneType::ShowingFlight, ZoneType::ShowingBoots, ZoneType::ShowingLA, ZoneType::ShowingFish}) {
    // Restores the look of zones opened in earlier sessions; no keys are spent here.
    if (IsUnlocked(zone)) Unlock(zone);
  }
}

int KeyManager::KeyCount() { return SaveFile().Load(SaveKeyUtility::KeyCount, 0); }

bool KeyManager::IsUnlocked(ZoneType zone) {
  const char* flag = FlagOf(zone);
  return flag && SaveFile().Load(flag, false);
}

void KeyManager::GetKey(int count) {
  SaveFile().Save(SaveKeyUtility::KeyCount, KeyCount() + count);
  KeyCountUpdate();
}

void KeyManager::KeyCountUpdate() {
  const auto keys = Instance();
  if (keys && keys->keyCount) keys->keyCount->text = std::to_string(KeyCount());
}

void KeyManager::PanelOpen(ZoneType zone) {
  TimeScaleManager::ToZero();
  KeyCountUpdate();
  currentZone = zone;
  // Decided once, on opening: with 2 keys `Less3` shows, with 3 `More3`.
  const bool enough = KeyCount() >= kKeysToUnlock;
  if (More3) More3->SetActive(enough);
  if (Less3) Less3->SetActive(!enough);
  if (ShowingCheckPanel) ShowingCheckPanel->Activate();
}

void KeyManager::PanelClose() {
  if (ShowingCheckPanel) ShowingCheckPanel->Disactivate();
  TimeScaleManager::ToOne();
}

void KeyManager::Unlock() {
  // Closing comes first so that time runs again even when the zone has no entry and the method
  // stops.
  PanelClose();
  if (!ShowingDictionary.contains(currentZone)) return;
  Unlock(currentZone);
  Save(currentZone);
  // The price goes through `GetKey` as a negative count, so 5 keys become 2 and the text follows.
  // The count is not checked here; the panel must have done that.
  GetKey(-kKeysToUnlock);
  ZoneManager::SetCurrentZoneType(ZoneType::Other);
  SoundManager::PlaySound(kUnlockSound);
}

// Only swaps the two objects, which is why `OnStart` can use it as well; either may be unset.
void KeyManager::Unlock(ZoneType zone) {
  const auto found = ShowingDictionary.find(zone);
  if (found == ShowingDictionary.end()) return;
  if (found->second.LockedObject) found->second.LockedObject->SetActive(false);
  if (found->second.UnlockedObject) found->second.UnlockedObject->SetActive(true);
}

void KeyManager::Save(ZoneType zone) {
  if (const char* flag = FlagOf(zone)) SaveFile().Save(flag, true);
}

}  // namespace vandrel
