/*
 * Sets the deformer up on the renderer now shown, and keeps that renderer so that its mesh can be
 * handed on.
 */
#include "vehicles/deformation/v_vehicle_deformer.h"

#include "engine/core/log.h"

namespace vandrel {

void VVehicleDeformer::MeshChange(MeshRenderer& mesh) {
  Log("MeshChange");
  Setup(mesh);
  currentMesh = mesh;
}

void VVehicleDeformer::MeshChange_GetOff(Ref<MeshRenderer> mesh) {
  if (!currentMesh || !mesh) return;
  // Dents still being worked out on another thread have to be in the mesh first.
  Flush();
  mesh->mesh = currentMesh->mesh;
}

}  // namespace vandrel
