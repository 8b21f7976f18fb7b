#pragma once

#include "engine/core/component.h"

namespace vandrel {

class CursorController;

/// Draws its object towards the cursor, on a plane in front of the camera.
class TitleHeadMove : public Component {
 public:
  Ref<CursorController> cursor;
  /// Pixels to the right of the cursor.
  float x = 0;
  /// How far in front of the camera.
  float z = 2;
  float m_speed = 5;

 private:
  void OnFrame() override;

  Vec3 m_velocity;
};

}  // namespace vandrel
