#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widgets/control.h"

namespace vandrel {

/// One line of typed text, edited at its end while it has the focus. The first thing typed replaces the old value.
/// Return, Escape or the loss of the focus ends the edit.
class InputField : public Control {
 public:
  Ref<Text> label;
  /// Optional; it blinks after the text. A child of the label's object.
  Ref<UiRect> caret;
  /// In characters; 0 for none.
  int lengthLimit = 0;
  /// Raised by typing only.
  Event<std::string> changed;
  Event<std::string> editEnded;

  const std::string& Value() const { return value; }
  void SetValue(std::string text);

 private:
  void OnFrame() override;
  void OnFocusChanged(bool focused) override;
  void UpdateLook() override;

  std::string value;
  bool replacing = false;
  int64_t focusFrame = 0;
};

}  // namespace vandrel
