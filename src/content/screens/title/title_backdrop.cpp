/*
 * Assembles the scenery behind the title menu: a camera on a rounded hilltop, a town in the valley
 * beyond, a ring of clouds, a sheep and a deer. HillHeight is the one description of the slope,
 * and the ground mesh, plants and sheep take their heights from it through OnHill. The hill, town
 * and clouds are each modelled once by a function with a constant random seed, so their layout
 * repeats, and are then shared by name. AddTitleBackdrop puts everything into the scene; after
 * that only the tween on the cloud yaw and the deer's own components are set going from here.
 */
#include "content/screens/title/title_backdrop.h"

#include "content/actors/animals/farm_animals.h"
#include "content/art/model.h"
#include "content/screens/title/title_deer.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "packages/tween/tweens.h"

namespace vandrel {
namespace {

/// The town lies this far below the top of the hill.
constexpr float kValley = -7;
constexpr float kCloudLapSeconds = 1200;

// Zero within 2.5 units of the origin, then falling with the square of the distance beyond.
// Scaling x by 0.45 stretches the flat part to about 5.6 units sideways. At x = 0, z = 12 the
// distance beyond is 9.5, so the ground lies 0.02 * 90.25, about 1.8, below the top.
float HillHeight(float x, float z) {
  const float beyondTop = Max(0, Length(Vec2{x * 0.45f, z}) - 2.5f);
  return Max(kValley - 0.2f, -0.02f * beyondTop * beyondTop);
}

Vec3 OnHill(float x, float z) { return {x, HillHeight(x, z), z}; }

void Tree(Model& model, Vec3 foot, float height, RandomSource& random) {
  constexpr Color kLeaves[] = {Palette::Green, Palette::Green, Palette::Lime, Palette::Grass, Palette::Pink};
  // The trunk ends at half the height, while the crown reaches from 0.35 to 1.01 of it, so the two
  // overlap and no gap shows between them.
  model.Tube(foot, foot + kUp * height * 0.5f, height * 0.05f, height * 0.035f, Palette::Brown, 5);
  model.Ball(foot + kUp * height * 0.68f, height * 0.33f, random.Pick(kLeaves), 6)
      .Roughen(height * 0.04f)
      .Mottle(0.05f);
}

void Flower(Model& model, Vec3 foot, RandomSource& random) {
  constexpr Color kPetals[] = {Palette::White, Palette::White, Palette::Pink, Palette::Yellow};
  const Vec3 top = foot + kUp * random.Range(0.08f, 0.16f);
  model.Tube(foot, top, 0.006f, 0.006f, Palette::Green, 3);
  // Petals and centre are built level and then tipped together. The stem stays out of the group,
  // so it remains upright.
  model
      .Group([&] {
        model.Ball(top, {0.042f, 0.01f, 0.042f}, random.Pick(kPetals), 6);
        model.Ball(top + kUp * 0.008f, 0.016f, Palette::Orange, 4);
      })
      .Turn(Vec3{-35, random.Range(-40, 40), 0});
}

Mesh Hill() {
  constexpr float kCell = 1.2f;
  // Plants draw from this one sequence in turn, so an extra draw anywhere changes the look of
  // everything after it.
  RandomSource random(3);
  Model hill;
  hill.Group([&] {
        for (float x = -24; x < 24; x += kCell) {
          for (float z = -4.8f; z < 12; z += kCell) {
            // Two triangles fill a cell and share its diagonal. Their corners wind in opposite
            // directions, so the kUp passed along has to tell which side faces out.
            hill.Polygon({OnHill(x, z), OnHill(x + kCell, z), OnHill(x, z + kCell)}, kUp, Palette::Grass);
            hill.Polygon({OnHill(x + kCell, z + kCell), OnHill(x + kCell, z), OnHill(x, z + kCell)}, kUp,
                         Palette::Grass);
          }
        }
      })
      .Mottle(0.035f);
  for (int i = 0; i < 70; ++i) Flower(hill, OnHill(random.Range(-6, 6), random.Range(-1, 4)), random);
  for (int i = 0; i < 150; ++i) {
    const Vec3 foot = OnHill(random.Range(-7, 7), random.Range(-1, 5));
    // Three blades share a foot and lean apart, each with a height of its own.
    for (float lean : {-0.04f, 0.f, 0.04f})
      hill.Tube(foot, foot + Vec3{lean, random.Range(0.06f, 0.12f), 0}, 0.014f, 0, Palette::Green, 3);
  }
  // The second number of each pair is z, not height; OnHill supplies the height.
  for (Vec2 at : {Vec2{-7.9f, 6.5f}, {-8.2f, 4}, {8.2f, 7.5f}, {8.8f, 5.5f}})
    Tree(hill, OnHill(at.x, at.y), random.Range(3, 3.8f), random);
  return hill.Build();
}

void Building(Model& model, Vec3 foot, Vec3 size, RandomSource& random) {
  constexpr Color kWalls[] = {Palette::Cream,    Palette::Coral, Palette::Mint, Palette::Butter,
                              Palette::Lavender, Palette::Peach, Palette::White};
  constexpr float kStorey = 2.2f;
  const Color wall = random.Pick(kWalls);
  const Vec3 top = foot + kUp * size.y;
  model
      .Group([&] {
        model.Box(foot + kUp * size.y / 2, size, wall);
        // Below 6.6 a building gets a pitched roof, otherwise a ledge and a box on a flat one.
        // Away from downtown heights run from 4.2 to 7.2, so a few flat roofs turn up there too.
        if (size.y < 3 * kStorey) {
          model.Taper(top + kUp * 1.1f, {size.x + 0.6f, 2.2f, size.z + 0.6f}, {0.9f, 0.05f},
                      random.Chance(0.6f) ? Palette::Brick : Palette::Slate);
        } else {
          model.Box(top, {size.x + 0.4f, 0.6f, size.z + 0.4f}, wall * 0.82f);
          model.Box(top + Vec3{random.Range(-1, 1), 1, 0}, {2, 1.6f, 2}, Palette::Silver);
        }
        // Rows start at 1.5 and must stay more than 1 below the top: a wall 6 high gets rows at
        // 1.5 and 3.7, but none at 5.9.
        for (float y = 1.5f; y < size.y - 1; y += kStorey) {
          // The side facing away from the camera gets no windows.
          for (Vec3 out : {kBack, kLeft, kRight}) {
            // Multiplying by size picks the width of the wall in question. Starting one step back
            // and repeating three times centres the windows, and 0.505 instead of 0.5 keeps them
            // just in front of the wall.
            const Vec3 along = Cross(kUp, out) * size * 0.29f;
            model.Panel(foot + kUp * y + out * size * 0.505f - along, {1, 1.2f}, out, Palette::Sea).Repeat(3, along);
          }
        }
      })
      .Turn(Vec3{0, 22, 0}, foot);
}

Mesh Town() {
  RandomSource random(11);
  Model town;
  town.Panel({0, kValley, 400}, {1800, 800}, kUp, Palette::Grass);
  // Downtown fades out 62 units to either side of x = 30 and grows toward the back. At x = 25 it
  // is about 0.2 in the row at z = 78 and 0.85 at z = 117, so the random 10 to 34 adds 2 to 7 in
  // the first and 8.5 to 29 in the second.
  for (float z = 78; z <= 130; z += 13) {
    for (float x = -115; x <= 115; x += 10) {
      // Tallest downtown, behind the deer.
      const float downtown = SmoothStep(0, 1, 1 - std::abs(x - 30) / 62) * InverseLerp(66, 125, z);
      const Vec3 foot{x + random.Range(-2, 2), kValley, z + random.Range(-2, 2)};
      const Vec3 size{random.Range(5, 6.5f), 4.2f + downtown * random.Range(10, 34) + random.Range(0, 3), 5.5f};
      random.Chance(0.85f) ? Building(town, foot, size, random) : Tree(town, foot, 7, random);
    }
  }
  for (int i = 0; i < 46; ++i)
    Tree(town, {random.Range(-75, 75), kValley, random.Range(52, 72)}, random.Range(3, 4.5f), random);
  // The far hills stand 84 apart but reach 95 to either side, so from the camera they merge into
  // one ridge.
  for (float x = -420; x <= 420; x += 84) {
    town.Ball({x, kValley, random.Range(290, 360)}, {95, random.Range(24, 48), 50}, Palette::Green, 8)
        .Roughen(5)
        .Mottle(0.04f);
  }
  return town.Build();
}

/// A ring around the hill, so that turning it makes them drift.
Mesh Clouds() {
  RandomSource random(5);
  Model sky;
  // Each cloud is modelled straight ahead at a distance of 230 and then swung about the origin to
  // its yaw.
  for (float yaw = 0; yaw < 360; yaw += 15) {
    const Vec3 middle{0, random.Range(45, 92), 230};
    sky.Group([&] {
         // Puffs shrink away from the middle. Each centre is raised by half its radius and each
         // puff reaches 0.7 of it downward, so the undersides stay nearly level: 2 below the
         // middle for a radius of 10, 0.8 for one of 4.
         for (float puff : {-1.f, 0.f, 1.f, 1.8f}) {
           const float radius = random.Range(8, 11) - 2.5f * std::abs(puff);
           sky.Ball(middle + Vec3{puff * 9, radius * 0.5f, 0}, {radius * 1.2f, radius * 0.7f, radius}, Palette::White,
                    6);
         }
       })
        .Turn(Vec3{0, yaw, 0}, kZero);
  }
  return sky.Build();
}

void AddOfficer(Object& sheep, Vec3 position) {
  QuadrupedLook look = SheepLook();
  look.name = "Sheep on watch";
  // The capture takes the look's own extras before the assignment replaces them, so the cap is
  // added to the wool rather than instead of it.
  look.head.extras = [wool = look.head.extras](Model& head) {
    if (wool) wool(head);
    head.Lathe({0, 0.85f, 0}, {{0.8f, 0}, {0.8f, 0.4f}, {1.15f, 0.75f}, {0.9f, 0.95f}}, Palette::Blue, 10);
    head.Ball({0, 0.92f, 0.75f}, {0.7f, 0.08f, 0.55f}, Palette::Black);
    head.Ball({0, 1.35f, 0.92f}, {0.2f, 0.22f, 0.1f}, Palette::Gold, 5);
  };
  Quadruped(sheep, look);
  sheep.SetPositionAndRotation(position, Euler(0, -135, 0));
}

// The name is also the key of the shared mesh, so it must differ from the other "Title/" meshes,
// such as Clouds and Head.
MeshRenderer& AddScenery(Scene& scene, const char* name, Mesh (*make)()) {
  return scene.Create(name).Add<MeshRenderer>(Shared<Mesh>(fmt::format("Title/{}", name), make));
}

}  // namespace

void AddTitleBackdrop(Scene& scene, CursorController& cursor) {
  Camera& camera = scene.Create("Camera", {0, 1.25f, -4.8f}, Euler(-1.5f, 0, 0)).Add<Camera>();
  // The deer's neck looks up Camera::Main() in each late frame, so this camera has to carry the
  // tag.
  camera.object.SetTag(std::string(Camera::kMainTag));
  camera.fieldOfView = 40;
  scene.Create("Sun", kZero, Euler(42, 32, 0)).Add<Light>().type = Light::Type::Sun;
  Atmosphere& air = scene.Create("Air").Add<Atmosphere>();
  air.shadowRange = 10;
  air.fogEnd = 420;
  air.clouds = Shared<Mesh>("Title/Clouds", Clouds);
  // A lap is 360 degrees in 1200 seconds, or 0.3 degrees a second. Linear easing keeps that speed
  // constant, and a whole turn ends where it began.
  Tweens::Field(air, air.cloudYaw, 360, kCloudLapSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);

  AddScenery(scene, "Hill", Hill);
  // The nearest trees of the town are at z = 52, far outside the shadow range of 10.
  AddScenery(scene, "Town", Town).castShadows = false;
  // The police are keeping an eye on things.
  AddOfficer(scene.Create("Officer"), OnHill(4.3f, 4.4f));
  // A height of 0 is right here because the spot is on the flat top: its scaled distance is about
  // 1.2, under 2.5. The sheep stands about 0.1 lower, which is why it needs OnHill.
  AddTitleDeer(scene, {1.75f, 0, 0.9f}, -108, cursor);
}

}  // namespace vandrel
