/*
 * Builds the outdoor setting that both mini-games share, and their camera. AddMeadow works outward
 * from the origin, with the ring, fence, hay, barn and plants placed by `radius`, and bearings
 * measured in degrees about the vertical from kForward. The scattered things draw from one
 * generator with a fixed seed, so adding or dropping a draw shifts those after it.
 */
#include "content/scenes/minigames/meadow.h"

#include "content/art/nature/plants.h"
#include "content/art/props/yard_props.h"
#include "content/cut_scenes/cast.h"
#include "content/scenes/city/wreckable.h"
#include "engine/core/random.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "packages/sky/clouds.h"

namespace vandrel {
namespace {

void Barn(Model& barn) {
  barn.Box({0, 2.5f, 0}, {8, 5, 6}, Palette::Red, 0.05f);
  barn.Extrude({0, 5, 0}, {{-4.4f, 0}, {4.4f, 0}, {0, 3.2f}}, 6.4f, Palette::Charcoal);
  // The wall's face is at z = -3, and the frame, door and crossed planks each reach a little
  // further out (-3.07, -3.11, -3.13), so that none is buried in the one behind.
  barn.Box({0, 1.6f, -3.02f}, {3.2f, 3.2f, 0.1f}, Palette::Cream);
  barn.Box({0, 1.6f, -3.06f}, {2.8f, 2.9f, 0.1f}, Palette::Brown);
  for (float turn : {45.f, -45.f}) barn.Box({0, 1.6f, -3.1f}, {0.18f, 3.9f, 0.06f}, Palette::Cream).Turn({0, 0, turn});
  barn.Box({0, 4.3f, -3.04f}, {1.2f, 0.8f, 0.1f}, Palette::Butter);
}

}  // namespace

void AddMeadow(Scene& scene, float radius, float viewBearing) {
  const auto inView = [viewBearing](float bearing, float width) {
    // The remainder folds the difference into -180 to 180, so bearings 350 and 10 count as 20
    // apart. The width is to either side: 40 leaves an opening of 80 degrees.
    return std::abs(std::remainder(bearing - viewBearing, 360.f)) < width;
  };
  scene.Create("Sun", kZero, Euler(46, 32, 0)).Add<Light>().type = Light::Type::Sun;
  Atmosphere& air = scene.Create("Air").Add<Atmosphere>();
  air.clouds = Shared<Mesh>("MiniGames/Clouds", CloudMesh);
  air.shadowRange = radius * 1.4f;

  Object& meadow = scene.Create("Meadow");
  AddStageProp(meadow, "Grass", kZero,
               [radius](Model& lawn) {
                 lawn.Panel(kZero, Vec2(600), kUp, Palette::Grass);
                 lawn.Lathe(kZero, {{radius, 0}, {radius - 0.3f, 0.02f}}, Palette::Sand, 28).Mottle(0.04f);
                 for (int hill = 0; hill < 8; ++hill) {
                   lawn.Ball(Euler(0, hill * 45.f + 20, 0) * kForward * 140, {60, 10.f + hill % 3 * 5, 45},
                             Palette::Green)
                       .Mottle(0.05f);
                 }
               })
      .Get<MeshRenderer>()
      ->castShadows = false;

  // A fence round the ring, open toward the camera's side.
  const FixturePtr fence = RailFence();
  // Rounding down makes the sections stand slightly apart instead of overlapping; a small ring
  // still gets eight.
  const int posts = std::max(8, static_cast<int>(2 * kPi * (radius + 1) / kFenceLength));
  for (int i = 0; i < posts; ++i) {
    const float bearing = 360.f * (i + 0.5f) / posts;
    if (inView(bearing, 40)) continue;
    PlaceFixture(meadow, *fence, Euler(0, bearing, 0) * kForward * (radius + 1), bearing + 90);
  }
  RandomSource random(7);
  const FixturePtr hay = HayBale();
  // These are offsets from the camera's bearing, grouped around 180, which keeps the bales on the
  // far side of the ring.
  for (float bearing : {160.f, 208.f, 240.f}) {
    PlaceFixture(meadow, *hay, Euler(0, viewBearing + bearing, 0) * kForward * (radius + 4), random.Range(0, 360));
  }
  const float barn = viewBearing + 215;
  AddStageProp(meadow, "Barn", Euler(0, barn, 0) * kForward * (radius + 16), Barn).SetLocalRotation(Euler(0, barn + 180, 0));
  for (int i = 0; i < 40; ++i) {
    // Steps of the golden angle spread the trees round the circle without lining them up in rows.
    const float bearing = i * 137.5f;
    // A skipped tree draws no random numbers, so changing the view's bearing also changes the
    // places and sizes of the trees that remain.
    if (inView(bearing, 30)) continue;
    const Vec3 place = Euler(0, bearing, 0) * kForward * random.Range(radius + 12, radius + 60);
    const FixturePtr plant = i % 3 == 0 ? FirTree() : i % 3 == 1 ? LeafyTree() : BlossomTree();
    PlaceFixture(meadow, *plant, place, random.Range(0, 360), random.Range(0.8f, 1.3f));
  }
  for (int i = 0; i < 30; ++i) {
    // The flowers and tufts begin just outside the fence, which stands at radius + 1, and grow on
    // the camera's side too.
    const Vec3 place = Euler(0, i * 97.f, 0) * kForward * random.Range(radius + 1.5f, radius + 10);
    PlaceFixture(meadow, *(i % 2 ? Flowers(i % 3) : GrassTuft()), place, random.Range(0, 360));
  }
}

Camera& AddMiniGameCamera(Scene& scene, Vec3 position, Vec3 subject, float fieldOfView) {
  // The position must differ from the subject, or there is no direction to look in.
  Object& holder = scene.Create("Main Camera", position, LookRotation(subject - position));
  holder.SetTag(std::string(Camera::kMainTag));
  Camera& camera = holder.Add<Camera>();
  camera.fieldOfView = fieldOfView;
  return camera;
}

}  // namespace vandrel
