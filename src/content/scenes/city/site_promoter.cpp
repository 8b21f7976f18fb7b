// The building site's promoter: whoever walks round the site has a man in a hard hat keeping pace with them, a few
// steps off on the far side from the site, with a sign on a pole that points the way in.

#include "content/actors/person.h"
#include "content/actors/rig/biped.h"
#include "content/art/model.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/layout.h"
#include "content/scenes/city/sites.h"
#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "player/v_hitbox.h"
#include "player/vandrel_manager.h"
#include "world/environment_props.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr Vec2 kSiteCentre{-60, -120};
/// Just outside its fence.
constexpr float kSiteRadius = 23;
constexpr float kSignHeight = 1.9f;
/// Far enough to his side that the arrow clears his head from any side.
constexpr float kSignSide = 0.8f;
/// Far enough off that he stands clear of the deer and outside the camera's swing round it, near enough to read his
/// sign.
constexpr float kKeepOff = 9;
/// How briskly he closes on his place: twice the default, so that a running deer does not leave him in the camera's
/// line.
constexpr float kCatchUp = 2;

/// A townsman in the site's orange, with a yellow hard hat.
BipedLook PromoterLook() {
  BipedLook look = PersonLook(7);
  look.name = "Site Promoter";
  look.shirt = Orange;
  const auto head = look.extras;
  look.extras = [head](Model& model, const Skeleton& skeleton) {
    head(model, skeleton);
    model
        .Group([&] {
          model.Lathe({0, 0.1f, 0},
                      {{0.22f, 0}, {0.22f, 0.025f}, {0.16f, 0.05f}, {0.155f, 0.12f}, {0.09f, 0.19f}, {0, 0.21f}},
                      Yellow, 10);
          model.Box({0, 0.27f, 0}, {0.035f, 0.05f, 0.24f}, Gold, 0.01f);
        })
        .Move(skeleton.At("Head"))
        .Bone("Head");
  };
  return look;
}

/// Moved about by the site, he walks or runs at the pace he is moved, facing his way; standing, he faces the deer.
class PromoterStride : public Component {
 public:
  Ref<Animator> animator;

 private:
  void OnStart() override { last = object.Position(); }

  void OnLateFrame() override {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    const Vec3 moved = Flat(object.Position() - last) / seconds;
    last = object.Position();
    animator->SetFloat("Speed", Length(moved), 0.15f, seconds);
    Vec3 facing = moved;
    if (Length(moved) < 0.5f) {
      const Ref<VandrelManager> player = VandrelManager::Instance();
      if (!player || !player->VHitboxScript) return;
      facing = Flat(player->VHitboxScript->object.Position() - object.Position());
    }
    if (Length(facing) < 0.01f) return;
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(facing), 360 * seconds));
  }

  Vec3 last;
};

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

  // He starts where he would stand for the deer at its start, so he never crosses the town in front of the camera.
  const Vec3 start = Sites::kPlayerStart.position;
  const Vec3 away = Normalized(Flat(start - City::OnGround(kSiteCentre)));
  Object& promoter = scene.Create("Site Promoter", start + away * kKeepOff);
  Object& person = promoter.AddChild("Promoter");
  const Body body = Biped(person, PromoterLook());
  body.animator->SetFloat("Speed", 0);
  person.Add<PromoterStride>().animator = body.animator;
  Object& arrow = promoter.AddChild("Pointing Sign", {kSignSide, kSignHeight, 0});
  arrow.Add<MeshRenderer>(Shared<Mesh>("Site/Arrow", ArrowMesh));
  Object& pole = scene.Create("Sign Pole", promoter.Position() + kRight * kSignSide);
  pole.Add<MeshRenderer>(Shared<Mesh>("Site/Pole", PoleMesh));

  developing.developper = promoter;
  developing.topArm = arrow;
  developing.buttomArm = pole;
  developing.lookTarget = area;
  developing.distance = kKeepOff;
  developing.speed = kCatchUp;
  developing.armSide = kSignSide;
});

}  // namespace
}  // namespace vandrel
