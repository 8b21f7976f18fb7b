#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class SkinnedMeshRenderer;

/// The zebra's stripes, which scroll along its own material: slowly at rest, with the forward input while ridden.
class ZebraSkin : public UpdateFromEx {
 public:
  /// The offset wraps within 0 to this.
  float loopOffset = 0.35f;
  float speed = -0.005f;
  float currentOffset = 0;

  void SpeedChange_Run();
  void SpeedChange_Normal();
  void UpdateMe() override;

 private:
  void OnStart() override;
  /// Its material is its own.
  Ref<SkinnedMeshRenderer> mat;
};

}  // namespace vandrel
