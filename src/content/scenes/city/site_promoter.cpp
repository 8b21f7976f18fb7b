// The building site's promoter: whoever walks round the site has a man in a hard hat beside them, just outside, with
// a sign on a pole that points the way in.

#include "content/actors/person.h"
#include "content/actors/rig/biped.h"
#include "content/art/model.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/layout.h"
#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "world/environment_props.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr Vec2 kSiteCentre{-60, -120};
/// Just outside its fence.
constexpr float kSiteRadius = 23;
constexpr float kSignHeight = 1.9f;
/// The deer's hit box, which the promoter keeps level with, rides this high above its feet.
constexpr float kHitBoxHeight = 0.85f;

/// An arrow along +z, to be turned toward the site.
Mesh ArrowMesh() {
  Model model;
  model.Box({0, 0, 0.1f}, {0.06f, 0.5f, 1.3f}, White, 0.02f);
  model.Profile({0, 0, 0.75f}, {{0, 0.42f}, {0.5f, 0}, {0, -0.42f}}, 0.07f, White).Turn(Vec3(0, 90, 0));
  model.Box({0, 0, 0.1f}, {0.08f, 0.3f, 1}, Red);
  model.Box({0, 0.34f, 0.1f}, {0.08f, 0.08f, 1.3f}, Gold);
  return model.Build();
}

Mesh PoleMesh() {
  Model model;
  model.Tube(kZero, kUp * (kSignHeight - 0.2f), 0.04f, 0.04f, Silver, 5);
  model.Lathe(kZero, {{0.22f, 0}, {0.2f, 0.08f}, {0.05f, 0.12f}}, Charcoal, 8);
  return model.Build();
}

const CityFeature kSitePromoter("Site promoter", CityStage::Inhabitants, [](Scene& scene, EraType) {
  Object& area = scene.Create("Developing Area", City::OnGround(kSiteCentre));
  // Its radius is half its width.
  area.SetLocalScale({kSiteRadius * 2, 1, kSiteRadius * 2});
  auto& developing = area.Add<DevelopingArea>();

  Object& promoter =
      scene.Create("Site Promoter", City::OnGround(kSiteCentre + Vec2(0, -kSiteRadius - 2)), AngleAxis(0, kUp));
  Object& person = promoter.AddChild("Promoter", kDown * kHitBoxHeight);
  const Body body = Biped(person, PersonLook(7));
  body.animator->SetFloat("Speed", 0);
  Object& arrow = promoter.AddChild("Pointing Sign", {0.45f, kSignHeight - kHitBoxHeight, 0});
  arrow.Add<MeshRenderer>(Shared<Mesh>("Site/Arrow", ArrowMesh));
  Object& pole = scene.Create("Sign Pole", promoter.Position() + kRight * 0.45f);
  pole.Add<MeshRenderer>(Shared<Mesh>("Site/Pole", PoleMesh));

  developing.developper = promoter;
  developing.topArm = arrow;
  developing.buttomArm = pole;
  developing.lookTarget = area;
  developing.distance = 2;
  developing.speed = 1;
});

}  // namespace
}  // namespace vandrel
