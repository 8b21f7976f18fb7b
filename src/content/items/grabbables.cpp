/*
 * Registers the crate that the player can carry, and builds the trigger volume that
 * `MakeGrabbable` puts on anything that can be picked up.
 */
#include "content/items/grabbables.h"

#include "content/art/model.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/data/constant_scriptable.h"
#include "framework/layers.h"

namespace vandrel {
namespace {

constexpr float kCrateSize = 0.55f;

Mesh CrateMesh() {
  constexpr float kBatten = 0.08f, kInset = (kCrateSize - kBatten) / 2;
  Model model;
  model.Box(kZero, Vec3(kCrateSize - 0.04f), Palette::Tan);
  for (const Vec3& axis : {kRight, kUp, kForward}) {
    // The next axis round, so for up it is forward. The board below is then 0.53 by 0.53 by 0.06,
    // and three such boards draw a cross on each face, 0.01 proud of the core and 0.01 below the
    // battens.
    const Vec3 across{axis.z, axis.x, axis.y};
    // For up, a post 0.55 tall at (0.235, 0, 0.235), turned to four edges. Three axes make all
    // twelve.
    model.Box((kOne - axis) * kInset, Vec3(kBatten) + axis * 2 * kInset, Palette::Brown, 0.01f)
        .Repeat(4, Compose(kZero, AngleAxis(90, axis)));
    model.Box(kZero, Vec3(kCrateSize - 0.02f) - across * (kCrateSize - kBatten), Palette::Fawn);
  }
  return model.Build();
}

const TemplateRecipe kCrate(kCratePath, [](Object& crate) {
  crate.Add<MeshRenderer>(Shared<Mesh>(kCratePath, CrateMesh));
  crate.Add<BoxCollider>(Vec3(kCrateSize));
  auto& body = crate.Add<RigidBody>();
  body.SetMass(6);
  MakeGrabbable(body, 0.6f);
});

}  // namespace

Object& AddGrabVolume(Object& parent, float radius) {
  Object& volume = parent.AddChild("Grab volume");
  volume.SetLayer(Layer::Grab);
  volume.SetTag(ConstantScriptable::Tag_Grabbable);
  // Kinematic, so that forces leave the volume where its parent carries it.
  volume.Add<RigidBody>().SetKinematic(true);
  volume.Add<SphereCollider>(radius).SetTrigger(true);
  return volume;
}

}  // namespace vandrel
