#pragma once

#include "engine/ui/image.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// A row of tabs, each with a page. Left and right step through them.
class MenuBar : public UpdateFromEx {
 public:
  /// The chosen tab is `color_Selected` with a `color_Normal` child; the others are the other way round.
  Color color_Normal;
  Color color_Selected;
  /// A click on each must call `Selected`.
  Refs<Image> Buttons;
  Refs<Graphic> ButtonsChildren;
  Refs<Object> Panels;
  int currentIndex = 0;

  void Selected(Image& image);
  void Change(bool next);
  void UpdateMe() override;

 private:
  void OnWake() override { Selected(*Buttons.at(0)); }
};

}  // namespace vandrel
