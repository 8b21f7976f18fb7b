#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace vandrel {

/// The look of the faces that a cut lays open.
struct CutFace {
  /// Their texture coordinates run from (x, y) to (z, w).
  Vec4 mapping{0, 0, 1, 1};
  /// Left out, it is a darker shade of the part that was cut.
  std::optional<Color> color;
};

/// How one object breaks, where that differs from the usual.
class FractureOptions final : public Component {
 public:
  CutFace cutFace;
  /// Left out, it follows from the object's size.
  std::optional<int> pieceCount;
  /// Left out, it is the usual one.
  std::optional<float> burstSpeed;
  /// A velocity that every piece gets on top, such as that of the blow.
  Vec3 push;
  /// Pieces wider than this, in metres, crumble to it on their way down and pass through each other. Those of a
  /// building would otherwise stay stacked where they were.
  float largestPiece = kInfinity;
};

struct FractureSettings {
  int pieceLayer = Layer::Default;
  /// How many pieces each metre across an object adds to the few that everything breaks into.
  int targetFragments = 2;
  /// For one object, and for all that lie about; the oldest go first.
  int maxPiecesPerObject = 24;
  int maxPieces = 120;
  /// How fast pieces fly apart.
  float burstSpeed = 5;
  /// Pieces shrink away after about this long.
  float pieceSeconds = 5;
};

namespace Fracture {

FractureSettings& Settings();

/// Cuts the opaque meshes shown on and below `target` into loose pieces, throws them apart and deactivates `target`.
Refs<Object> Explode(Object& target);

}  // namespace Fracture
}  // namespace vandrel
