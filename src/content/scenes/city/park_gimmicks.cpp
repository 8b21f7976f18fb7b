// Comic turns in the park: a cow by the barbecue that becomes a joint of beef when it is struck.

#include "combat/object_has_health_bar.h"
#include "content/actors/animals/farm_animals.h"
#include "content/actors/rig/quadruped.h"
#include "content/art/model.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/layout.h"
#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "world/gimmicks/prop_gimmicks.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr Vec2 kBarbecue{-107, 80};

Mesh GrillMesh() {
  Model model;
  model.Lathe({0, 0.75f, 0}, {{0.05f, -0.2f}, {0.5f, 0.05f}, {0.52f, 0.12f}}, Charcoal, 12);
  model.Tube({0.3f, 0, 0.3f}, {0.22f, 0.62f, 0.22f}, 0.03f, 0.03f, Charcoal, 4)
      .Repeat(4, Compose(kZero, AngleAxis(90, kUp)));
  model.Box({0, 0.9f, 0}, {0.9f, 0.02f, 0.9f}, Silver).Turn(Vec3(0, 45, 0));
  model.Ball({0, 0.86f, 0}, {0.4f, 0.05f, 0.4f}, Glow(Orange), 8);
  return model.Build();
}

/// A roast on its bone, as in cartoons.
Mesh BeefMesh() {
  Model model;
  model.Ball(kZero, {0.55f, 0.45f, 0.45f}, Lerp(Brown, Maroon, 0.35f), 8);
  model.Ball({0.05f, 0.05f, 0}, {0.5f, 0.38f, 0.4f}, Lerp(Coral, Brown, 0.3f), 8).Move(kUp * 0.04f);
  model.Tube({0.4f, 0, 0}, {0.95f, 0, 0}, 0.09f, 0.08f, Cream, 6);
  model.Ball({1, 0.06f, 0}, 0.12f, Cream, 6).Repeat(2, kBack * 0.12f);
  return model.Build();
}

const CityFeature kParkGimmicks("Park gimmicks", CityStage::Inhabitants, [](Scene& scene, EraType) {
  Object& root = scene.Create("Barbecue", City::OnGround(kBarbecue, 0));
  Object& grill = root.AddChild("Grill");
  grill.Add<MeshRenderer>(Shared<Mesh>("Park/Grill", GrillMesh));
  grill.Add<CapsuleCollider>(0.5f, 1, kUp * 0.5f);

  // The cow waits by the grill; one blow and only the beef is left, which falls where the cow stood.
  Object& cow = root.AddChild("Waiting Cow", {2.2f, 0, 0.4f}, AngleAxis(-100, kUp));
  const Body body = Quadruped(cow, CowLook());
  body.animator->SetFloat("Speed", 0);
  cow.Add<BoxCollider>(Vec3(0.9f, 1.4f, 2), kUp * 0.7f);
  Object& beef = cow.AddChild("Beef", kUp * 0.9f);
  beef.Add<MeshRenderer>(Shared<Mesh>("Park/Beef", BeefMesh));
  beef.Add<SphereCollider>(0.45f);
  beef.Add<RigidBody>().SetMass(30);
  beef.SetActive(false);
  auto& beefing = root.Add<BeBeef>();
  beefing.cow = cow;
  beefing.beef = beef;
  auto& health = cow.Add<ObjectHasHealthBarWithEvent>();
  health.Durability = 1;
  health.explodeObject = cow;
  health.destroyEvent.Add([&beefing] { beefing.LetsBeBeef(); });
});

}  // namespace
}  // namespace vandrel
