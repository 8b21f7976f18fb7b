#pragma once

#include "engine/core/component.h"
#include "engine/ui/image.h"

namespace vandrel {

class UIControllerDEMO;

/// Reads the colour under the editor's cursor from the image on its object. Clear pixels are no colour.
class ColorPicker : public Component {
 public:
  Ref<UiRect> pickerIcon;
  Ref<Image> colorPreview;
  Ref<vandrel::UIControllerDEMO> UIControllerDEMO;
  bool _activeCursor = true;

  void CursorPickSkin();
  void CursorPickEye();
  void CursorPickHair();
  void CursorEnter() {}
  void CursorExit() {}

 private:
  void OnWake() override { mainImage = object.Get<Image>(); }
  void OnFrame() override;
  /// Answers whether the cursor is on a colour.
  bool FindColor();
  /// A click can come before the cursor has caught up with the pointer, so the pick waits a frame.
  Routine Pick(void (vandrel::UIControllerDEMO::*apply)(Color));

  Ref<Image> mainImage;
  Color _findColor;
};

}  // namespace vandrel
