/*
 * Chooses which of two models is shown and how it is first dressed, then passes later requests to
 * that model. IsFemale decides both, so it must point to a model that exists.
 */
#include "player/human/avatar/character_custom_controller.h"

#include "framework/ui/settings/low_load_mode.h"
#include "player/human/avatar/character_customization.h"
#include "player/human/you_manager.h"

namespace vandrel {

void CharacterCustomController::Setup() {
  // The flag is set before any work, so a repeated call returns at once.
  if (std::exchange(setUpFin, true)) return;
  const auto you = YouManager::Instance();
  if (IsYou && you) IsFemale = you->IsFemale;
  ShowCurrent();
  // Without a YouManager there is no saved avatar to read, and the player's model keeps the look
  // it has.
  if (IsYou && !you) return;

  CharacterCustomization& model = CurrentCharacter();
  if (IsYou && you->YouSetup) {
    model.SetCharacterSetup(*you->YouSetup);
  } else if (IsYou || !isRandomStart) {
    model.ResetAll();
  } else if (LowLoadMode::IsOn()) {
    // Under low load a fixed outfit takes the place of Randomize.
    model.SetElementByIndex(ClothesPartType::Pants, 0);
    model.SetElementByIndex(ClothesPartType::Shirt, 3);
  } else {
    model.Randomize(IsFemale);
  }
}

void CharacterCustomController::ChangeGender() {
  IsFemale = !IsFemale;
  ShowCurrent();
  CurrentCharacter().Setup();
}

void CharacterCustomController::ShowCurrent() {
  // Either model may be absent.
  if (male) male->object.SetActive(!IsFemale);
  if (female) female->object.SetActive(IsFemale);
}

bool CharacterCustomController::SaveToFile() const { return CurrentCharacter().SaveToFile(); }
void CharacterCustomController::SetMouthOpen(float weight) { CurrentCharacter().SetMouthOpen(weight); }

void CharacterCustomController::HitSun() {
  SetMouthOpen(100);
  CurrentCharacter().SetFaceShape(FaceShapeType::Eye_Close, 80);
}

}  // namespace vandrel
