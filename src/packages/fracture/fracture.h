#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace vandrel {

/// How one object breaks, where that differs from the usual.
class FractureOptions final : public Component {
 public:
  /// The texture coordinates of cut faces: the corners (x, y) and (z, w).
  Vec4 cutFaceMapping{0, 0, 1, 1};
  /// Left out, a cut face is a darker shade of the part that it was cut from.
  std::optional<Color> cutFaceColor;
  /// Left out, it follows from the object's size.
  std::optional<int> pieceCount;
};

struct FractureSettings {
  int pieceLayer = Layer::Default;
  /// For one object, and for all that lie about; the oldest go first.
  int maxPiecesPerObject = 24;
  int maxPieces = 160;
  /// How fast pieces fly apart.
  float burstSpeed = 5;
  /// Pieces shrink away after about this long.
  float pieceSeconds = 5;
};

namespace Fracture {

FractureSettings& Settings();

/// Cuts the meshes shown on and below `target` into loose pieces, throws them apart and deactivates `target`.
Refs<Object> Explode(Object& target);

}  // namespace Fracture
}  // namespace vandrel
