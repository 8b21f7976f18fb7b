// What keeps an eye on the deer: a liner out at sea that keeps abreast of it along the shore, and in the future a news
// drone that films it wherever it goes.

#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/layout.h"
#include "engine/core/find.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "player/v_hitbox.h"
#include "world/followers.h"

namespace vandrel {
namespace {

using namespace Palette;

/// How far out the liner steams, beyond the breakwater.
constexpr float kLinerOffshore = -340;

Mesh LinerMesh() {
  Model model;
  model.Taper({0, 3, 0}, {14, 6, 90}, {1, 0.9f}, Navy).Paint(Red, [](Vec3 at, Vec3) { return at.y < 1.2f; });
  model.Box({0, 6.1f, 0}, {14.2f, 0.3f, 90.5f}, White);
  model.Box({0, 8.5f, -10}, {11, 4.5f, 40}, White, 0.2f);
  model.Box({0, 12, -14}, {9, 2.6f, 22}, White, 0.2f);
  model.Box({0, 8.8f, -10}, {11.1f, 0.5f, 40.1f}, GlowAtNight(Butter));
  model.Tube({0, 13, -6}, {0, 19, -7}, 2, 1.7f, Red, 8);
  model.Tube({0, 18.5f, -7}, {0, 19.5f, -7.1f}, 1.75f, 1.7f, Black, 8);
  model.Box({0, 7.5f, 30}, {6, 3, 12}, Orange, 0.1f).Repeat(2, kBack * 12.5f);
  return model.Build();
}

Mesh DroneMesh() {
  Model model;
  model.Box(kZero, {0.5f, 0.18f, 0.5f}, Charcoal, 0.05f);
  for (float side : {-1.f, 1.f}) {
    model.Tube({-0.2f, 0, side * 0.2f}, {-0.45f, 0.05f, side * 0.45f}, 0.03f, 0.03f, Silver, 4).Mirror();
    model.Ring({-0.45f, 0.08f, side * 0.45f}, 0.18f, 0.02f, Glow(Cyan), 10).Mirror();
  }
  model.Ball({0, -0.16f, 0.18f}, 0.11f, Black, 6);
  model.Ball({0, -0.16f, 0.28f}, 0.05f, Glow(Magenta), 5);
  return model.Build();
}

const CityFeature kWatchers("Watchers", CityStage::Inhabitants, [](Scene& scene, EraType era) {
  const Ref<VHitbox> deer = Find<VHitbox>();
  if (!deer) return;
  Object& liner = scene.Create("Liner", {0, City::kSeaLevel - 1.5f, kLinerOffshore}, AngleAxis(90, kUp));
  liner.Add<MeshRenderer>(Shared<Mesh>("Sea/Liner", LinerMesh)).castShadows = false;
  liner.Add<FollowX>().t = deer->object;

  if (era != EraType::Future) return;
  // It films the deer head on from above, and lags a little as the deer turns.
  Object& spot = deer->object.AddChild("Drone Spot", {-2.5f, 3.5f, 6});
  Object& drone = scene.Create("News Drone", spot.Position());
  drone.Add<MeshRenderer>(Shared<Mesh>("City/News drone", DroneMesh));
  drone.Add<SmoothTracker>().m_target = spot;
});

}  // namespace
}  // namespace vandrel
