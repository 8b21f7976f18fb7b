/*
 * Turns an object by mouse drag, and tints images from a table of hex colours.
 */
#include "framework/ui/debug/editing_aids.h"

#include <charconv>

#include "engine/input/input.h"
#include "engine/ui/image.h"

namespace vandrel {
namespace {

/// From "#RRGGBB".
std::optional<Color> ParseColor(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  uint32_t rgb = 0;
  const char* end = text.data() + text.size();
  // Parsing must reach the end: "#12G456" stops at the G and is refused.
  return std::from_chars(text.data() + 1, end, rgb, 16).ptr == end ? std::optional(Color::Hex(rgb)) : std::nullopt;
}

}  // namespace

void ObjectRotator::OnFrame() {
  const InputControl& button = Input::Mouse(MouseButton::Left);
  if (!button.IsPressed()) return;
  const Vec2 mouse = Input::MousePosition();
  if (button.WasPressed()) {
    // The press only records the angles and the mouse, so the first drag step is measured from
    // there and the target does not jump.
    angles = Vec2(target->LocalEulerAngles());
  } else {
    const Vec2 moved = (mouse - lastMousePosition) * (reverse ? -1 : 1);
    // Sideways movement turns about y, vertical about x: 10 pixels right at a speed of 2 adds 20
    // to y.
    angles += Vec2(-moved.y, moved.x) * rotationSpeed;
    target->SetLocalEulerAngles(Vec3(angles, 0));
  }
  lastMousePosition = mouse;
}

void ImageColorChanger::OnChangedColor() {
  Log("OnChangedColor");
  const std::optional<Color> color = ParseColor(ColorDictionary[colorType]);
  if (!color) return Log("できなかった");
  Log("できた");
  for (const Ref<Image>& image : object.GetAll<Image>()) image->color = *color;
}

}  // namespace vandrel
