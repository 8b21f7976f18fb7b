#pragma once

#include "framework/singleton_behaviour.h"
#include "player/human/avatar/character_customization_setup.h"

namespace vandrel {

class CharacterCustomController;

/// Keeps the player's own avatar in memory, for every model that shows it.
class YouManager : public SingletonBehaviour<YouManager> {
 public:
  bool IsFemale = false;
  /// Nothing until an avatar has been saved.
  std::optional<CharacterCustomizationSetup> YouSetup;

  /// A holder whose model has no record to give leaves the saved avatar alone.
  static void SaveYou(const CharacterCustomController& holder);
  void SetYou(std::optional<CharacterCustomizationSetup> setup, bool isFemale);
  /// Forgets it in memory only.
  static void DeleteData();
  static void ReloadData();

 private:
  void OnWake() override;
};

}  // namespace vandrel
