#pragma once

#include "engine/ui/widgets/control.h"

namespace vandrel {

/// A switch that a click flips.
class Toggle : public Control, public ClickHandler {
 public:
  /// Active while it is on, and while it is off.
  Ref<Object> onMark;
  Ref<Object> offMark;
  /// Raised by any change, also one made by code.
  Event<bool> changed;

  bool IsOn() const { return on; }
  void SetOn(bool value);
  void SetOnSilently(bool value);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void UpdateLook() override;

  bool on = false;
};

}  // namespace vandrel
