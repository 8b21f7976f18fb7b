#pragma once

namespace vandrel {

/// The era that a scene plays in.
enum class EraType {
  Normal = 0,
  Future = 1,
  BossDeer = 2,
  Space = 3,
};

}  // namespace vandrel
