#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace vandrel {

/// An engine test with a screen canvas of 1280 x 720 units, one unit to a pixel until `host.size` changes.
class WidgetTest : public EngineTest {
 protected:
  /// A rectangle from its bottom left corner.
  static Place Box(float x, float y, float width, float height) {
    return Place::At(Anchor::BottomLeft, {x, y}, {width, height});
  }

  /// A white image that catches the pointer.
  static Image& Solid(Object& parent, const Place& place) {
    Image& image = AddRect(parent, "Solid", place).object.Add<Image>();
    image.catchesPointer = true;
    return image;
  }

  void Send(InputEvent event) {
    host.Post(std::move(event));
    RunFrames();
  }
  void MoveMouse(Vec2 to) { Send(MouseMoveEvent{to, to - Input::MousePosition()}); }
  void HoldMouse(bool down) { Send(MouseButtonEvent{MouseButton::Left, down}); }
  void Click(Vec2 at) {
    MoveMouse(at);
    HoldMouse(true);
    HoldMouse(false);
  }
  void Finger(int id, Vec2 at, bool down = true) { Send(TouchEvent{id, at, down}); }

  Object& screen = Make<Canvas>().object;
};

}  // namespace vandrel
