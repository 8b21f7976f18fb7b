#pragma once

namespace vandrel {

/// What an enemy or a civilian is trying to do.
enum class AgentMode {
  Idle = 0,
  Escape = 1,
  Attack = 2,
  Follow = 3,
  Greet = 4,
  Dance = 5,
};

}  // namespace vandrel
