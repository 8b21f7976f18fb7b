#pragma once

#include <map>

#include "engine/ui/pointer.h"

namespace vandrel {

/// Turns the mouse and the fingers into pointer events, once a frame.
class PointerRouter {
 public:
  PointerRouter();

 private:
  /// The mouse or one finger.
  struct Track {
    PointerEvent event;
    /// The object under it, then those above that.
    Refs<Object> hovered;
    bool down = false;
    bool dragging = false;
    Vec2 pressPosition;
    Ref<Object> pressed;
    Ref<Object> clickable;
    Ref<Object> draggable;

    Ref<Object> Top() const { return hovered.empty() ? nullptr : hovered.front(); }
    void MoveTo(Vec2 position);
    void Hover(Ref<Object> top);
    void Press();
    void Drag();
    void Release();
  };

  void RouteMouse();
  void RouteFingers();

  Track mouse;
  std::map<int, Track> fingers;
};

}  // namespace vandrel
