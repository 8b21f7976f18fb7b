#pragma once

namespace vandrel {

/// The cube puzzle's two modes: half turns round a deer, or quarter turns round a dog.
enum class CubeMode {
  Deer = 0,
  Dog = 1,
};

}  // namespace vandrel
