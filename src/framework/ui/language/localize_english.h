#pragma once

#include "engine/ui/text.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// A label, and a panel of options that shows until one is picked.
class VDropDown : public Component {
 public:
  Ref<Text> label;
  /// One for each option.
  Refs<Text> labels;
  Ref<Object> buttonPanrent;

  void Pressed() { buttonPanrent->SetActive(true); }
  /// An index out of range only hides the panel.
  void SetValue(int index);
};

/// The language selector, which also picks the logo for the language's script. Whenever it is shown again it catches up
/// with the settings, which may have changed meanwhile.
class LocalizeEnglish : public Component {
 public:
  Ref<VDropDown> dropdown;
  Ref<Object> languagePanel;
  Ref<Object> logo_Normal;
  Ref<Object> logo_C_Tra;
  Ref<Object> logo_C_Sim;

  /// Switches to that language and saves the choice.
  void SetLanguage(int index);

 private:
  void OnWake() override;
  void OnEnable() override;
  void Show(int index);
};

/// For testing: the keys 1 and 2.
class LocalizeCommand : public UpdateFromEx {
 public:
  Event<> Localize_English;
  Event<> Localize_Japanese;

  void UpdateMe() override;
};

}  // namespace vandrel
