#include "content/scenes/city/wreckable.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/occlusion.h"

namespace vandrel {

std::shared_ptr<Material> CityMaterial() {
  return Shared<Material>("Materials/City", [] { return Material::Lit(); });
}

Object& PlaceFixture(Object& parent, const Fixture& fixture, Vec3 position, float yaw, float scale) {
  Object& object = parent.AddChild(fixture.name, position, AngleAxis(yaw, kUp));
  object.SetLocalScale(Vec3(scale));
  auto& renderer = object.Add<MeshRenderer>(fixture.mesh, CityMaterial());
  renderer.simpleMesh = fixture.simpleMesh;
  renderer.shadowMesh = fixture.shadowMesh;
  if (fixture.size >= WreckSize::Large && !fixture.core.IsEmpty()) object.Add<Occluder>(fixture.core);
  for (const Bounds& box : fixture.boxes) object.Add<BoxCollider>(box.Size(), box.Center());
  for (const auto& hull : fixture.hulls) object.Add<MeshCollider>(hull, MeshFit::Convex);
  return object;
}

void MakeWreckable(Object& object, WreckSize size) {
  // TODO: health by size, and breaking into pieces.
}

}  // namespace vandrel
