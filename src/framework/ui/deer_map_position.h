#pragma once

#include "engine/ui/ui_rect.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// The player's marker on the minimap, pointing where the camera looks.
class DeerMapPosition : public UpdateFromEx {
 public:
  // Two points of the city that differ in both x and z, and the same two on the map.
  Ref<Object> world00;
  Ref<Object> world11;
  Ref<UiRect> canvas00;
  Ref<UiRect> canvas11;

  void UpdateMe() override;

 private:
  void OnWake() override;

  Vec2 w00, w11, wLength;
  Vec2 c00, c11, cLength;
};

}  // namespace vandrel
