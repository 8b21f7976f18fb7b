#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class MeshRenderer;

/// A wheel that turns as fast as the enemies in `SlaveParent` push it. When the last is gone it stops for good and
/// its power source is cut.
class SlaveRotator : public UpdateFromEx {
 public:
  /// Degrees a second about the world's axes, for each enemy pushing.
  Vec3 RotationSpeed;
  Vec3 CurrentSpeed;
  Ref<Object> SlaveParent;
  bool isStoped = false;
  Refs<MeshRenderer> Cables;

  void UpdateMe() override;

 private:
  void OnStart() override;
};

}  // namespace vandrel
