#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/widgets/control.h"

namespace vandrel {

/// On a control that the arrow keys and the D-pad can take the virtual cursor to.
class CursorStop : public Component {
 public:
  /// Shown while the cursor is on the control.
  Ref<Object> mark;
};

/// Makes a screen that is built for pointing work without a mouse or a stick: the arrow keys and the D-pad hop the
/// virtual cursor from stop to stop, and a finger takes it along. It rests while the game is paused.
class CursorGuide : public Component {
 public:
  Ref<UiRect> cursor;
  /// The cursor's picture, which shows only while the stick steers it.
  Ref<Graphic> arrow;
  /// Raised by "Menu" and by the cancel action.
  Event<> cancelled;

 private:
  enum class Steering { Hops, Stick, Pointer };

  void OnLateFrame() override;
  void ReadInput();
  void Hop(Vec2 direction);
  void MoveTo(const CursorStop& stop);
  void Mark(Ref<CursorStop> stop);

  Steering steering = Steering::Hops;
  Ref<CursorStop> marked;
};

}  // namespace vandrel
