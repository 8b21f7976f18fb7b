/*
 * Puts a selection stop on the controls already under a screen and adds one arrow that carries the
 * controller, the animation and the guide.
 */
#include "content/screens/kit/virtual_cursor.h"

#include "content/screens/kit/kit.h"
#include "framework/title/cursor_guide.h"
#include "framework/ui/controller/cursor_controller.h"
#include "framework/ui/debug/port_components.h"

namespace vandrel {

CursorGuide& AddVirtualCursor(Object& screen) {
  // Inactive controls count too, so a closed dialog that is already built gets its stops. Controls
  // added after this call get none.
  for (const Ref<Control>& control : screen.GetAllInChildren<Control>(Inactive::Include)) {
    control->object.Add<CursorStop>().mark = AddSelectionMark(control->object);
  }
  Place place = Place::Sized(48, 48);
  place.pivot = {0.25f, 0.9f};  // The arrow's tip.
  Image& arrow = AddIcon(screen, "Cursor", place, Theme::Ink);
  arrow.object.Add<CursorController>().canvas = screen;
  arrow.object.Add<UIPointerAnimation>();
  CursorGuide& guide = arrow.object.Add<CursorGuide>();
  guide.cursor = arrow.object.Get<UiRect>();
  guide.arrow = arrow;
  return guide;
}

}  // namespace vandrel
