// The town's mascot on its plinth in the plaza: a panda that, once anyone has clicked or touched, flashes through
// gaming colours.

#include "content/actors/animals/wild_animals.h"
#include "content/actors/rig/quadruped.h"
#include "content/art/model.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/layout.h"
#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "world/effects/shader_feeds.h"

namespace vandrel {
namespace {

using namespace Palette;

// The mascot's scale applies below its own object, so it doesn't change how high it stands on the
// plinth.
constexpr float kPlinth = 1.1f, kMascotScale = 1.6f;

Mesh PlinthMesh() {
  Model model;
  model.Box({0, kPlinth / 2, 0}, {2.2f, kPlinth, 2.8f}, Lerp(Concrete, Cream, 0.4f), 0.06f);
  // The cap is 0.08 thick and centred 0.04 above the body, so it spans 1.1 to 1.18. The mascot's
  // offset repeats that 0.08; change both together or it sinks or floats.
  model.Box({0, kPlinth + 0.04f, 0}, {2.4f, 0.08f, 3}, Silver, 0.03f);
  // The body's face is at z -1.4. The plate spans -1.425 to -1.395, so its back is buried and no
  // two faces share a plane.
  model.Box({0, kPlinth * 0.55f, -1.41f}, {1.4f, 0.3f, 0.03f}, Gold);
  return model.Build();
}

const CityFeature kPlazaMascot("Plaza mascot", CityStage::Inhabitants, [](Scene& scene, EraType) {
  Object& plinth = scene.Create("Mascot Plinth", City::OnGround({-6, -19}), AngleAxis(220, kUp));
  plinth.Add<MeshRenderer>(Shared<Mesh>("Plaza/Plinth", PlinthMesh));
  plinth.Add<BoxCollider>(Vec3(2.2f, kPlinth, 2.8f), kUp * kPlinth / 2);
  Object& mascot = plinth.AddChild("Mascot", kUp * (kPlinth + 0.08f));
  mascot.SetLocalScale(Vec3(kMascotScale));
  const Body body = Quadruped(mascot, PandaLook());
  body.animator->SetFloat("Speed", 0);
  // The flash goes on the object that holds the skin, which is not necessarily the mascot's root.
  auto& flash = body.skin->object.Add<GamingFlash>();
  flash.material = Material::Lit();
  flash.material->name = "Gaming colours";
  flash.interval = 0.4f;
});

}  // namespace
}  // namespace vandrel
