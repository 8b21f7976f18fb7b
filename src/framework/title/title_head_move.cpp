#include "framework/title/title_head_move.h"

#include "engine/render/camera.h"
#include "framework/ui/controller/cursor_controller.h"

namespace vandrel {

void TitleHeadMove::OnFrame() {
  const Vec3 position(cursor->cursor->ScreenPosition() + Vec2{x, 0}, z);
  const Vec3 screenToWorldPointPosition = Camera::Main()->ScreenToWorldPoint(position);
  m_velocity += (screenToWorldPointPosition - object.Position()) * m_speed;
  // Only this frame's step is carried over, which damps the motion strongly.
  m_velocity *= Time::Delta();
  object.Translate(m_velocity, Space::World);
}

}  // namespace vandrel
