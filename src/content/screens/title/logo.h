#pragma once

#include "content/screens/kit/kit.h"

namespace vandrel {

/// The game's name in antlers, in each of its three scripts.
struct Logos {
  Object& latin;
  Object& traditional;
  Object& simplified;
};

inline constexpr Vec2 kLogoSize{600, 228};

/// All three fill `parent`, which should be `kLogoSize` large.
Logos AddLogos(Object& parent);

}  // namespace vandrel
