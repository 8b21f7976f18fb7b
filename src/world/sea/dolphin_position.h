#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Keeps a dolphin level with the player on a damped spring; only its height changes.
class DolphinPosition : public UpdateFromEx {
 public:
  float m_speed = 5;
  float m_attenuation = 0.5f;
  /// Upward, in metres a second.
  float m_velocity = 0;

  void UpdateMe() override;
};

}  // namespace vandrel
