/*
 * Keeps a cell's place in two forms, the flags that `Turn` updates at once and the object's pose,
 * with the start values of both saved on waking.
 */
#include "world/minigames/cube_cell.h"

namespace vandrel {

void CubeCell::Turn(int axis, bool is180) {
  auto& [x, y, z] = XYZ;
  if (is180) {
    for (int other = 0; other < 3; ++other) {
      if (other != axis) XYZ[other] = !XYZ[other];
    }
    return;
  }
  // The first assignment overwrites a flag that the second needs, so both read the copy: about
  // axis 2, (1,0) goes to (1,1), (0,1), (0,0) and back.
  Temp = XYZ;
  const auto [tx, ty, tz] = Temp;
  if (axis == 0) {
    y = !tz;
    z = ty;
  } else if (axis == 1) {
    x = !tz;
    z = tx;
  } else {
    x = !ty;
    y = tx;
  }
}

void CubeCell::OnWake() {
  startRotation = object.LocalRotation();
  startPosition = object.LocalPosition();
  startXYZ = XYZ;
}

void CubeCell::Restart() {
  XYZ = startXYZ;
  object.SetLocal(startPosition, startRotation, object.LocalScale());
}

void CubeCell::Settle() {
  // A whole number of quarter turns has only -1, 0 and 1 in its matrix, so rounding each entry
  // recovers the exact turn.
  glm::mat3 turn = glm::mat3_cast(object.LocalRotation() * Inverse(startRotation));
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) turn[column][row] = std::round(turn[column][row]);
  }
  const Quat settled = glm::normalize(glm::quat_cast(turn));
  object.SetLocal(settled * startPosition, settled * startRotation, object.LocalScale());
}

float CubeCell::AngleFromStart() const {
  // Euler angles near 360 are as good as 0: compare the rotations themselves.
  const float cosine = std::min(std::abs(glm::dot(object.LocalRotation(), startRotation)), 1.f);
  return 2 * std::acos(cosine) * kRadToDeg;
}

}  // namespace vandrel
