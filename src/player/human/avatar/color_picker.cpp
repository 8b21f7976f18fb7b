/*
 * Samples the colour image under the editor's cursor, for a live preview as well as for the pick
 * that a click starts. Both go through `FindColor`, which leaves its result in `_findColor`.
 */
#include "player/human/avatar/color_picker.h"

#include "engine/ui/ui_rect.h"
#include "player/human/avatar/ui_controller_demo.h"

namespace vandrel {

void ColorPicker::OnFrame() {
  if (!_activeCursor) return;
  const bool onColor = FindColor();
  pickerIcon->object.SetActive(onColor);
  pickerIcon->SetScreenPosition(UIControllerDEMO::CursorPosition());
  if (onColor) colorPreview->color = _findColor;
}

bool ColorPicker::FindColor() {
  const Sprite& colors = *mainImage->sprite;
  // The fraction scales to pixels: 0.25 across a sprite 200 wide reads column 50.
  const Vec2 at =
      object.Get<UiRect>()->FractionAt(UIControllerDEMO::CursorPosition()) * Vec2(colors.Width(), colors.Height());
  _findColor = colors.Pixel(FloorToInt(at.x), FloorToInt(at.y));
  return _findColor.a == 1;
}

Routine ColorPicker::Pick(void (vandrel::UIControllerDEMO::*apply)(Color)) {
  co_await NextFrame();
  // Samples again after the wait; off a colour, the model stays unchanged.
  if (FindColor()) (*UIControllerDEMO.*apply)(_findColor);
}

void ColorPicker::CursorPickSkin() { Run(Pick(&UIControllerDEMO::SetNewSkinColor)); }
void ColorPicker::CursorPickEye() { Run(Pick(&UIControllerDEMO::SetNewEyeColor)); }
void ColorPicker::CursorPickHair() { Run(Pick(&UIControllerDEMO::SetNewHairColor)); }

}  // namespace vandrel
