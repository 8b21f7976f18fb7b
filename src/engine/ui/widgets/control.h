#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace vandrel {

/// What buttons, toggles, sliders and fields share: a look that follows the pointer, and the focus. Controls answer the
/// pointer only; moving between them with keys or a stick is the game's business.
class Control : public Component, public HoverHandler, public PressHandler {
 public:
  bool interactable = true;
  /// Tinted on hover, on press and while not interactable.
  Ref<Graphic> face;

  /// Also asks the canvas groups above it.
  bool IsInteractable() const;
  bool IsHovered() const { return hovered; }
  bool IsHeld() const { return held; }

  /// The one control that has the focus, if any. A press moves it.
  static Ref<Control> Focused();
  static void ClearFocus();
  void Focus();
  bool HasFocus() const { return Focused().Get() == this; }

  void OnPointerEnter(const PointerEvent&) override { hovered = true; }
  void OnPointerExit(const PointerEvent&) override { hovered = false; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { held = false; }
  void OnDisable() override;

 protected:
  virtual void OnFocusChanged(bool focused) {}
  /// Once a frame: brings the control's parts in line with its value.
  virtual void UpdateLook() {}

 private:
  void OnLateFrame() override;

  bool hovered = false;
  bool held = false;
};

}  // namespace vandrel
