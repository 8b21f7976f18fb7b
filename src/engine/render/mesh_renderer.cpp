#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace vandrel {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh(std::move(mesh)) {
  if (material) SetMaterial(std::move(material));
}

Bounds MeshRenderer::WorldBounds() const { return mesh ? mesh->bounds.Transformed(object.LocalToWorld()) : Bounds(); }

void MeshRenderer::Submit(DrawList& list) const {
  const std::shared_ptr<Mesh>& shown = simpleMesh && list.subject.distance > simpleDistance ? simpleMesh : mesh;
  // Slots are counted on the full mesh, whichever one is shown.
  for (size_t slot = 0; slot < mesh->slots.size(); ++slot) {
    list.AddInstance(shown, shadowMesh ? shadowMesh : shown, slot, MaterialFor(slot), object.LocalToWorld(), tint);
  }
}

}  // namespace vandrel
