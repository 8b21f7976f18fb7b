/*
 * Copies the player's avatar between the save data and the singleton's memory. SaveYou writes
 * first and then updates memory, while ReloadData clears memory and fills it from the save.
 */
#include "player/human/you_manager.h"

#include "framework/save/save_data_manager.h"
#include "framework/save/save_key_utility.h"
#include "player/human/avatar/character_custom_controller.h"
#include "player/human/avatar/character_customization.h"

namespace vandrel {

void YouManager::SaveYou(const CharacterCustomController& holder) {
  // If the file cannot be written, neither the saved flag nor the avatar in memory changes.
  if (!holder.SaveToFile()) return;
  SaveDataManager::Instance()->Save(SaveKeyUtility::CharacterCustom_IsFemale, holder.IsFemale);
  if (const auto you = Instance()) you->SetYou(holder.CurrentCharacter().GetSetup(), holder.IsFemale);
}

void YouManager::SetYou(std::optional<CharacterCustomizationSetup> setup, bool isFemale) {
  YouSetup = setup;
  IsFemale = isFemale;
}

void YouManager::DeleteData() {
  if (const auto you = Instance()) you->SetYou(std::nullopt, false);
}

void YouManager::ReloadData() {
  // Clearing first means that a missing save leaves no avatar, not the previous one.
  DeleteData();
  const auto you = Instance();
  const auto saves = SaveDataManager::Instance();
  if (!you || !saves || !saves->KeyExists(SaveKeyUtility::CharacterCustom)) return;
  you->SetYou(saves->Load(SaveKeyUtility::CharacterCustom, CharacterCustomizationSetup()),
              saves->Load(SaveKeyUtility::CharacterCustom_IsFemale, false));
}

void YouManager::OnWake() {
  // ReloadData reaches this object through Instance(), so the base class has its turn first.
  SingletonBehaviour::OnWake();
  ReloadData();
  if (!YouSetup) Log("Youのデータがない！");
}

}  // namespace vandrel
