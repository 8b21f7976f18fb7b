#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"

namespace vandrel {

/// A widget that fingers and the mouse work, and that feeds the touch device. A finger can only take hold of it while
/// its canvas is enabled and no other widget lies there; what it already holds, it keeps until it lifts.
class TouchControl : public Component {
 public:
  TouchControl();

  /// The id that the mouse has among the fingers.
  static constexpr int kMouse = -1;

  void OnDisable() override { LetGo(); }

 protected:
  bool IsHeld() const { return finger.has_value(); }
  void LetGo();
  /// Whether a screen point lies in the object's rectangle.
  bool Covers(Vec2 position) const;

 private:
  friend class TouchRouter;

  /// Where controls overlap, the highest gets the finger.
  virtual int Priority() const = 0;
  virtual bool Accepts(const Touch& touch) const { return Covers(touch.position); }
  virtual void OnGrab(const Touch& touch) {}
  virtual void OnMove(const Touch& touch) {}
  virtual void OnLetGo() {}
  /// Once a frame, on a device that starts at rest.
  virtual void Feed(InputDevice& device) = 0;

  std::optional<int> finger;
};

}  // namespace vandrel
