// What fights at sea: dolphins, and the sharks and penguins that the tornado throws out. The shark and the dolphin
// swim level, back and fin out of the water; the penguin waddles.

#include "combat/enemies/enemy_attacks.h"
#include "combat/enemies/remains.h"
#include "combat/hit_collider.h"
#include "combat/projectiles/shark_missile.h"
#include "content/actors/enemies/enemy_rig.h"
#include "content/actors/rig/biped.h"
#include "content/art/effects/particle_kit.h"
#include "content/art/model.h"
#include "engine/core/template.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"

namespace vandrel {
namespace {

using namespace Palette;

/// How a fish carries its tail: a shark's stands up, a dolphin's lies flat.
enum class Tail { Upright, Flat };

/// A fish's body from tail to snout, up the spine of a biped whose legs it hides. Its belly faces forward, and `Level`
/// lays it down.
void FishBody(Model& model, const Skeleton& skeleton, Color back, Color belly, float girth, Tail tail) {
  const Vec3 hips = skeleton.At("Hips"), neck = skeleton.At("Neck");
  const std::vector<Section> spine{{hips + Vec3(0, -0.5f, -0.25f), Vec2(0.05f * girth), {}, {"Hips"}},
                                   {hips + Vec3(0, -0.2f, -0.1f), Vec2(0.14f * girth)},
                                   {hips + Vec3(0, 0.1f, 0), Vec2(0.22f * girth), {}, {"Hips", "Chest"}},
                                   {Lerp(hips, neck, 0.55f), Vec2(0.26f * girth), {}, {"Chest"}},
                                   {neck + kDown * 0.05f, Vec2(0.22f * girth), {}, {"Chest", "Neck"}}};
  model.Loft(spine, back).Paint(belly, [](Vec3, Vec3 normal) { return normal.z > 0.35f; });
  // The tail fin stands up and down, or lies from side to side, and beats about the bone "Tail".
  const Vec3 end = hips + Vec3(0, -0.5f, -0.25f);
  model
      .Profile(end,
               {{-0.05f, 0}, {-0.45f, -0.2f}, {-0.35f, 0.1f}, {0, 0.05f}, {0.35f, 0.1f}, {0.45f, -0.2f}, {0.05f, 0}},
               0.05f, back)
      .Turn(Vec3(0, tail == Tail::Flat ? 90.f : 0.f, 0), end)
      .Bone("Tail");
  // The fin on its back.
  const Vec3 fin = Lerp(hips, neck, 0.5f) + kBack * 0.22f * girth;
  model.Profile(fin, {{0, -0.18f}, {-0.32f, 0.12f}, {0, 0.16f}}, 0.04f, back).Bone("Chest");
}

BipedLook SeaLook(std::string name, Color back, Color belly, float girth, Tail tail) {
  return {
      .name = std::move(name),
      .hipHeight = 0.55f,
      .torso = 0.6f,
      .chest = {0.12f, 0.05f},
      .waist = {0.1f, 0.05f},
      .armLength = 0.3f,
      .arm = 0.05f,
      .leg = 0.04f,
      .neckLength = 0.25f,
      .neckRadius = 0.12f * girth,
      .skin = back,
      .hands = back,
      .trousers = back,
      .feet = back,
      .footLength = 2,
      .extras = [=](Model& model, const Skeleton& skeleton) { FishBody(model, skeleton, back, belly, girth, tail); }};
}

BipedLook SharkLook() {
  BipedLook look = SeaLook("Shark", Lerp(Slate, Grey, 0.4f), White, 1.25f, Tail::Upright);
  look.head = {.radius = 0.25f,
               .coat = look.skin,
               .muzzleLength = 1.5f,
               .muzzle = {0.7f, 0.42f},
               .muzzleColor = look.skin,
               .nose = 0,
               .eye = 0.12f,
               .frown = 30,
               .ears = {.length = 0},
               .extras = [](Model& head) {
                 head.Box({0, -0.5f, 1.2f}, {1.1f, 0.18f, 1.2f}, Maroon, 0.05f);
                 head.Tube({0.38f, -0.38f, 1.05f}, {0.38f, -0.58f, 1.05f}, 0.08f, 0, White, 3)
                     .Repeat(4, Vec3(-0.02f, 0, 0.2f))
                     .Mirror();
               }};
  return look;
}

BipedLook DolphinLook() {
  BipedLook look = SeaLook("Dolphin", Lerp(Sky, Slate, 0.45f), Lerp(Sky, White, 0.7f), 1, Tail::Flat);
  look.head = {.radius = 0.22f,
               .coat = look.skin,
               .muzzleLength = 1.6f,
               .muzzle = {0.34f, 0.26f},
               .muzzleColor = Lerp(Sky, White, 0.7f),
               .nose = 0,
               .eye = 0.13f,
               .ears = {.length = 0},
               .extras = [](Model& head) {
                 head.Ball({0, 0.55f, 0.1f}, {0.5f, 0.4f, 0.6f}, Lerp(Sky, Slate, 0.45f));
               }};
  return look;
}

BipedLook PenguinLook() {
  return {.name = "Penguin",
          .hipHeight = 0.22f,
          .torso = 0.45f,
          .chest = {0.22f, 0.2f},
          .waist = {0.25f, 0.22f},
          .armLength = 0.34f,
          .arm = 0.045f,
          .leg = 0.05f,
          .neckLength = 0.12f,
          .neckRadius = 0.14f,
          .skin = Charcoal,
          .belly = White,
          .hands = Charcoal,
          .trousers = Charcoal,
          .feet = Orange,
          .footLength = 3,
          .head = {.radius = 0.16f,
                   .coat = Charcoal,
                   .muzzleLength = 0.9f,
                   .muzzle = {0.3f, 0.2f},
                   .muzzleColor = Orange,
                   .nose = 0,
                   .eye = 0.16f,
                   .eyePatch = White,
                   .ears = {.length = 0}}};
}

/// Lays the upright fish along the water, back up and snout ahead, its legs trailing inside its tail and its arms along
/// its sides as fins.
Pose Level(Pose pose) { return pose.Airborne().Turn("Hips", {90, 0, 0}).Turn("Head", {-90, 0, 0}); }

/// Level, its body swaying from side to side and its tail beating against the sway, and its fins with the stroke.
void Swim(Pose& pose, float phase) {
  pose = Level(pose);
  pose.Turn("Hips", {0, 0, 5 * Wave(phase)}).Turn("Chest", {0, 0, -7 * Wave(phase - 0.15f)});
  pose.Turn("Tail", {0, 0, -22 * Wave(phase + 0.2f)}).Turn("Arm.*", {0, 0, -50 - 15 * Wave(phase)});
}

/// It draws back with its head out of the water, then surges forward and snaps down.
const Pose kCoiled = Level(Pose().Shift({0, 0.05f, -0.3f})).Turn("Chest", {-22, 0, 0}).Turn("Head", {-10, 0, 0});
const Pose kLunge = Level(Pose().Shift({0, 0, 0.45f})).Turn("Chest", {12, 0, 0}).Turn("Head", {15, 0, 0});

// A shark fires little sharks of its own, which home on the player with a wobble until they fade.

std::shared_ptr<Mesh> SharkMissileMesh() {
  return Shared<Mesh>("Models/Shark missile", [] {
    Model model;
    const Color back = Lerp(Slate, Grey, 0.4f);
    model
        .Loft({{{0, 0, -0.55f}, Vec2(0.04f)},
               {{0, 0, -0.3f}, Vec2(0.13f)},
               {{0, 0, 0.1f}, Vec2(0.18f)},
               {{0, 0, 0.4f}, Vec2(0.13f)},
               {{0, 0, 0.55f}, Vec2(0.03f)}},
              back, 8)
        .Paint(White, [](Vec3, Vec3 normal) { return normal.y < -0.4f; });
    model.Profile({0, 0.14f, -0.05f}, {{0.15f, 0}, {-0.12f, 0.2f}, {-0.15f, 0}}, 0.03f, back);
    model.Profile({0, 0, -0.55f}, {{0, 0}, {-0.15f, 0.2f}, {-0.05f, 0}, {-0.15f, -0.18f}}, 0.03f, back)
        .Turn(Vec3(0, 90, 0), Vec3(0, 0, -0.55f));
    model.Ball({0.1f, 0.05f, 0.3f}, 0.025f, Black, 4).Mirror();
    model.Tube({0, 0, -0.62f}, {0, 0, -0.55f}, 0.07f, 0.05f, Red, 6);
    return model.Build();
  });
}

constexpr int kMissileAttack = 2;

const TemplateRecipe kSharkMissile("Prefabs/Enemies/SharkMissile", [](Object& missile) {
  missile.Add<MeshRenderer>(SharkMissileMesh());
  auto& homing = missile.Add<SharkMissile>();
  homing.IsActive = true;
  homing.speed = 8;
  homing.rotSpeed = 90;
  homing.noise = {2, 2};
  homing.noiseSpeed = 2;
  // It cannot turn in less than about ten metres, so one that misses comes round again, and is gone before long.
  missile.Add<RagdollDestroyer>().DestroyTime = 5;
  Object& trail = missile.AddChild("Trail", kBack * 0.65f);
  Fx::Continuous(Fx::Puffs(trail, White, 0.2f, 0), 25);
  Object& snout = missile.AddChild("Snout", kForward * 0.2f);
  snout.SetLayer(Layer::Volume);
  GiveOwnBody(snout);
  snout.Add<SphereCollider>(0.4f).SetTrigger(true);
  auto& bite = snout.Add<EnemyHitColliderSpecial>();
  bite.enemyType = EnemyType::DLC_Shark;
  bite.attackIndex = kMissileAttack;
});

const EnemyRecipe kShark(
    {.type = EnemyType::DLC_Shark, .size = {0.9f, 1.7f, 0.9f}, .speed = 4.5f, .mass = 90, .bearing = Swim}, SharkLook,
    [](EnemyRig& shark) {
      shark.voice = "Shark";
      const MoveStates missile = shark.AddMove({.name = "Missile",
                                                .attack = kMissileAttack,
                                                .nearest = 6,
                                                .furthest = 22,
                                                .warning = 0.8f,
                                                .active = 0.3f,
                                                .recovery = 0.7f,
                                                .cooldown = 5,
                                                .windUp = kCoiled,
                                                .strike = kLunge,
                                                .sound = "Audio/Hits/Swing"});
      Object& mouth = shark.mount.AddChild("Launcher", {0, 0.6f, 1.5f});
      missile.strike.Do([&mouth] {
        Template::At("Prefabs/Enemies/SharkMissile").Instantiate({mouth.Position(), mouth.Rotation()});
      });
      shark.AddBlow({.name = "Bite",
                     .attack = 0,
                     .furthest = 2.2f,
                     .warning = 0.7f,
                     .recovery = 0.9f,
                     .dash = 2,
                     .windUp = kCoiled,
                     .strike = kLunge},
                    {0, 0.8f, 1.4f}, 0.7f);
      shark.Hunt(1.8f);
    });

const EnemyRecipe kDolphin(
    {.type = EnemyType::DLC_Dolphin, .size = {0.8f, 1.6f, 0.8f}, .speed = 5.5f, .mass = 80, .bearing = Swim},
    DolphinLook, [](EnemyRig& dolphin) {
      dolphin.voice = "Dolphin";
      dolphin.AddBlow({.name = "Nose",
                       .attack = 0,
                       .furthest = 2.4f,
                       .warning = 0.6f,
                       .recovery = 0.8f,
                       .dash = 3,
                       .windUp = kCoiled,
                       .strike = kLunge},
                      {0, 0.8f, 1.4f}, 0.7f);
      dolphin.Hunt(2);
    });

const EnemyRecipe kPenguin({.type = EnemyType::DLC_Penguin, .size = {0.6f, 1, 0.6f}, .speed = 3, .mass = 25},
                           PenguinLook, [](EnemyRig& penguin) {
                             const Pose flapping = Pose().Turn("Arm.*", {0, 0, 70}).Turn("Head", {-20, 0, 0});
                             const Pose slapping = Pose().Shift(kForward * 0.1f).Turn("Arm.R", {-90, 0, 20});
                             penguin.voice = "Penguin";
                             penguin.AddBlow({.name = "Slap",
                                              .attack = 0,
                                              .furthest = 1.4f,
                                              .warning = 0.6f,
                                              .recovery = 0.7f,
                                              .windUp = flapping,
                                              .strike = slapping},
                                             {0, 0.5f, 0.6f}, 0.5f);
                             penguin.Hunt(1.1f);
                           });

}  // namespace
}  // namespace vandrel
