/*
 * Measures ragdolls, navigation and fracture in a made-up city. The ragdolls tumble twice, in the
 * engine and in a plain Bullet world, and the ratio of the two times is what carries a budget, so
 * that the machine's speed largely cancels out. `CityBlocks`, `Crossroads`, `kBones` and the kicks
 * feed both sides; a change to just one of the two ragdoll builders makes the comparison uneven.
 */
#include <btBulletDynamicsCommon.h>

#include "benchmark.h"
#include "content/art/model.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/host/offscreen_host.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/pose.h"
#include "engine/render/mesh_renderer.h"
#include "packages/fracture/fracture.h"
#include "packages/puppet/puppet.h"

namespace vandrel {
namespace {

using physics::ToBullet;

constexpr int kRagdolls = 60;
constexpr int kSteps = 500;
constexpr int kStepsBetweenKicks = 40;

/// An upright capsule that starts at `joint`.
struct Bone {
  // An index into `kBones`, or -1 for the root. A parent must come before its children, because
  // both builders look it up among the parts already made.
  int parent;
  Vec3 joint;
  // Negative when the bone hangs down from its joint: -0.45 from a height of 0.95 ends at 0.5,
  // where the next bone of that limb starts.
  float length;
  float radius;
  float mass;
};

// The root must stay first: the bare world hands out its first part as the pelvis, and the kicks
// there use the first mass.
constexpr Bone kBones[] = {{-1, {0, 0.95f, 0}, 0.3f, 0.14f, 15},     {0, {0, 1.2f, 0}, 0.35f, 0.15f, 18},
                           {1, {0, 1.55f, 0}, 0.28f, 0.12f, 5},      {0, {-0.1f, 0.95f, 0}, -0.45f, 0.08f, 7},
                           {3, {-0.1f, 0.5f, 0}, -0.48f, 0.06f, 4},  {0, {0.1f, 0.95f, 0}, -0.45f, 0.08f, 7},
                           {5, {0.1f, 0.5f, 0}, -0.48f, 0.06f, 4},   {1, {-0.22f, 1.5f, 0}, -0.3f, 0.05f, 3},
                           {7, {-0.22f, 1.2f, 0}, -0.35f, 0.04f, 2}, {1, {0.22f, 1.5f, 0}, -0.3f, 0.05f, 3},
                           {9, {0.22f, 1.2f, 0}, -0.35f, 0.04f, 2}};

/// The ground and 400 buildings over 300 x 300 m.
std::vector<Bounds> CityBlocks() {
  // The ground is 1 m thick and centred at -0.5, which puts its top at height 0.
  std::vector<Bounds> blocks{Bounds::Around({0, -0.5f, 0}, {300, 1, 300})};
  for (int i = 0; i < 400; ++i) {
    const float height = 6 + i % 7 * 5;
    // A grid of 20 by 20 at 15 m, from -142.5 to 142.5. Blocks 9 m wide leave streets of 6 m, and
    // heights run from 6 to 36 m.
    blocks.push_back(Bounds::Around({i % 20 * 15 - 142.5f, height / 2, i / 20 * 15 - 142.5f}, {9, height, 9}));
  }
  return blocks;
}

// Halfway between blocks on both axes: -105 lies between the blocks centred at -112.5 and -97.5.
Vec3 Crossroads(int index) { return {index % 15 * 15 - 105, 0, index / 15 * 15 - 105}; }
// This is a change of velocity, so the bare world has to multiply it by the mass to get an
// impulse.
Vec3 Kick(RandomSource& random) { return Flat(random.OnUnitSphere()) * 12 + kUp * 14; }

double Median(std::vector<double> figures) {
  std::ranges::sort(figures);
  // For an even count this is the upper of the middle two: of 500 times, the one at index 250. The
  // list must not be empty.
  return figures[figures.size() / 2];
}

/// The engine, with the city in it.
struct Stage {
  Stage() {
    for (const Bounds& block : CityBlocks()) At(block.Center()).Add<BoxCollider>(block.Size());
  }
  static Object& At(Vec3 position) { return Scenes::Active().Create("Thing", position); }
  void RunFrame(double seconds) { host.RunFrame(application, seconds); }

  // The host comes first because the application is built on it and must be destroyed before it.
  // Both exist before the constructor's body creates the blocks.
  OffscreenHost host;
  Application application{host, {.runLaunchHooks = false}};
};

Puppet& AddRagdoll(Object& figure) {
  std::vector<Muscle> muscles;
  for (const Bone& bone : kBones) {
    Object& target = (bone.parent < 0 ? figure : *muscles[bone.parent].target).AddChild("Bone");
    // Joints are given relative to the figure, not to the parent bone, so the position is set from
    // the figure's own.
    target.SetPosition(figure.Position() + bone.joint);
    muscles.push_back({target, bone.parent, kZero, kUp * bone.length, bone.radius, {}, bone.mass});
  }
  return figure.AddChild("Puppet").Add<Puppet>(muscles);
}

/// The same city and ragdolls with nothing but Bullet.
class BareWorld {
 public:
  BareWorld() {
    world.setGravity(ToBullet(Physics::kGravity));
    // Spares Bullet from updating the bounds of sleeping and static bodies in each step.
    world.setForceUpdateAllAabbs(false);
    for (const Bounds& block : CityBlocks()) {
      Add(std::make_unique<btBoxShape>(ToBullet(block.Extents())), block.Center(), 0);
    }
    for (int i = 0; i < kRagdolls; ++i) AddRagdoll(Crossroads(i));
  }

  // With no substeps allowed, Bullet advances by exactly the time given, so one call is one step.
  void Step() { world.stepSimulation(Time::kStep, 0); }
  std::vector<btRigidBody*> pelvises;

 private:
  btRigidBody& Add(std::unique_ptr<btCollisionShape> shape, Vec3 position, float mass) {
    btVector3 inertia(0, 0, 0);
    // A mass of 0 makes a body static, and its inertia stays zero.
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody& body = *bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, shape.get(), inertia));
    // The body keeps a plain pointer to the shape. Moving the owner into the list leaves the shape
    // where it is.
    shapes.push_back(std::move(shape));
    body.setWorldTransform(ToBullet(physics::Pose{position}));
    world.addRigidBody(&body);
    return body;
  }

  void AddRagdoll(Vec3 at) {
    std::vector<btRigidBody*> parts;
    for (const Bone& bone : kBones) {
      // Bullet's capsule height leaves out the round ends: a bone 0.45 long with radius 0.08 gets
      // 0.45 - 0.16 = 0.29.
      btRigidBody& part = Add(std::make_unique<btCapsuleShape>(bone.radius, std::abs(bone.length) - 2 * bone.radius),
                              at + bone.joint + kUp * bone.length / 2, bone.mass);
      // A part that moves further than its radius in one step is swept, so that it does not pass
      // through thin things.
      part.setCcdMotionThreshold(bone.radius);
      part.setCcdSweptSphereRadius(bone.radius / 2);
      for (btRigidBody* other : parts) {
        // The parts of one ragdoll overlap at the joints and would push each other apart.
        other->setIgnoreCollisionCheck(&part, true);
        part.setIgnoreCollisionCheck(other, true);
      }
      parts.push_back(&part);
      if (bone.parent >= 0) Join(*parts[bone.parent], part, at + bone.joint);
    }
    pelvises.push_back(parts.front());
  }

  void Join(btRigidBody& parent, btRigidBody& child, Vec3 point) {
    // One world frame at the joint, expressed in each body's own space, so the two anchors
    // coincide at the start.
    const btTransform frame = ToBullet(physics::Pose{point});
    auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(
        parent, child, parent.getWorldTransform().inverseTimes(frame), child.getWorldTransform().inverseTimes(frame));
    const BallLimits limits;
    const Vec3 spans = Vec3(limits.bend.max, limits.twist, limits.swing) * kDegToRad;
    joint->setAngularLowerLimit(ToBullet(-spans));
    joint->setAngularUpperLimit(ToBullet(spans));
    // Axes 3 to 5 are the rotations. A motor with its target speed left at 0 and a small force
    // acts as friction in the joint.
    for (int axis = 3; axis < 6; ++axis) {
      joint->enableMotor(axis, true);
      joint->setMaxMotorForce(axis, 1);
    }
    world.addConstraint(joints.emplace_back(std::move(joint)).get());
  }

  // The world holds plain pointers to what is declared above it, so it must stay last, to be
  // destroyed first.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btTypedConstraint>> joints;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

struct StepTimes {
  double engine;
  double bare;
};

/// The two take turns step by step, so that a busy machine slows both alike. The engine's time is that of a whole
/// frame with one step in it: contact hooks, interpolation and posing included.
StepTimes TumbleRagdolls(int idleColliders, int idleTriggers) {
  Stage stage;
  RandomSource places;
  // The 60 ragdolls fill four rows, from z -105 to -60, while the idle things lie at z 0 and
  // beyond.
  for (int i = 0; i < idleColliders + idleTriggers; ++i) {
    // Clear of the ragdolls, whose tumbling they would change.
    Stage::At({places.Range(-150, 150), 0.5f, places.Range(0, 150)}).Add<BoxCollider>().SetTrigger(i < idleTriggers);
  }
  Refs<Puppet> puppets;
  for (int i = 0; i < kRagdolls; ++i) {
    puppets.push_back(AddRagdoll(Stage::At(Crossroads(i))));
    puppets.back()->SetState(PuppetState::Dead);
  }
  BareWorld bare;

  RandomSource kicks;
  std::vector<double> engineTimes, bareTimes;
  for (int step = 0; step < kSteps; ++step) {
    // Kicks are spread out, one per ragdoll every 40 steps: step 5 kicks ragdolls 5 and 45, step
    // 25 only 25.
    for (int i = step % kStepsBetweenKicks; i < kRagdolls; i += kStepsBetweenKicks) {
      const Vec3 kick = Kick(kicks);
      puppets[i]->Pelvis().AddForce(kick, ForceMode::VelocityChange);
      // An impulse does not wake a sleeping body in Bullet.
      bare.pelvises[i]->activate();
      bare.pelvises[i]->applyCentralImpulse(ToBullet(kick * kBones[0].mass));
    }
    engineTimes.push_back(Milliseconds([&] { stage.RunFrame(Time::kStep); }));
    bareTimes.push_back(Milliseconds([&] { bare.Step(); }));
  }
  return {Median(engineTimes), Median(bareTimes)};
}

const Benchmark kTumbling("physics", [] {
  const StepTimes plain = TumbleRagdolls(0, 0), cluttered = TumbleRagdolls(2000, 300);
  Report("60 ragdolls among 400 buildings", plain.engine, "ms a step");
  Report("The same on bare Bullet", plain.bare, "ms a step");
  Report("Engine against bare Bullet", plain.engine / plain.bare, "times", "1.5");
  // The bare world has no clutter and only gauges the machine: ratios of 1.8 cluttered and 1.5
  // plain give 1.2.
  Report("With 2,000 idle colliders and 300 idle triggers",
         cluttered.engine / cluttered.bare / (plain.engine / plain.bare), "times", "1.2");
});

const Benchmark kWalkers("navigation", [] {
  constexpr double kFrame = 1.0 / 60;
  constexpr int kHitBoxLayer = 1;
  Stage stage;
  Physics::SetLayerContact(kHitBoxLayer, LayerMask::All(), LayerContact::TriggersOnly);
  Stage::At(kZero).Add<NavMesh>();
  Report("Baking 300 x 300 m", Milliseconds([] { NavMesh::SamplePosition(kZero, 1); }), "ms", "1000");
  stage.RunFrame(kFrame);
  NavMesh::Current()->Invalidate(Bounds::Around(kZero, Vec3(60)));
  std::vector<double> times;
  for (int frame = 0; frame < 9; ++frame) times.push_back(Milliseconds([&] { stage.RunFrame(kFrame); }));
  Report("A frame that bakes one tile again", Median(times), "ms");

  for (int i = 0; i < 200; ++i) {
    Object& walker = Stage::At(Crossroads(i));
    walker.Add<RigidBody>().SetKinematic(true);
    walker.Add<CapsuleCollider>(0.4f, 1.8f, kUp);
    walker.AddChild("Hit box", kUp).Add<CapsuleCollider>().object.SetLayer(kHitBoxLayer);
    AddRagdoll(walker).SetEnabled(false);
    // 37 shares no factor with 200, so no two walkers have the same goal: walker 6 heads for 222 %
    // 200 = 22. Walkers 0, 50, 100 and 150 get their own place.
    walker.Add<NavAgent>().SetDestination(Crossroads(i * 37 % 200));
  }
  const auto walk = [&] {
    for (int frame = 0; frame < kSteps; ++frame) stage.RunFrame(kFrame);
  };
  Report("200 walkers with body, hit box and agent", Milliseconds(walk) / kSteps, "ms a frame");
});

const Benchmark kWrecking("fracture", [] {
  Stage stage;
  Model tower;
  tower.Box({0, 15, 0}, {12, 30, 12}, Palette::Slate);
  tower.Box({-5, 2, 0}, {1, 1.5f, 12.2f}, Palette::Navy).Repeat(8, Vec3(1.4f, 0, 0)).Repeat(20, Vec3(0, 1.4f, 0));
  const auto mesh = std::make_shared<Mesh>(tower.Build());
  std::vector<double> times;
  for (int i = 0; i < 9; ++i) {
    // Each round breaks a new building, 50 m up and so above the tallest block. The mesh is
    // shared, and building it is not timed.
    Object& building = Stage::At(Crossroads(i) + kUp * 50).Add<MeshRenderer>(mesh).object;
    times.push_back(Milliseconds([&] { Fracture::Explode(building); }));
  }
  Report(fmt::format("Breaking a tower of {} triangles", mesh->TriangleCount()), Median(times), "ms");
});

}  // namespace
}  // namespace vandrel
