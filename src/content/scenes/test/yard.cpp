/*
 * Builds the ground, the blocks and the playable yard that small test scenes start from, and
 * registers one such scene with a tower and a kerb. The functions stack: AddYard lays AddLawn,
 * which is itself an AddBlock with another mesh and an AddRim of trees, and then adds the HUD, the
 * player and the managers. Order counts there, since the managers take the HUD, and the later Find
 * calls can only meet what is already in the scene. Blocks come with a collider, a shared mesh and
 * a tint, and callers that want another look replace the mesh and set the tint to white.
 */
#include "content/scenes/test/yard.h"

#include "content/actors/player/player.h"
#include "content/art/model.h"
#include "content/art/nature/plants.h"
#include "content/art/props/street_furniture.h"
#include "content/scenes/battle_managers.h"
#include "content/scenes/city/ground.h"
#include "content/scenes/city/wreckable.h"
#include "content/screens/kit/kit.h"
#include "engine/core/find.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "framework/props/deer_warp.h"
#include "player/body/body_parts.h"
#include "player/camera/v_photo.h"
#include "player/head_controller.h"
#include "world/camera_shake.h"
#include "world/speed_effect.h"
#include "world/thrill_manager.h"
#include "world/time_manager.h"

namespace vandrel {
namespace {

// Sizes both the tower's collider and its mesh. The window bands use z for the distance and x for
// the width on all four sides, so the two must stay equal.
constexpr Vec3 kTowerSize{14, 24, 14};

/// An office block: a concrete frame with a band of windows on every floor and a plant room on the roof.
Mesh TowerMesh() {
  using namespace Palette;
  Model model;
  model.Box(kUp * kTowerSize.y / 2, kTowerSize, Concrete);
  // Window bands are centred at 1.8, 4.8 and so on up to 22.8, which makes eight floors; the top
  // band ends at 23.6, just under the roof.
  for (float y = 1.8f; y < kTowerSize.y - 1; y += 3) {
    for (int side = 0; side < 4; ++side) {
      const Quat turn = AngleAxis(side * 90.f, kUp);
      // Held 0.01 off the wall so that the glass does not share a plane with the concrete and
      // flicker.
      model.Panel(turn * Vec3(0, y, kTowerSize.z / 2 + 0.01f), {kTowerSize.x - 1.6f, 1.6f}, turn * kForward, Sky);
    }
  }
  model.Box(kUp * (kTowerSize.y + 0.15f), {kTowerSize.x + 0.4f, 0.3f, kTowerSize.z + 0.4f}, Grey);
  model.Box({2, kTowerSize.y + 1.3f, -2}, {5, 2.2f, 4}, Silver, 0.05f);
  return model.Build();
}

/// Two buttons at the top that switch the camera's effects, the speed lines and the shake, on and off.
void AddQualityButtons(Object& screen) {
  // Looks up the manager and the effects in the scene, so it has to run after AddYard.
  auto& quality = Find<VandrelManager>()->VandrelCamera->object.Add<CamQ>();
  quality.CamEffectList = {Find<SpeedEffect>(), Find<CameraShake>()};
  for (const bool high : {true, false}) {
    const char* words = high ? "Camera effects on" : "Camera effects off";
    // The callback outlives this function and therefore holds a Ref of its own instead of the
    // local reference.
    AddButton(screen, words, Verbatim(words),
              [quality = Ref(quality), high] { high ? quality->OnClick_HighQ() : quality->OnClick_Low(); },
              {.place = Place::At(Anchor::Top, {high ? -170.f : 170.f, -20}, {320, 60})});
  }
}

const SceneRecipe kYard("Test/Yard", [](Scene& scene) {
  AddQualityButtons(AddYard(scene).screen);
  Object& tower = AddBlock(scene, "Tower", {0, 0, 45}, kTowerSize);
  tower.Get<MeshRenderer>()->mesh = Shared<Mesh>("Test/Tower", TowerMesh);
  tower.Get<MeshRenderer>()->tint = kWhite;
  AddBlock(scene, "Kerb", {-12, 0, 10}, {6, 0.2f, 6});
  // For trying things out: Right Shift brings the standing deer back to the start.
  Find<HeadController>()->object.Add<VRespawn>();
});

// The lawn is a solid slab this thick, measured downwards from its top.
constexpr float kLawnDepth = 4;
/// How wide the mower's stripes are.
constexpr float kStripe = 6;
/// Trees stand this far in from the lawn's edge, this far apart.
constexpr float kRimInset = 6, kTreeSpacing = 13;

Mesh LawnMesh() {
  using namespace Palette;
  Model model;
  // Slightly shorter than the slab, so its top lies 0.005 below the stripes and does not show
  // through them.
  model.Box(kUp * kLawnDepth / 2, {kLawnReach * 2, kLawnDepth - 0.01f, kLawnReach * 2}, Olive);
  const Color light = Lerp(Grass, Lime, 0.3f), dark = Lerp(Grass, Green, 0.25f);
  for (float z = -kLawnReach; z < kLawnReach; z += kStripe) {
    // Counts stripes from the near edge: z = -138 is stripe 2, which is even and so light. The
    // lawn's 300 divides into exactly 50 stripes, so the last one ends at the edge.
    const bool even = static_cast<int>((z + kLawnReach) / kStripe) % 2 == 0;
    Patch(model, {{-kLawnReach, z}, {kLawnReach, z + kStripe}}, kLawnDepth, even ? light : dark);
  }
  return model.Build();
}

}  // namespace

void AddRim(Scene& scene, float height) {
  Object& rim = scene.Create("Rim", kUp * height);
  // A fixed seed gives the same rim each time. The draws are taken in sequence, so adding or
  // removing one changes the trees after it.
  RandomSource random(7);
  const float reach = kLawnReach - kRimInset;
  for (int side = 0; side < 4; ++side) {
    // Every side is laid out as if along the +z edge and then turned into place by a quarter turn
    // per side.
    const Quat turn = AngleAxis(side * 90.f, kUp);
    for (float along = -reach; along < reach; along += kTreeSpacing) {
      const Vec3 place = turn * Vec3(along + random.Range(-2, 2), 0, reach + random.Range(-1.5f, 1.5f));
      // LeafyTree is listed twice to make it twice as likely as the others.
      const FixturePtr tree = random.Pick(std::array{LeafyTree(), BlossomTree(), FirTree(), Poplar(), LeafyTree()});
      PlaceFixture(rim, *tree, place, random.Range(0, 360), random.Range(1.1f, 1.6f));
      if (random.Chance(0.5f)) PlaceFixture(rim, *Bush(), place + turn * Vec3(5, 0, -1), random.Range(0, 360));
    }
    for (float along = -reach + 20; along < reach; along += 40) {
      const Vec3 front = turn * Vec3(along, 0, reach - 5);
      PlaceFixture(rim, *Bench(), front, side * 90.f + 180);
      PlaceFixture(rim, *StreetLamp(), front + turn * Vec3(4, 0, 0), side * 90.f + 180);
    }
  }
}

Object& AddLawn(Scene& scene, float height) {
  // AddBlock wants the bottom, so the depth is taken off to bring the top to `height`: for -2.3
  // the base is at -6.3.
  Object& lawn = AddBlock(scene, "Lawn", kUp * (height - kLawnDepth), {kLawnReach * 2, kLawnDepth, kLawnReach * 2});
  lawn.SetLayer(Layer::Ground);
  auto& look = *lawn.Get<MeshRenderer>();
  look.mesh = Shared<Mesh>("Test/Lawn", LawnMesh);
  look.tint = kWhite;
  look.castShadows = false;
  AddRim(scene, height);
  return lawn;
}

Hud AddYard(Scene& scene, Vec3 start, float yaw) {
  AddLawn(scene);
  // Whoever goes over the edge of the lawn starts the scene again.
  Object& fallOut = scene.Create("Fall-out", kDown * 130);
  fallOut.SetLayer(Layer::Volume);
  fallOut.Add<BoxCollider>(Vec3(6000, 200, 6000)).SetTrigger(true);
  fallOut.Add<DeerWarp>();
  const Hud hud = AddHud(scene, {.showTutorial = false});
  AddPlayer(scene, start, yaw);
  AddBattleManagers(scene, hud);
  scene.Create("TimeManager").Add<TimeManager>().timeDisplay = hud.clock;
  // Thrill is counted here, but no level is ever reached.
  ThrillManager& thrill = *Find<ThrillManager>();
  thrill.SetEnabled(false);
  thrill.NecessaryThrill = {kInfinity};
  return hud;
}

// The object's origin is at the middle of the block's foot, so the collider and the mesh are both
// raised by half the height. Meshes are shared between blocks of equal size, which is why the mesh
// is white and the colour is set as a tint on each renderer.
Object& AddBlock(Scene& scene, std::string name, Vec3 base, Vec3 size) {
  Object& block = scene.Create(std::move(name), base);
  block.Add<BoxCollider>(size, kUp * size.y / 2);
  const auto mesh = Shared<Mesh>(fmt::format("Test/Block {}", size), [=] {
    Model model;
    model.Box(kUp * size.y / 2, size, kWhite);
    return model.Build();
  });
  block.Add<MeshRenderer>(mesh).tint = Palette::Concrete;
  return block;
}

}  // namespace vandrel
