// A rhino made like a nest of dolls: break it and its front swings up on a hinge, and a smaller, tougher rhino stands
// inside. The sixth holds a lightsaber.

#include "content/actors/animals/wild_animals.h"
#include "content/actors/rig/quadruped.h"
#include "content/items/swords.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/sites.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "packages/cinematic/camera_impulse.h"
#include "world/rhino_has_health_bar.h"

namespace vandrel {
namespace {

using namespace Palette;

/// Each rhino stands inside the last at this size.
constexpr float kNesting = 0.72f;
// Applies to the outermost rhino only, and each nested one multiplies it by 0.72: the second
// stands at about 1.87 and the sixth at about 0.5.
constexpr float kFirstScale = 2.6f;
/// The hinge runs across its back, this far behind its middle.
constexpr float kHingeBack = 0.15f;
constexpr float kOpenSeconds = 0.7f;

QuadrupedLook ShellLook() {
  QuadrupedLook look = RhinoLook();
  look.name = "Rhino Shell";
  return look;
}

/// The triangles of `whole` whose middle lies in front of `z`, or behind it.
Mesh Half(const Mesh& whole, float z, bool front) {
  // Copies all vertices and then thins out only the index lists, so the indices that are kept
  // still point at the right vertices.
  Mesh half = whole;
  for (auto& slot : half.slots) {
    std::vector<uint32_t> kept;
    // Adding to `i` instead of subtracting from the size keeps an empty slot from wrapping around
    // below zero.
    for (size_t i = 0; i + 2 < slot.size(); i += 3) {
      const float middle =
          (whole.positions[slot[i]].z + whole.positions[slot[i + 1]].z + whole.positions[slot[i + 2]].z) / 3;
      // Each triangle goes to exactly one half, whole and uncut, so the two halves together make
      // the full rhino again. Cut at -0.15, a middle of -0.1 goes to the front, and one of exactly
      // -0.15 to the rear.
      if ((middle > z) == front) kept.insert(kept.end(), {slot[i], slot[i + 1], slot[i + 2]});
    }
    slot = std::move(kept);
  }
  half.RecalculateBounds();
  return half;
}

// Built once, on first use. Both halves and the colliders' sizes come from this one mesh, so they
// can't disagree.
const Mesh& Whole() {
  static const Mesh mesh = QuadrupedModel(ShellLook()).Build();
  return mesh;
}

Mesh FrontMesh() { return Half(Whole(), -kHingeBack, true); }
Mesh RearMesh() { return Half(Whole(), -kHingeBack, false); }

Mesh HeartMesh() {
  Model model;
  model.Ball({0.12f, 0, 0}, 0.17f, Glow(Red)).Mirror();
  model.Taper({0, -0.16f, 0}, {0.5f, 0.3f, 0.22f}, {1, 0.05f}, Glow(Red));
  return model.Build();
}

AnimatorController Opening(float hingeHeight) {
  AnimationClip open{"Open", kOpenSeconds};
  // Swings 13 degrees too far by 0.49 s and then settles back to -105. The name has to match the
  // child "Lid", which the recipe below creates.
  open.Bone("Lid").rotation = {
      {0, Quat()}, {kOpenSeconds * 0.7f, Euler(-118, 0, 0)}, {kOpenSeconds, Euler(-105, 0, 0)}};
  AnimatorController controller;
  controller.State("Closed");
  controller.State("Open", Share(std::move(open)));
  // There is no transition back, so a shell that has opened stays open.
  controller.AnyTo("Open").On("Open");
  (void)hingeHeight;
  return controller;
}

const TemplateRecipe kRhinoTotal(RhinoHasHealthBar::kRhinoTotal, [](Object& total) {
  const float height = ShellLook().height;
  Object& shell = total.AddChild("Rhino");
  auto& animator =
      shell.Add<Animator>(Shared<AnimatorController>("Rhino/Opening", [height] { return Opening(height); }));

  auto& rear = shell.AddChild("Rear").Add<MeshRenderer>(Shared<Mesh>("Rhino/Rear", RearMesh));
  // The lid's origin is the hinge itself, so turning it swings the front about that line. The mesh
  // below it is shifted by the opposite amount, which puts it back in line with the rear while the
  // lid is closed.
  Object& lid = shell.AddChild("Lid", {0, height, -kHingeBack});
  auto& front =
      lid.AddChild("Front", {0, -height, kHingeBack}).Add<MeshRenderer>(Shared<Mesh>("Rhino/Front", FrontMesh));

  const Bounds bounds = Whole().bounds;
  // Covers the closed rhino as one solid box. The floor and the back wall, which are turned off
  // here, are the shapes of an open shell that leaves room for the next rhino.
  auto& hitBox = shell.Add<BoxCollider>(bounds.Size(), bounds.Center());
  // Centred at 0.05 and 0.1 thick, so it stands on the ground and its top is at 0.1.
  auto& floor = shell.Add<BoxCollider>(Vec3(bounds.Size().x, 0.1f, bounds.Size().z), kUp * 0.05f);
  floor.SetEnabled(false);
  auto& back = shell.Add<BoxCollider>(Vec3(bounds.Size().x, height * 0.8f, 0.1f), Vec3(0, height * 0.4f, bounds.min.z));
  back.SetEnabled(false);

  // At 0.12, just above the top of the floor slab, so that the next rhino doesn't start out stuck
  // in it.
  Object& inside = shell.AddChild("Inside", kUp * 0.12f);
  inside.SetLocalScale(Vec3(kNesting));
  Object& heart = shell.AddChild("Heart", {0, height * 0.85f, -kHingeBack - 0.2f});
  heart.Add<MeshRenderer>(Shared<Mesh>("Rhino/Heart", HeartMesh));
  heart.SetActive(false);

  auto& rhino = shell.Add<RhinoHasHealthBar>();
  rhino.animator = animator;
  // What is put under this object inherits its scale, which is how each rhino comes out smaller
  // than the last.
  rhino.spawnParent = inside;
  rhino.hitBoxCollider = hitBox;
  rhino.colliders = {Ref<Collider>(floor), Ref<Collider>(back)};
  rhino.lightsaber = Template::At(kLightsaberPath);
  rhino.Colors = {kClear,
                  Color(0.05f, 0.1f, 0.25f),
                  Color(0.05f, 0.25f, 0.1f),
                  Color(0.3f, 0.25f, 0),
                  Color(0.35f, 0.1f, 0),
                  Color(0.4f, 0, 0.3f)};
  rhino.skin = rear;
  rhino.Skins = {front};
  rhino.heart = heart;
  rhino.impulseSource_Big = shell.Add<ImpulseSource>();
});

const CityFeature kNestedRhino("Nested rhino", CityStage::Inhabitants, [](Scene& scene, EraType) {
  Object& total = Template::At(RhinoHasHealthBar::kRhinoTotal)
                      .Instantiate({Sites::kRhino.position, Sites::kRhino.Rotation(), scene.Create("Residents")});
  // Set on the instance, so the template keeps its natural size and the nested rhinos are scaled
  // by their parents alone.
  total.SetLocalScale(Vec3(kFirstScale));
});

}  // namespace
}  // namespace vandrel
