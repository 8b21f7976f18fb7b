/*
 * Fires casts and overlap tests at colliders placed at known distances and checks which ones are
 * found, where, and in what order. It also covers layer masks, triggers, transforms written
 * without a step in between, and the mouse hooks that depend on what lies under the pointer.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/physics_test.h"

namespace vandrel {
namespace {

using QueryTest = PhysicsTest;

/// A closed pyramid whose square face is at z = -1 and whose tip is at z = 1.
std::shared_ptr<Mesh> Pyramid() {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}, {0, 0, 1}};
  // Two triangles form the square face and four the sides. They are wound so that the cross
  // product of their edges points outwards.
  mesh->slots = {{0, 1, 2, 0, 2, 3, 1, 0, 4, 2, 1, 4, 3, 2, 4, 0, 3, 4}};
  return mesh;
}

TEST_F(QueryTest, EveryCastMeetsEveryShapeAtItsSurface) {
  const std::pair<const char*, std::function<void(Object&)>> shapes[] = {
      {"box", [](Object& it) { it.Add<BoxCollider>(Vec3(2)); }},
      {"sphere", [](Object& it) { it.Add<SphereCollider>(1); }},
      {"capsule", [](Object& it) { it.Add<CapsuleCollider>(1, 6, kZero, CapsuleAxis::X); }},
      {"hull", [](Object& it) { it.Add<MeshCollider>(Pyramid(), MeshFit::Convex); }},
      {"mesh", [](Object& it) { it.Add<MeshCollider>(Pyramid()); }},
  };
  const Vec3 start{100, 0, 0};
  for (const auto& [name, make] : shapes) {
    for (const Vec3& scale : {kOne, Vec3(-2, 2, 2)}) {
      SCOPED_TRACE(fmt::format("{} at {}", name, scale));
      Object& object = At({110, 0, 0});
      object.SetLocalRotation(Euler(0, 90, 0));
      make(object);
      RunSteps();
      // The scale changes after the step, so the queries have to see it by themselves. Each shape
      // reaches 1 m along its local -z, which the turn points at the start: the surface is 10 - 1
      // = 9 m away at first and 8 m at a scale of 2. The negative x scale also mirrors the shape.
      object.SetLocalScale(scale);
      const float surface = 10 - scale.z;

      for (const float radius : {0.f, 0.001f, 0.5f}) {
        // The direction is 3 long, yet the distance must come out in meters.
        const auto hit = Physics::SphereCast(start, radius, kRight * 3);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, surface - radius, 5e-4f);
        EXPECT_TRUE(Near(hit->point, start + kRight * surface));
        EXPECT_TRUE(Near(hit->normal, kLeft, 0.01f));
      }
      const auto hit = Physics::CapsuleCast(start + kDown * 5, start + kUp * 5, 0.5f, kRight);
      ASSERT_TRUE(hit);
      EXPECT_NEAR(hit->distance, surface - 0.5f, 1e-3f);
      EXPECT_FALSE(Physics::Raycast(start, kRight, surface - 0.01f));
      // A ray that starts inside does not hit the shape from within, not even the open mesh.
      EXPECT_FALSE(Physics::Raycast(object.Position(), kRight));
      EXPECT_FALSE(Physics::SphereCast(start + kUp * (scale.y + 0.51f), 0.5f, kRight));
      EXPECT_EQ(Physics::OverlapSphere(start, surface + 0.01f).size(), 1u);
      EXPECT_EQ(Physics::OverlapSphere(start, surface - 0.01f).size(), 0u);
      // The shape lies wholly inside this sphere, so its surface alone is not what counts as
      // overlap.
      EXPECT_EQ(Physics::OverlapSphere(start, 50).size(), 1u);
      EXPECT_TRUE(Near(object.Get<Collider>()->ClosestPoint(start), start + kRight * surface));
      EXPECT_NEAR(object.Get<Collider>()->GetBounds().min.x, start.x + surface, 1e-3f);
      object.Destroy();
    }
  }
}

TEST_F(QueryTest, CastsThatStartInside) {
  Collider& around = Box(kZero, Vec3(4));
  Collider& far = Box({0, 0, 20});
  Collider& near = Box({0, 0, 10});

  // Single casts skip the box they start in and go on to the next one, whereas the overlap test
  // and CapsuleCastAll below do report it.
  EXPECT_EQ(Physics::Raycast(kZero, kForward)->collider.Get(), &near);
  EXPECT_EQ(Physics::SphereCast(kZero, 0.1f, kForward)->collider.Get(), &near);
  EXPECT_EQ(Physics::RaycastAll(kZero, kForward).size(), 2u);
  EXPECT_FALSE(Physics::Raycast({0, 0, 5}, kZero));
  EXPECT_EQ(Physics::OverlapCapsule(kDown, kUp, 0.1f), Refs<Collider>{around});

  const std::vector<RayHit> hits = Physics::CapsuleCastAll(kDown, kUp, 0.1f, kForward);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider.Get(), &around);
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[0].point, kZero);
  // The far box was made before the near one, so its last place shows that hits are sorted by
  // distance.
  EXPECT_EQ(hits[2].collider.Get(), &far);
}

TEST_F(QueryTest, MasksSeeAChildsOwnLayerAndTriggersOnRequest) {
  RigidBody& body = FloatingCrate({0, 0, 5});
  Collider& child = body.object.AddChild("Child", {0, 0, 2}).Add<BoxCollider>();
  child.object.SetLayer(19);
  // Turning off contacts for the layer must not hide it from queries.
  Physics::SetLayerContact(19, LayerMask::All(), LayerContact::None);
  Collider& trigger = Box({0, 0, 2});
  trigger.SetTrigger(true);

  EXPECT_EQ(Physics::Linecast(kZero, {0, 0, 9})->collider.Get(), &trigger);
  EXPECT_EQ(&Physics::Raycast(kZero, kForward, 9, LayerMask::All(), Triggers::Ignore)->collider->object, &body.object);
  EXPECT_EQ(Physics::Raycast(kZero, kForward, 9, LayerMask::Of(19))->collider.Get(), &child);
}

TEST_F(QueryTest, AWrittenTransformIsSeenAtOnce) {
  Object& parent = At(kZero);
  Collider& collider = parent.AddChild("Child").Add<BoxCollider>();
  // No step runs between the write and the ray. The small move to 5.1 must show just as the large
  // one does.
  for (const float z : {5.f, 5.1f, 50.f}) {
    parent.SetPosition({0, 0, z});
    EXPECT_NEAR(Physics::Raycast(kZero, kForward)->distance, z - 0.5f, 1e-3f);
  }
  collider.SetEnabled(false);
  parent.SetPosition({0, 0, 8});
  EXPECT_FALSE(Physics::Raycast(kZero, kForward));
  EXPECT_TRUE(Near(collider.GetBounds().Center(), {0, 0, 8}));
}

TEST_F(QueryTest, TheNearestColliderUnderThePointerGetsTheMouseHooks) {
  struct Hover : Component {
    void OnMouseEnter() override { heard += "enter "; }
    void OnMouseOver() override { heard += "over "; }
    void OnMouseExit() override { heard += "exit "; }
    std::string heard;
  };
  const Ray pointer = Make<Camera>().ScreenPointToRay(Input::MousePosition());
  Hover& near = Box(pointer.At(5)).object.Add<Hover>();
  Hover& far = Box(pointer.At(10)).object.Add<Hover>();
  RunFrames(2);
  // With the near box out of the way, a single frame brings its exit as well as the enter and over
  // of the far one, which had heard nothing while it was covered.
  near.object.Translate(kUp * 5);
  RunFrames();
  EXPECT_EQ(near.heard, "enter over over exit ");
  EXPECT_EQ(far.heard, "enter over ");
}

}  // namespace
}  // namespace vandrel
