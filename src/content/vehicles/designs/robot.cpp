/*
 * Builds the walking robot: a biped's skeleton and gait, clad in armour that is bound to its
 * bones. Robot assembles it and, when it is driven, adds cannons, a speed dial, a ground marker
 * and boosters. Controllers go on the vehicle's root, while the things they steer hang from the
 * bones, so that these move with the pose. Positions are written in the model's space from the
 * shoulder height, and the chest's own position is taken off wherever an object is parented to
 * that bone.
 */
#include "vehicles/robot.h"

#include "content/actors/rig/biped.h"
#include "content/actors/rig/gait.h"
#include "content/art/effects/particle_kit.h"
#include "content/screens/kit/kit.h"
#include "content/vehicles/designs/robot_look.h"
#include "content/vehicles/vehicle_design.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "packages/animal/animal_sounds.h"
#include "player/equipment/booster.h"
#include "vehicles/vehicle_aids.h"

namespace vandrel {

using namespace Palette;

namespace {

// Hips and torso add up to shoulders at 4, from which the armour, dial, boosters, seat and hand
// height are measured.
constexpr float kHips = 2.3f, kTorso = 1.7f, kShoulders = kHips + kTorso;
// Used for both the handling and the dial, so that the dial's maximum is the robot's top speed.
constexpr float kTopSpeed = 17;
/// From the right hand.
constexpr Vec3 kMuzzle{0, -0.85f, 0};

// Pieces are placed where the skeleton has its joints and then bound to the bones. Everything on
// the torso is bound as one group; limbs are drawn on the right and mirrored.
void AddArmour(Model& model, const Skeleton& skeleton) {
  model
      .Group([&] {
        model.Box({0, kShoulders - 0.5f, 0}, {1.9f, 1.15f, 1.35f}, Teal, 0.2f);
        model.Box({0, kShoulders - 0.38f, 0.66f}, {1.2f, 0.36f, 0.1f}, Black);
        model.Panel({0.28f, kShoulders - 0.38f, 0.72f}, {0.3f, 0.18f}, kForward, Glow(Yellow)).Mirror();
        model.Panel({-0.3f, kShoulders - 0.8f, 0.69f}, {0.09f, 0.2f}, kForward, Black).Repeat(5, kRight * 0.15f);
        model.Tube({0, kShoulders, 0}, {0, kShoulders + 0.3f, 0}, 0.62f, 0.55f, Charcoal, 8);
        model.Tube({0.26f, kShoulders + 0.2f, 0.5f}, {0.26f, kShoulders + 0.52f, 0.58f}, 0.03f, 0.05f, Red, 4).Mirror();
        model.Tube({0.6f, kShoulders - 1.3f, -0.85f}, {0.6f, kShoulders - 0.1f, -0.8f}, 0.28f, 0.2f, Silver).Mirror();
        const Vec3 antler{0.72f, kShoulders, -0.3f}, fork = antler + Vec3(0.35f, 0.7f, -0.1f);
        model.Tube(antler, fork + Vec3(0.3f, 0.6f, -0.1f), 0.09f, 0.03f, Gold, 4).Mirror();
        model.Tube(fork, fork + Vec3(-0.15f, 0.55f, 0.15f), 0.06f, 0.02f, Gold, 4).Mirror();
      })
      .Bone("Chest");
  const Vec3 hand = skeleton.At("Hand.R");
  model.Box(skeleton.At("Arm.R") + Vec3(0.12f, 0.12f, 0), {0.85f, 0.65f, 0.9f}, Orange, 0.16f).Bone("Arm.R").Mirror();
  model.Tube(hand + kUp * 0.6f, hand + kDown * 0.3f, 0.33f, 0.3f, Teal).Bone("Forearm.R").Mirror();
  // The barrel ends at kMuzzle from the hand, the offset that AddCannons uses for the flash. Both
  // belong to the forearm, so they move as one.
  model.Tube(hand, hand + kMuzzle, 0.15f, 0.18f, Charcoal).Bone("Forearm.R").Mirror();
  model.Box(skeleton.At("Shin.R") + Vec3(0, -0.35f, 0.04f), {0.66f, 1, 0.72f}, Teal, 0.14f).Bone("Shin.R").Mirror();
  // The centre is at 0.18, half of the height of 0.36, so the sole rests on the ground.
  model.Taper(Flat(skeleton.At("Foot.R")) + Vec3(0, 0.18f, 0.2f), {0.72f, 0.36f, 1.25f}, Vec2(0.8f), Orange)
      .Bone("Foot.R")
      .Mirror();
}

}  // namespace

// The head has a radius of zero because the armour puts the eyes and grille on the chest.
// AddArmour reads kHips and kTorso through kShoulders, so the proportions here have to keep using
// those constants.
BipedLook RobotLook() {
  return {.name = "Robot",
          .hipHeight = kHips,
          .torso = kTorso,
          .chest = {0.95f, 0.55f},
          .waist = {0.62f, 0.42f},
          .armLength = 1.8f,
          .arm = 0.19f,
          .leg = 0.25f,
          .neckLength = 0.05f,
          .skin = Grey,
          .trousers = Charcoal,
          .footLength = 2,
          .head = {.radius = 0},
          .extras = AddArmour};
}

namespace {

/// It keeps its cannons level.
AnimatorController RobotMoves(const Skeleton& skeleton) {
  // The reach ignores its second argument, so the hands are sent to one fixed height, 4 - 0.95 =
  // 3.05, throughout the gait.
  return Locomotion(skeleton, [](Pose& pose, float) { pose.Reach("Hand.*", {1.35f, kShoulders - 0.95f, 1.15f}); });
}

void AddCannons(Object& root, const Body& robot) {
  auto& cannons = root.Add<RoboCannons>();
  for (const char* hand : {"Hand.R", "Hand.L"}) {
    // The flash hangs from the forearm, so the hand's local position is already in the right
    // space. Adding kMuzzle to it assumes that the forearm's axes agree with the model's in the
    // rest pose.
    Object& forearm = *robot.Bone(hand).Parent();
    ParticleSystem& flash =
        Fx::Sparks(forearm.AddChild("Muzzle", robot.Bone(hand).LocalPosition() + kMuzzle), Cyan, 1, 10);
    // Otherwise both muzzles would flash as soon as the robot appeared.
    flash.playOnWake = false;
    cannons.muzzles.push_back(flash);
  }
  root.Add<VehicleItemController>().item = cannons;
}

/// A dial on its back, where the player sees it.
void AddGauge(const Body& robot) {
  // A point in the model's space less the chest's position is an offset from that bone.
  const Vec3 place = Vec3(0, kShoulders - 0.5f, -0.7f) - robot.skeleton.At("Chest");
  Object& dial = AddWorldCanvas(robot.Bone("Chest"), "Gauge", place, Vec2(0.66f));
  AddPlate(dial, "Face", Black, {}, Image::kRound);
  Image& needle = AddPlate(dial, "Speed", Cyan, Place::Fill(6), Image::kRound);
  needle.ringWidth = 13;
  // The needle is a ring that fills clockwise, with no pointer to turn.
  needle.fill = Image::Fill::Clockwise;
  auto& meter = dial.Add<RoboSpeedMeter>();
  meter.speedMeter = needle;
  meter.maxSpeed = kTopSpeed;
}

/// Chevrons on the ground that point the way the cannons will fire.
void AddTargetMarker(Object& frame) {
  Object& marker = frame.AddChild("Target marker", kUp * 0.2f);
  marker.Add<RoboTargetRotate>();
  marker
      .Add<MeshRenderer>(
          Shared<Mesh>("Vehicles/Robot marker",
                       [] {
                         Model model;
                         // One arm of a chevron whose tip is at x 4.5; the next polygon is the
                         // same arm with z negated. The arrow points along x, so whatever turns
                         // the marker must aim that axis and not its forward one.
                         model.Polygon({{4, 0, 0}, {4.5f, 0, 0}, {3.7f, 0, 0.9f}, {3.2f, 0, 0.9f}}, kUp, Glow(Cyan));
                         model.Polygon({{4, 0, 0}, {4.5f, 0, 0}, {3.7f, 0, -0.9f}, {3.2f, 0, -0.9f}}, kUp, Glow(Cyan));
                         // Copies both arms together, with tips at 4.5, 5.9 and 7.3.
                         model.All().Repeat(3, kRight * 1.4f);
                         return model.Build();
                       }))
      .castShadows = false;
}

// The recipe below and the robot's own copy in AddBoosters both go by this name.
constexpr char kBoostBurst[] = "Prefabs/Vehicles/Boost Burst";

/// A puff of thrust. One that stands alone clears itself away; the one on the robot only marks where they go off.
const TemplateRecipe kBurst(kBoostBurst, [](Object& burst) {
  Fx::Flash(burst, Glow(Sky), 1.4f);
  Fx::Shockwave(burst, Glow(Cyan), 1.6f);
  Fx::Puffs(burst, Silver, 0.9f, 6);
  if (!burst.Parent()) burst.DestroyAfter(1.5f);
});

/// Thrusters on its back that fire while "Human" is held: they push it the way the camera looks with the stick, up
/// while "Jump" is held, and in a burst to the side on A or D.
void AddBoosters(Object& root, const Body& robot) {
  // The root must already have its rigid body, since the mass is read from it straight away.
  auto& rig = root.Add<BoosterController>();
  rig.rigidbody = root.Get<RigidBody>();
  // In metres a second: the kick of a burst; and, in metres a second squared, the thrust along and up.
  constexpr float kBurst = 9, kThrust = 10, kLift = 16;
  const float mass = rig.rigidbody->Mass();
  // A force that lasts one step changes speed by force * step / mass, so dividing by the step
  // leaves exactly kBurst. With a mass of 4000 and a step of 0.02, for example, that is 1,800,000.
  rig.boosterForce = mass * kBurst / Time::kStep;
  // The thrust is given each frame as force times frame time, and a step gathers the frames since the last.
  rig.boosterForce_front = mass * kThrust / Time::kStep;
  // Works like the forward thrust: the frame times in a step add up to the step and cancel the
  // division, which leaves an acceleration of 16 before gravity is taken off.
  rig.boosterForce_jump = mass * kLift / Time::kStep;

  Object& back =
      robot.Bone("Chest").AddChild("Boosters", Vec3(0, kShoulders - 0.7f, -0.8f) - robot.skeleton.At("Chest"));
  for (const float side : {-0.45f, 0.45f}) {
    Object& nozzle = back.AddChild("Booster", {side, 0, 0}, Euler(150, 0, 0));
    // The pipe runs down from the nozzle's origin, so pipe, ring and flame all turn with the
    // nozzle.
    nozzle.Add<MeshRenderer>(Shared<Mesh>("Vehicles/Robot booster", [] {
      Model model;
      model.Tube(kZero, kDown * 0.5f, 0.16f, 0.22f, Palette::Charcoal, 8);
      model.Ring(kDown * 0.5f, 0.2f, 0.04f, Glow(Cyan), 8);
      return model.Build();
    }));
    // Sits 0.05 beyond the mouth of the pipe, and the turn points its forward axis out along the
    // pipe.
    Object& flame = nozzle.AddChild("Flame", kDown * 0.55f, Euler(90, 0, 0));
    auto& booster = nozzle.Add<Booster>();
    booster.particles = {Fx::Continuous(Fx::Fireball(flame, 0.45f, 0, Glow(Cyan)), 40),
                         Fx::Continuous(Fx::Sparks(flame, Glow(Sky), 0.6f, 0), 25)};
    // Keeps the flames out until something starts them.
    for (const Ref<ParticleSystem>& system : booster.particles) system->playOnWake = false;
    rig.Boosters.push_back(booster);
  }
  // Each call adds another source to the same object, so the three sounds can overlap. Only the
  // jet loops, as it has to last for as long as the boost does.
  const auto sound = [&](const char* clip, bool loop) {
    auto& source = back.Add<AudioSource>();
    source.clip = AudioClip::At(clip);
    source.loop = loop;
    source.spatialBlend = 1;
    return Ref(source);
  };
  rig.sfx_in_boost = sound("Audio/Vehicles/Jet", true);
  rig.sfx_exp_boost = sound("Audio/Guns/Rocketpods", false);
  rig.sfx_end_boost = sound("Audio/Vehicles/FutureDecelHigh", false);
  // Giving it a parent is what makes the recipe skip its timed removal; without one this copy
  // would be gone after 1.5 seconds and the controller would be left holding it.
  Object& puff = Template::At(kBoostBurst).Instantiate({.position = back.Position(), .parent = back});
  // Keeps the puff from showing before the first burst.
  puff.SetActive(false);
  rig.boostExpObj = puff;
}

void Robot(VehicleParts& parts) {
  const Body robot = Biped(parts.frame.AddChild("Robot"), RobotLook());
  robot.Animate("Armed", RobotMoves);
  // A robot that isn't driven is just the figure and its gait. The steps after this need the
  // finished skeleton, and the boosters need the root's rigid body too.
  if (!parts.driven) return;
  parts.seatHolder = robot.Bone("Chest");
  robot.owner.Add<PaceAnimator>();
  robot.owner.Add<Footsteps>().sounds = {AudioClip::At("Audio/Steps/Robot")};
  AddCannons(parts.root, robot);
  AddGauge(robot);
  AddTargetMarker(parts.frame);
  AddBoosters(parts.root, robot);
}

// There is no body model here, as the figure comes from the parts function. Size and seat follow
// kShoulders, so a taller robot carries its rider higher.
const VehicleRecipe kRobot({.type = CityVehicleType::Robo,
                            .kind = VehicleType::Robo,
                            .size = {2.4f, kShoulders, 2},
                            .parts = Robot,
                            .axles = {1.4f, 1.4f, -1.4f},
                            .seat = {0, kShoulders + 0.14f, 0},
                            .handling = {.topSpeed = kTopSpeed, .turnRate = 140, .roll = -3, .mass = 4000, .jump = 20},
                            .ram = VAttackType::Truck_Tackle,
                            .walks = true,
                            .breaks = false});

}  // namespace

}  // namespace vandrel
