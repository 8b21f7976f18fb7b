#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// A pointer for gamepads: the left stick moves it, "Jump" clicks and drags, and the real mouse takes it along. Its
/// object has an image, and is anchored to the middle of the canvas.
class CursorController : public UpdateFromEx {
 public:
  bool IsEnable = true;
  /// Canvas units a second at a full push.
  float speed = 500;
  Ref<UiRect> cursor;
  Ref<Image> image;
  /// The object whose rectangle it stays inside.
  Ref<Object> canvas;

  void UpdateMe() override;
  /// The same, whatever `IsEnable` says.
  void UpdateCursor();

 private:
  void OnWake() override;
  void UpdatePosition();
  void CheckUI();

  Vec2 moveDelta;
  Vec2 lastMousePosition;
  PointerEvent ev;
  PointerEvent lastEv;
  Ref<Object> lastEvObj;
  Refs<Object> results;
};

}  // namespace vandrel
