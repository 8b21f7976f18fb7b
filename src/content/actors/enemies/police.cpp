/*
 * Declares five enemies as recipes. A recipe joins fixed figures (type, size, speed, mass), a
 * function that supplies the body, and a lambda that fills in an EnemyRig with a voice, moves and
 * a Hunt distance. The two bears share AddBearMoves and the two rabbits AddRabbitMoves, so a
 * successor differs through the numbers passed in. The sheep's body function also adds a hidden
 * object, which its lambda later looks up by name, so the body has to exist before the lambda
 * runs.
 */
#include "combat/enemies/enemy_hit_box.h"
#include "content/actors/enemies/enemy_rig.h"
#include "content/actors/enemies/police_looks.h"
#include "content/actors/rig/biped.h"
#include "content/art/model.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace vandrel {
namespace {

// Pairs with BatonDown as wind-up and strike: the chest twists from 25 to -25 degrees and the
// right arm drops from -150 to -65, which makes the swing.
Pose BatonRaised() {
  return Pose()
      .Turn("Chest", {-14, 25, 0})
      .Turn("Arm.R", {-150, 0, 30})
      .Turn("Hand.R", {45, 0, 0})
      .Turn("Arm.L", {-50, 0, -15});
}

Pose BatonDown() {
  return Pose()
      .Shift({0, -0.1f, 0.15f})
      .Turn("Chest", {28, -25, 0})
      .Turn("Arm.R", {-65, 0, 0})
      .Turn("Hand.R", {50, 0, 0})
      .Turn("Arm.L", {45, 0, -20});
}

constexpr char kEyesShut[] = "Eyes shut";

/// A police sheep that can squeeze its eyes shut.
Body SheepWithAFace(Object& owner) {
  const BipedLook look = SheepOfficerLook();
  const Body body = Biped(owner, look);
  Object& eyes = body.Bone("Head").AddChild(kEyesShut);
  // The lids are placed from the owner's position and rotation, not the bone's own axes. As a
  // child of the bone they still follow the head afterwards.
  eyes.SetPositionAndRotation(owner.TransformPoint(body.skeleton.At("Head")), owner.Rotation());
  eyes.Add<MeshRenderer>(
      Shared<Mesh>("Enemies/Sheep/Eyes shut", [&look] { return AnimalEyesShut(look.head).Build(); }));
  // Hidden from the start, so that the sheep begins with its eyes open.
  eyes.SetActive(false);
  return body;
}

/// Every blow makes it wince, and blush, and the next one startles it out of that.
void GiveAFace(EnemyRig& sheep) {
  // The two lists run in parallel: entry 0 is the normal look, with null for both, and entry 1
  // pairs the blush with the shut eyes. Add to both lists together.
  auto& face = sheep.hitBoxObject->Add<HitMaterialChangerWithFace>();
  face.skinnedMesh = sheep.body.skin;
  // None is its own look.
  face.materials = {nullptr, Shared<Material>("Enemies/Sheep/Blushing",
                                              [] { return Material::Lit(Lerp(kWhite, Palette::Coral, 0.22f)); })};
  // Its open eyes are its skin's own, which the lids cover.
  face.Faces = {nullptr, sheep.object.FindDescendant(kEyesShut)};
  sheep.hitBox = face;
}

const EnemyRecipe kSheep(
    {.type = EnemyType::Sheep, .size = {0.85f, 1.65f, 0.85f}, .speed = 4.5f, .mass = 55},
    EnemyRecipe::Figure(SheepWithAFace), [](EnemyRig& sheep) {
      GiveAFace(sheep);
      sheep.voice = "Sheep";
      sheep.AddBlow({.name = "Baton", .furthest = 2, .recovery = 0.9f, .windUp = BatonRaised(), .strike = BatonDown()},
                    {0, 0.9f, 1.1f}, 0.75f);
      sheep.Hunt(1.6f);
    });

// The swipe reaches 3.8 and the ram starts at 6, so neither covers the distances between. The Hunt
// distance of 3 lies within the swipe's reach.
void AddBearMoves(EnemyRig& bear, float ramSpeed) {
  const Pose revving = Pose().Shift({0, -0.2f, -0.25f}).Turn("Hips", {6, 0, 0}).Turn("Neck", {12, 0, 0});
  const Pose pawRaised = Pose().Turn("Hips", {-16, 0, 10}).Turn("Arm.R", {-110, 0, 40}).Turn("Head", {-10, 20, 0});
  const Pose pawDown = Pose().Shift({0, -0.1f, 0.3f}).Turn("Hips", {4, -12, -5}).Turn("Arm.R", {-65, 0, -25});
  // Dividing 16 by the speed keeps the length of the dash at 16 for both bears: about 1.14 seconds
  // at speed 14, and 0.89 at 18. That is 2 more than the furthest start, so the ram carries on
  // past its mark.
  bear.AddCharge({.name = "Ram",
                  .attack = 0,
                  .nearest = 6,
                  .furthest = 14,
                  .warning = 1,
                  .active = 16 / ramSpeed,
                  .recovery = 1.2f,
                  .cooldown = 7,
                  .dash = ramSpeed,
                  .windUp = revving,
                  .sound = "Audio/Vehicles/Horn"});
  bear.AddBlow({.name = "Swipe",
                .attack = 1,
                .furthest = 3.8f,
                .warning = 0.75f,
                .recovery = 1,
                .windUp = pawRaised,
                .strike = pawDown},
               {0, 0.9f, 2.4f}, 1.2f);
  bear.Hunt(3);
}

constexpr Vec3 kBearSize{1.7f, 2, 4};

const EnemyRecipe kPatrolBear(
    {.type = EnemyType::Car_Panda, .size = kBearSize, .speed = 6.5f, .turnRate = 160, .mass = 400, .tumbles = false},
    PatrolBearLook, [](EnemyRig& bear) {
      bear.voice = "Bear";
      AddBearMoves(bear, 14);
    });

const EnemyRecipe kFuturePatrolBear(
    {.type = EnemyType::Car_Panda_2, .size = kBearSize, .speed = 8, .turnRate = 200, .mass = 400, .tumbles = false},
    FuturePatrolBearLook, [](EnemyRig& bear) {
      // The strike is a copy of this pose pushed back by 0.2 as recoil. Shift changes the pose it
      // is called on, hence the copy.
      const Pose braced = Pose().Shift({0, -0.15f, 0}).Turn("Neck", {35, 0, 0});
      bear.voice = "Bear";
      // Takes over at 14, where the ram's range ends. The muzzle lies between the two roof barrels
      // of FuturePatrolBearLook, just ahead of their ends at 0.75, so move them together.
      bear.AddVolley({.name = "Turret",
                      .attack = 2,
                      .nearest = 14,
                      .furthest = 24,
                      .warning = 0.8f,
                      .active = 0.6f,
                      .cooldown = 8,
                      .windUp = braced,
                      .strike = Pose(braced).Shift(kBack * 0.2f),
                      .sound = ""},
                     GunType::Shot1, bear.mount.AddChild("Turret", {0, 2, 0.8f}), 3);
      AddBearMoves(bear, 18);
    });

// Ignores the phase, so the forearms stay bent by the same angle throughout the stride.
void CarryGuns(Pose& pose, float) { pose.Turn("Forearm.*", {-45, 0, 0}); }

/// It shoots from a distance, and kicks whoever comes too near for that.
void AddRabbitMoves(EnemyRig& rabbit, float gunLength, float fireSeconds) {
  const Pose aiming = Pose().Shift(kDown * 0.06f).Turn("Arm.*", {-88, -14, 0}).Turn("Head", {6, 0, 0});
  const Pose coiled = Pose().Shift({0, -0.25f, -0.1f}).Turn("Chest", {25, 0, 0}).Turn("Arm.*", {50, 0, 20});
  const Pose kicking =
      Pose().Shift({0, 0.25f, 0.4f}).Turn("Hips", {-50, 0, 0}).Turn("Thigh.*", {-50, 0, 5}).Turn("Arm.*", {0, 0, 70});
  Refs<Object> muzzles;
  for (const char* hand : {"Hand.L", "Hand.R"}) {
    // The guns point down from the hands at rest, so the muzzle looks along kDown. Once the aiming
    // pose lifts the arms by 88 degrees, it faces almost straight ahead.
    muzzles.push_back(
        rabbit.body.Bone(hand).AddChild("Muzzle", Vec3(0, -1, 0.2f) * gunLength, LookRotation(kDown, kForward)));
  }
  // At shoulder height and beyond the end of the gun, so a longer gun moves the sight forward too.
  const Vec3 sight{0, rabbit.body.skeleton.At("Arm.R").y, 0.5f + gunLength};

  rabbit.voice = "Rabbit";
  rabbit.AddSightedFire({.name = "Shoot",
                         .attack = 0,
                         .nearest = 3,
                         .furthest = 16,
                         .warning = 1.1f,
                         .active = fireSeconds,
                         .cooldown = 5,
                         .windUp = aiming,
                         .strike = aiming,
                         .sound = ""},
                        GunType::RabbitGun, sight, muzzles);
  rabbit.AddBlow(
      {.name = "Kick", .attack = 1, .furthest = 2.2f, .recovery = 0.9f, .dash = 1, .windUp = coiled, .strike = kicking},
      {0, 0.9f, 1}, 0.7f);
  rabbit.Hunt(1.6f);
}

const EnemyRecipe kRabbit(
    {.type = EnemyType::Rabbit, .size = {0.8f, 1.8f, 0.8f}, .speed = 3.5f, .mass = 45, .bearing = CarryGuns},
    RabbitAgentLook, [](EnemyRig& rabbit) { AddRabbitMoves(rabbit, 0.35f, 1.2f); });

// Its longer gun length has to match the larger scale that FutureRabbitAgentLook gives the guns.
const EnemyRecipe kFutureRabbit(
    {.type = EnemyType::Rabbit_2, .size = {0.9f, 2, 0.9f}, .speed = 5, .mass = 60, .bearing = CarryGuns},
    FutureRabbitAgentLook, [](EnemyRig& rabbit) { AddRabbitMoves(rabbit, 0.6f, 2); });

}  // namespace
}  // namespace vandrel
