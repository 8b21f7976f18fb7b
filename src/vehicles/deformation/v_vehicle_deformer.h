#pragma once

#include "vehicles/deformation/mesh_deformer.h"

namespace vandrel {

/// Dents whichever look a drivable copy is showing.
class VVehicleDeformer : public MeshDeformer {
 public:
  Ref<MeshRenderer> currentMesh;

  void MeshChange(MeshRenderer& mesh);
  /// Hands the dented mesh on; it outlives the copy.
  void MeshChange_GetOff(Ref<MeshRenderer> mesh);
};

}  // namespace vandrel
