#pragma once

#include <optional>

#include "engine/core/component.h"
#include "framework/save/saving_state.h"

namespace vandrel {

class LocalizedText;

/// Shows `notice` while what the player does is not being kept, with `label` saying why: on the title, so that the
/// player knows before playing, and in play, so that a save that fails does not go unseen. It goes away once a save
/// succeeds.
class SavingOffNotice : public Component {
 public:
  Ref<Object> notice;
  Ref<LocalizedText> label;

  /// Looks at the save file, the preferences, the key-value file and the data folder.
  static SavingState State();
  /// The text that tells the player.
  static const char* Term(SavingState state);

 private:
  void OnStart() override { Show(); }
  void OnLateFrame() override { Show(); }
  void Show();

  std::optional<SavingState> shown;
};

}  // namespace vandrel
