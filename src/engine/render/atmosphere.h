#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/mesh.h"
#include "engine/render/listed.h"

namespace vandrel {

/// Ambient light, fog and sky. The defaults are a clear day.
struct Air {
  /// The light on a shaded face that looks up, and on one that looks down.
  Color ambientSky{0.68f, 0.72f, 0.85f};
  Color ambientGround{0.63f, 0.58f, 0.56f};

  Color zenith = Color::Hex(0x3f97ec);
  /// Also the colour of the fog.
  Color horizon = Color::Hex(0xcdeaf7);
  float fogStart = 40;
  float fogEnd = 900;

  /// Toward each; a zero vector hides it.
  Vec3 sunDirection;
  Vec3 moonDirection;
  /// Of the disc and the glow around it.
  Color sunColor = Color::Hex(0xfff3cf);
  /// How bright the stars are, in 0..1.
  float stars = 0;
  /// Whether the sky goes on below the horizon, as in space.
  bool groundless = false;

  /// Drawn around the camera behind everything else, turned by `cloudYaw`.
  std::shared_ptr<Mesh> clouds;
  float cloudYaw = 0;
  Color cloudLight = kWhite;
  Color cloudShade = Color::Hex(0xc6d8ee);

  /// What windows and lamps shine with; its alpha is how far they are switched on.
  Color nightGlow = Color::Hex(0xffd98a, 0);
  /// Half the width of the ground that has shadows. Less is sharper.
  float shadowRange = 38;
};

/// Gives the scene its air. With several enabled the newest holds; with none, the defaults do.
class Atmosphere : public Listed<Atmosphere>, public Air {
 public:
  static const Air& Current();
};

}  // namespace vandrel
