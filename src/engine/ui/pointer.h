#pragma once

// The mouse and each finger are pointers. Their events go to the topmost graphic that catches the pointer, or else to
// the nearest object above it with an enabled handler. Hover goes to all of those objects.

#include "engine/core/component.h"

namespace vandrel {

struct PointerEvent {
  /// Screen pixels from the bottom left.
  Vec2 position;
  Vec2 delta;
};

class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;

 protected:
  ~HoverHandler() = default;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PressHandler() = default;
};

/// A click is a press and a release on the same object.
class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

/// A drag that another object takes, such as a list around a button, ends the press without a click.
class DragHandler {
 public:
  virtual void OnDrag(const PointerEvent& event) = 0;

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

namespace Pointer {

/// The objects whose graphics catch the pointer at that screen point, topmost first.
Refs<Object> Raycast(Vec2 position);
inline bool IsOverWidget(Vec2 position) { return !Raycast(position).empty(); }

// For a pointer of the game's own. Each answers whether `target` or an object above it handled the event.
bool SendClick(Object& target, const PointerEvent& event = {});
bool SendDrag(Object& target, const PointerEvent& event);
bool SendEnter(Object& target, const PointerEvent& event);
bool SendExit(Object& target, const PointerEvent& event);

}  // namespace Pointer
}  // namespace vandrel
