#include "content/scenes/city/sky_lanes.h"

#include "content/art/model.h"
#include "content/scenes/city/wreckable.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr float kRadius = 3.2f, kSpacing = 26;
/// The middle of a hoop, above the lane: about where a car in it rides.
constexpr float kLift = 1.3f;

/// A hoop standing across the lane, with a short mast above it that holds its beacon.
Mesh HoopMesh() {
  Model hoop;
  hoop.Ring(kZero, kRadius, 0.18f, Glow(White), 14).Turn({90, 0, 0});
  hoop.Box(kUp * (kRadius + 0.45f), {0.12f, 0.6f, 0.12f}, Charcoal);
  hoop.Ball(kUp * (kRadius + 0.85f), 0.18f, Glow(White), 4);
  return hoop.Build();
}

}  // namespace

void AddSkyLaneHoops(Scene& scene, const std::vector<Vec3>& lane, float height) {
  Object& root = scene.Create("Sky Lane");
  const std::shared_ptr<Mesh> mesh = Shared<Mesh>("City/Sky lane hoop", HoopMesh);
  for (size_t i = 0; i < lane.size(); ++i) {
    const Vec3 from = lane[i], to = lane[(i + 1) % lane.size()];
    const int count = std::max(1, static_cast<int>(Distance(from, to) / kSpacing));
    for (int step = 1; step < count; ++step) {
      const Vec3 at = Lerp(from, to, float(step) / count);
      Object& hoop = root.AddChild("Hoop", Vec3(at.x, height + kLift, at.z), AngleAxis(Yaw(to - from), kUp));
      auto& renderer = hoop.Add<MeshRenderer>(mesh, CityMaterial());
      renderer.tint = (i + step) % 2 ? Cyan : Magenta;
      renderer.castShadows = false;
    }
  }
}

}  // namespace vandrel
