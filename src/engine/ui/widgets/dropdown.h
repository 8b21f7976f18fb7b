#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widgets/control.h"

namespace vandrel {

/// One choice out of a list that a click opens over everything else.
class Dropdown : public Control, public ClickHandler {
 public:
  std::vector<std::string> options;
  /// Shows the chosen option.
  Ref<Text> caption;
  /// Dresses the open list's object.
  std::function<void(Object& list)> buildList;
  /// Dresses one row, which already has a `Button`. The rows are named "Option 0" and so on.
  std::function<void(Object& row, const std::string& option, bool chosen)> buildRow;
  /// Raised by any change, also one made by code.
  Event<int> changed;

  int Value() const { return value; }
  /// Clamps to the options.
  void SetValue(int index);
  bool IsOpen() const { return overlay && !overlay->IsDestroyed(); }
  void Open();
  void Close();

  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override;

 private:
  void UpdateLook() override;

  int value = 0;
  Ref<Object> overlay;
};

}  // namespace vandrel
