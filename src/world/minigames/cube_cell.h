#pragma once

#include <array>

#include "engine/core/component.h"

namespace vandrel {

/// One of the puzzle's eight cells. Its flags say in which turning half of each axis it lies now.
class CubeCell : public Component {
 public:
  std::array<bool, 3> XYZ{};
  /// Scratch for the quarter turn.
  std::array<bool, 3> Temp{};

  /// Updates the flags for a half or a quarter turn of the half of `axis`, which this cell is in.
  void Turn(int axis, bool is180);
  /// The turn that it has made since the puzzle began, in degrees.
  float AngleFromStart() const;
  /// Removes the rounding that turns leave, so that a long game does not drift: the cell stands on a whole number of
  /// quarter turns about the cube's centre. Its object must be a child of the cube again.
  void Settle();
  /// Back where it began, with the flags it began with.
  void Restart();

 private:
  void OnWake() override;

  Quat startRotation;
  Vec3 startPosition;
  std::array<bool, 3> startXYZ{};
};

}  // namespace vandrel
