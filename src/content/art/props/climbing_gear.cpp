/*
 * Adds things to climb as child objects. They go through AddBox, which gives the child a layer,
 * one box collider and a shared mesh; the layer is what sets a hold apart from a plain wall.
 * SetLedgeMoving can then make a ledge a kinematic body, which Shuttle drives in the physics
 * steps.
 */
#include "content/art/props/climbing_gear.h"

#include "content/art/model.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"

namespace vandrel {
namespace {

constexpr float kLedgeThickness = 0.18f;

class Shuttle : public Component {
 public:
  Shuttle(Vec3 travel, float period) : travel(travel), period(period) {}

 private:
  void OnStart() override { home = object.Position(); }
  void OnPhysicsStep() override {
    constexpr float kWait = 0.12f;
    clock += Time::kStep;
    // PingPong goes out and back once a period, and its first and last 12 % count as the ends.
    // With a period of 10 s, a trip takes 5 s and each turn includes a rest of 1.2 s.
    const float along = SmoothStep(0, 1, InverseLerp(kWait, 1 - kWait, PingPong(2 * clock / period, 1)));
    object.Get<RigidBody>()->MovePosition(home + travel * along);
  }

  Vec3 travel;
  float period;
  Vec3 home;
  float clock = 0;
};

/// A solid box that hangs from `top`. `shape` models it around its middle.
Object& AddBox(Object& parent, const std::string& name, int layer, Vec3 top, Vec3 size, Color color,
               const std::function<void(Model&)>& shape) {
  Object& box = parent.AddChild(name, top + kDown * size.y / 2);
  box.SetLayer(layer);
  box.Add<BoxCollider>(size);
  // Boxes with the same key share a mesh, so `shape` may depend on nothing but the name, size and
  // colour.
  box.Add<MeshRenderer>(
      Shared<Mesh>(fmt::format("Climbing/{} {} {}", name, size, Vec3(color.r, color.g, color.b)), [&] {
        Model model;
        shape(model);
        return model.Build();
      }));
  return box;
}

}  // namespace

Object& AddLedge(Object& parent, Vec3 top, Vec2 footprint) {
  const Vec3 size{footprint.x, kLedgeThickness, footprint.y};
  return AddBox(parent, "Ledge", Layer::Ledge, top, size, Palette::Yellow,
                [&](Model& model) { model.Box(kZero, size, Palette::Yellow, 0.025f); });
}

Object& AddClimbingBlock(Object& parent, Vec3 top, Vec3 size, Color color) {
  return AddBox(parent, "Climbing block", Layer::Ledge, top, size, color, [&](Model& model) {
    constexpr float kRim = 0.1f;
    // Its top comes out 6 mm above that of the rim, so the block's colour fills the middle and the
    // yellow frames it, 5 cm wide. Level faces would flicker.
    model.Box(kUp * 0.002f, size - Vec3(kRim, 0, kRim), color);
    model.Box(kUp * (size.y - kRim) / 2 - kUp * 0.004f, {size.x, kRim, size.z}, Palette::Yellow, 0.02f);
  });
}

Object& AddClimbingWall(Object& parent, Vec3 top, Vec3 size, Color color) {
  return AddBox(parent, "Climbing wall", Layer::Default, top, size, color, [&](Model& model) {
    // As many courses as come nearest to 0.65 m: a 2 m wall gets 3 of about 0.67 m. A very low
    // wall still gets one, so the division below is never by zero.
    const int courses = std::max(1, RoundToInt(size.y / 0.65f));
    const float course = size.y / courses;
    for (int i = 0; i < courses; ++i) {
      model.Box(kUp * (course * (i + 0.5f) - size.y / 2), {size.x, course, size.z}, color * (i % 2 ? 1 : 0.93f),
                0.025f);
    }
  });
}

Object& AddLadder(Object& parent, Vec3 foot, float height) {
  // It goes on into the ground, so that a ray along the ground finds it.
  constexpr float kBuried = 0.2f, kDepth = 0.12f, kHalfWidth = 0.32f, kRungGap = 0.3f;
  const Vec3 size{1, height + kBuried, kDepth};
  return AddBox(parent, "Ladder", Layer::Ladder, foot + Vec3(0, height, -kDepth / 2), size, Palette::Yellow,
                [&](Model& model) {
                  model.Box(kRight * kHalfWidth, {0.07f, size.y, kDepth}, Palette::Charcoal, 0.015f).Mirror();
                  const Vec3 highest{kHalfWidth, size.y / 2 - 0.05f, -0.03f};
                  // For a height of 4 m, 14 rungs run from 3.95 m down to 0.05 m above the foot.
                  model.Tube(highest, highest + kLeft * 2 * kHalfWidth, 0.03f, 0.03f, Palette::Yellow)
                      .Repeat(CeilToInt(height / kRungGap), kDown * kRungGap);
                });
}

void SetLedgeMoving(Object& ledge, Vec3 travel, float period) {
  ledge.SetName("Moving ledge");
  // Shuttle moves this body, so a ledge needs both.
  ledge.Add<RigidBody>().SetKinematic(true);
  ledge.Add<Shuttle>(travel, period);
}

}  // namespace vandrel
