#pragma once

#include "engine/core/component.h"

namespace vandrel {

class MeshRenderer;

/// Tells the two pieces of a cell which eighth of the animal they show: the three cutting planes through the cube's
/// centre, turned as the cell has turned, and the side of each that is the cell's. What shares a piece's material is
/// cut with it.
class RotaionToShader : public Component {
 public:
  /// 0 shows the side that the plane's normal points to, 1 the other.
  int plane1Reverse = 0;
  int plane2Reverse = 0;
  int plane3Reverse = 0;
  Ref<MeshRenderer> skinDeer;
  Ref<MeshRenderer> skinDog;

  /// Shows the deer's piece when true, else the dog's.
  void SetupSkin(bool isDeer);

 private:
  /// After the turns' tweens have moved the cell.
  void OnLateFrame() override;
};

}  // namespace vandrel
