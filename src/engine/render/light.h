#pragma once

#include "engine/core/color.h"
#include "engine/render/listed.h"

namespace vandrel {

/// The brightest enabled sun lights the scene along its forward axis; with none, a stock afternoon sun does. Of the
/// point lights, the four that matter most to the camera are drawn.
class Light : public Listed<Light> {
 public:
  enum class Type { Sun, Point };

  Type type = Type::Point;
  Color color = kWhite;
  /// At 1, a sun under the stock atmosphere shows a surface facing it in about its own colour.
  float intensity = 1;
  /// Where a point light has faded to nothing.
  float range = 10;
  /// Only a sun casts any.
  bool shadows = true;
};

}  // namespace vandrel
