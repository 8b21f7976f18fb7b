#pragma once

#include "engine/core/component.h"

namespace vandrel {

class CharacterCustomization;

/// Holds a man and a woman and shows one: the player's saved avatar, a random person, or a blank to edit.
class CharacterCustomController : public Component {
 public:
  bool IsYou = false;
  bool isRandomStart = false;
  bool IsFemale = false;
  /// A holder that never changes gender needs only the one.
  Ref<CharacterCustomization> male;
  Ref<CharacterCustomization> female;

  CharacterCustomization& CurrentCharacter() const { return IsFemale ? *female : *male; }
  /// Once; later calls do nothing.
  void Setup();
  /// The newly shown model starts from its defaults.
  void ChangeGender();
  /// Answers whether there was a record to save.
  bool SaveToFile() const;
  void SetMouthOpen(float weight);
  /// A sneeze.
  void HitSun();

 private:
  void OnWake() override { Setup(); }
  void ShowCurrent();

  bool setUpFin = false;
};

}  // namespace vandrel
