// What keeps an eye on the deer: a liner out at sea that keeps abreast of it along the shore, a news helicopter that
// films it from well off over the rooftops, and in the future a news drone that films it from close by.

#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/layout.h"
#include "engine/core/find.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "framework/props/auto_rotate.h"
#include "framework/props/scene_props.h"
#include "player/v_hitbox.h"
#include "world/followers.h"

namespace vandrel {
namespace {

using namespace Palette;

/// How far out the liner steams, beyond the breakwater.
constexpr float kLinerOffshore = -340;
/// Where the helicopter hovers from the deer: off toward the sea, low enough in the sky to come into view when the
/// camera turns that way, and high enough that no roof or mast under it reaches it, wherever the deer is.
constexpr Vec3 kHelicopterOffset{-50, 47, -120};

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

/// A red and white news helicopter with its camera under the nose, facing +z.
Mesh HelicopterMesh() {
  Model model;
  model.Ball(kZero, {1.1f, 1.1f, 1.8f}, Red, 10);
  model.Ball({0, 0.25f, 0.9f}, {0.85f, 0.7f, 0.9f}, Lerp(Sky, Navy, 0.4f), 8);
  model.Box({0, -0.2f, 0}, {2.24f, 0.3f, 2.6f}, White).Paint(Red, [](Vec3 at, Vec3) { return at.y < -0.3f; });
  model.Tube({0, 0.2f, -1.4f}, {0, 0.55f, -5.2f}, 0.38f, 0.16f, White, 8);
  model.Taper({0, 1.05f, -5.1f}, {0.12f, 1.1f, 0.8f}, {1, 0.6f}, Red, {0, -0.25f});
  model.Tube({-0.9f, -1.45f, -1.2f}, {-0.9f, -1.45f, 1.3f}, 0.07f, 0.07f, Charcoal, 5).Mirror();
  model.Tube({-0.6f, -0.9f, 0.4f}, {-0.9f, -1.45f, 0.4f}, 0.05f, 0.05f, Charcoal, 4).Mirror();
  model.Tube({-0.6f, -0.9f, -0.6f}, {-0.9f, -1.45f, -0.6f}, 0.05f, 0.05f, Charcoal, 4).Mirror();
  model.Tube({0, 1.05f, 0}, {0, 1.4f, 0}, 0.12f, 0.1f, Charcoal, 6);
  model.Ball({0, -1.05f, 1.3f}, 0.28f, Charcoal, 6);
  model.Tube({0, -1.05f, 1.45f}, {0, -1.05f, 1.7f}, 0.14f, 0.12f, Black, 6);
  return model.Build();
}

Mesh RotorMesh() {
  Model model;
  model.Box(kZero, {9, 0.06f, 0.32f}, Charcoal).Repeat(2, Compose(kZero, Euler(0, 90, 0)));
  model.Ball(kZero, 0.18f, Silver, 6);
  return model.Build();
}

void AddHelicopter(Scene& scene, VHitbox& deer) {
  Object& helicopter = scene.Create("News Helicopter", deer.object.Position() + kHelicopterOffset, Euler(0, 150, 0));
  helicopter.Add<MeshRenderer>(Shared<Mesh>("City/News helicopter", HelicopterMesh)).castShadows = false;
  Object& rotor = helicopter.AddChild("Rotor", kUp * 1.45f);
  rotor.Add<MeshRenderer>(Shared<Mesh>("City/Helicopter rotor", RotorMesh)).castShadows = false;
  rotor.Add<AutoRotate>().RotationSpeed = {0, 900, 0};
  Object& tailRotor = helicopter.AddChild("Tail rotor", {0.14f, 0.9f, -5.2f}, Euler(0, 0, 90));
  tailRotor.SetLocalScale(Vec3(0.2f));
  tailRotor.Add<MeshRenderer>(Shared<Mesh>("City/Helicopter rotor", RotorMesh)).castShadows = false;
  tailRotor.Add<AutoRotate>().RotationSpeed = {0, 1400, 0};
  // It keeps its height and its place beside the deer, and catches up in a few frames when the deer is thrown.
  helicopter.Add<CameraFollow>().target = deer.object;
}

const CityFeature kWatchers("Watchers", CityStage::Inhabitants, [](Scene& scene, EraType era) {
  const Ref<VHitbox> deer = Find<VHitbox>();
  if (!deer) return;
  Object& liner = scene.Create("Liner", {0, City::kSeaLevel - 1.5f, kLinerOffshore}, AngleAxis(90, kUp));
  liner.Add<MeshRenderer>(Shared<Mesh>("Sea/Liner", LinerMesh)).castShadows = false;
  liner.Add<FollowX>().t = deer->object;

  if (era != EraType::Future) return AddHelicopter(scene, *deer);
  // It films the deer head on from above, and lags a little as the deer turns.
  Object& spot = deer->object.AddChild("Drone Spot", {-2.5f, 3.5f, 6});
  Object& drone = scene.Create("News Drone", spot.Position());
  drone.Add<MeshRenderer>(Shared<Mesh>("City/News drone", DroneMesh));
  drone.Add<SmoothTracker>().m_target = spot;
});

}  // namespace
}  // namespace vandrel
