// A six-legged walker on a lawn with a few steps, steered with the move keys: Shift runs, Space crouches and leaps,
// the pointer's place across the screen turns it.

#include "content/art/model.h"
#include "content/art/nature/plants.h"
#include "content/art/palette.h"
#include "content/scenes/city/wreckable.h"
#include "content/scenes/test/yard.h"
#include "engine/core/resources.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "world/walker/move_control5.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr int kLegs = 6;
// Each joint is given in the space of the one before it, and both the meshes and the hierarchy use
// these, so the drawn ends meet the joints. At rest the foot is at -1.5 + 0.5 = -1 from the hip,
// which touches the ground with the body 1 above it.
constexpr Vec3 kKnee{0, 0.5f, 0.8f}, kFoot{0, -1.5f, 0.4f};

Mesh BodyMesh() {
  Model model;
  model.Ball(kZero, {0.9f, 0.45f, 0.7f}, Orange, 8);
  model.Ball({0.75f, 0.1f, 0}, {0.35f, 0.3f, 0.35f}, Coral, 8);
  model.Ball({1, 0.25f, 0.14f}, 0.08f, Black, 5).Mirror();
  model.Box({0, 0.45f, 0}, {0.8f, 0.12f, 0.5f}, Gold, 0.05f);
  return model.Build();
}

// Drawn from its own origin to the knee, so that turning the hip object swings the leg about the
// hip. The lower leg does the same about the knee.
Mesh UpperLegMesh() {
  Model model;
  model.Tube(kZero, kKnee, 0.09f, 0.07f, Coral, 5);
  model.Ball(kKnee, 0.09f, Gold, 5);
  return model.Build();
}

Mesh LowerLegMesh() {
  Model model;
  model.Tube(kZero, kFoot, 0.07f, 0.03f, Orange, 5);
  return model.Build();
}

const SceneRecipe kWalker("Test/Walker", [](Scene& scene) {
  AddLawn(scene);
  // Blocks 2 wide and 2 apart make a closed flight, rising from 0.25 to 1 along x.
  for (int step = 0; step < 4; ++step) {
    const Vec3 size{2, 0.25f * (step + 1), 6};
    Object& block = AddBlock(scene, "Step", {10 + step * 2.f, 0, -2}, size);
    // Takes the place of the plain mesh from AddBlock, whose collider stays. The name includes the
    // step because each height needs a mesh of its own.
    block.Get<MeshRenderer>()->mesh = Shared<Mesh>(fmt::format("Walker/Step {}", step), [size] {
      Model model;
      model.Box(kUp * size.y / 2, size, Lerp(Sand, Concrete, 0.5f), 0.03f);
      // A lip along the edge that faces the climber. It is drawn only: it rises 0.04 above the
      // collider's top.
      model.Box({-size.x / 2 + 0.12f, size.y + 0.02f, 0}, {0.24f, 0.04f, size.z}, Concrete, 0.01f);
      return model.Build();
    });
    // AddBlock tints its blocks as concrete, which would colour this mesh's own paint.
    block.Get<MeshRenderer>()->tint = kWhite;
  }
  // A few things about the lawn, clear of the walker's first strides, to show its size and pace.
  Object& garden = scene.Create("Garden");
  PlaceFixture(garden, *Boulder(), {-9, 0, 9}, 30, 1.4f);
  PlaceFixture(garden, *Boulder(), {7, 0, 12}, 160);
  PlaceFixture(garden, *Bush(), {-12, 0, -8}, 70);
  PlaceFixture(garden, *LeafyTree(), {-16, 0, 14}, 10, 1.5f);
  PlaceFixture(garden, *BlossomTree(), {20, 0, 10}, 200, 1.3f);
  for (int patch = 0; patch < 6; ++patch) {
    // Six patches on a circle of radius 9.5, 60 degrees apart. With three kinds, patches 0 and 3
    // match and lie opposite each other.
    PlaceFixture(garden, *Flowers(patch % 3), AngleAxis(patch * 60.f + 20, kUp) * kForward * 9.5f, patch * 45.f);
  }

  Object& body = scene.Create("Walker", kUp);
  body.Add<MeshRenderer>(Shared<Mesh>("Walker/Body", BodyMesh));
  // Kinematic, so that gravity and contacts leave the body to the walking code.
  body.Add<RigidBody>().SetKinematic(true);
  auto& rig = body.Add<LegRig>();
  // Default is needed besides Ground because AddLawn puts the lawn on the ground layer, while
  // AddBlock sets no layer for the steps.
  rig.groundMask = LayerMask::Of(Layer::Ground, Layer::Default);
  for (int i = 0; i < kLegs; ++i) {
    // The hips share the body's centre and differ only in heading: 30, 90 and so on to 330
    // degrees.
    Object& hip = body.AddChild("Hip", kZero, AngleAxis(30 + 60.f * i, kUp));
    hip.Add<MeshRenderer>(Shared<Mesh>("Walker/Upper leg", UpperLegMesh));
    Object& knee = hip.AddChild("Knee", kKnee);
    knee.Add<MeshRenderer>(Shared<Mesh>("Walker/Lower leg", LowerLegMesh));
    rig.legs.emplace_back().foot = knee.AddChild("Foot", kFoot);
  }

  // The controls sit on an object apart from the body, starting at the same point, and reach the
  // body through the leg rig.
  Object& steering = scene.Create("Steering", kUp);
  steering.Add<InputFocus>().grab = true;
  auto& walker = steering.Add<MoveControl5>();
  walker.legRig = rig;
  walker.height = 1;
  walker.speed = 2.5f;
  walker.jumpMotor = {.maxSpeed = 8, .maxAcceleration = 60, .distanceToSpeed = 8};

  Object& eye = scene.Create("Camera", {-6, 3, 0});
  eye.SetTag(std::string(Camera::kMainTag));
  eye.Add<Camera>();
});

}  // namespace
}  // namespace vandrel
