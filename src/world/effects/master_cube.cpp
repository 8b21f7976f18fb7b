/*
 * Stretches a box's UVs by its local scale at the start, so that a larger face spans more of the
 * texture's range. Each face in turn goes through `meshTranform`, which gives the renderer a
 * rewritten copy and leaves `mesh` as it was.
 */
#include "world/effects/master_cube.h"

#include "engine/render/mesh_renderer.h"

namespace vandrel {

void MasterCube::OnStart() {
  for (const Face* face : {&front, &back, &right, &left, &top, &bottom}) meshTranform(*face);
}

void MasterCube::meshTranform(const Face& faceSide) {
  const Face& face = faceSide;
  const Vec3 size = object.LocalScale();
  Vec2 ab{1, 1};
  switch (face.side) {
    case FaceSide::Front:
    case FaceSide::Back:
      ab = {size.x, size.y};
      break;
    case FaceSide::Left:
    case FaceSide::Right:
      ab = {size.z, size.y};
      break;
    case FaceSide::Top:
    case FaceSide::Bottom:
      ab = {size.x, size.z};
      break;
  }
  const Ref<MeshRenderer> filter = object.Get<MeshRenderer>();
  if (!filter) return;
  if (!filter->mesh && mesh) filter->mesh = std::make_shared<Mesh>(*mesh);
  if (!filter->mesh) return;
  // Starts from the renderer's mesh, which holds the faces already done; starting from `mesh`
  // would undo them.
  std::vector<Vec2> uvs = filter->mesh->uvs;
  const float turn = (rotation + face.rotation) * kDegToRad, c = std::cos(turn), s = std::sin(turn);
  for (const UV& entry : face.uvs) {
    if (!mesh) break;
    const Vec2 m = mesh->uvs.at(entry.index);
    // With a width of 4, a source u of 0.5, no offset and scales of 1 this gives 2; a scale of 2
    // gives 1.
    const float u = ab.x * (m.x + face.offset.x + offset.x) / (face.scale.x * scale.x);
    const float w = ab.y * (m.y + face.offset.y + offset.y) / (face.scale.y * scale.y);
    uvs.at(entry.index) = {u * c - w * s, u * s + w * c};
  }
  if (!mesh) return;
  auto rewritten = std::make_shared<Mesh>(*mesh);
  rewritten->uvs = std::move(uvs);
  filter->mesh = std::move(rewritten);
}

}  // namespace vandrel
