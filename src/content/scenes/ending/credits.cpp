// The cast parades round the acorn on an island in the sky, beside the credits.

#include "content/actors/animals/deer.h"
#include "content/art/nature/acorn.h"
#include "content/cut_scenes/cast.h"
#include "content/scenes/ending/company.h"
#include "content/screens/credits/credits_roll.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"
#include "framework/props/auto_rotate.h"
#include "framework/scene_name.h"
#include "framework/ui/credits_sort.h"
#include "packages/sky/clouds.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

constexpr float kParadeRadius = 4.6f;
constexpr float kParadeSpeed = 1.2f;

/// Keeps the island whole and centred in the part of the screen that the page leaves free, from 4:3 to 21:9: the
/// camera keeps its angle and backs off as that part narrows.
class FrameBesidePage : public Component {
 public:
  Ref<Canvas> page;
  Vec3 centre;
  /// Half the width and half the height that must be seen.
  Vec2 reach;

 private:
  void OnFrame() override {
    const Camera& camera = *object.Get<Camera>();
    const Vec2 screen = camera.PixelRect().Size();
    if (screen.x < 1 || screen.y < 1) return;
    const float free = std::max(0.3f, 1 - kCreditsPageWidth * page->ScaleFactor() / screen.x);
    const float aspect = screen.x / screen.y;
    const float slope = std::tan(camera.fieldOfView / 2 * kDegToRad);
    const float distance = std::max(reach.y / slope, reach.x / (free * aspect * slope));
    // The centre goes to the middle of the free part, which lies (1 - free) half-widths left of the screen's middle.
    object.SetPosition(centre - object.Forward() * distance +
                       object.Right() * ((1 - free) * aspect * slope * distance));
  }
};

void Island(Model& island) {
  island.Lathe(kZero, {{0, -4.2f}, {3, -2.8f}, {5.4f, -1.1f}, {6, -0.3f}}, Palette::Brown, 14)
      .Roughen(0.2f)
      .Mottle(0.1f);
  island.Lathe(kZero, {{6.3f, -0.45f}, {6.3f, -0.1f}, {6.1f, 0}}, Palette::Grass, 14).Mottle(0.03f);
  island.Ring(kZero, kParadeRadius, 0.7f, Palette::Sand, 28).Scale({1, 0.03f, 1});
  island.Group([&] { Acorn(island); }).Scale(Vec3(1.1f), kZero);
}

void AddParade(Scene& scene) {
  Object& parade = scene.Create("Parade");
  parade.Add<AutoRotate>().RotationSpeed = kUp * (kParadeSpeed / kParadeRadius * kRadToDeg);
  for (int i = 0; i <= kCompanySize; ++i) {
    const float bearing = -360.f * i / (kCompanySize + 1);
    const Vec3 place = AngleAxis(bearing, kUp) * kForward * kParadeRadius;
    Object& marcher = i < kCompanySize ? AddCompanyMember(parade, i, place, bearing + 90)
                                       : AddActor(parade, DeerLook(), place, bearing + 90).owner;
    marcher.Get<Animator>()->SetFloat("Speed", kParadeSpeed / marcher.LocalScale().x);
  }
}

void Credits(Scene& scene) {
  Camera& camera = scene.Create("Camera", {5.1f, 6, -18}, Euler(17, 0, 0)).Add<Camera>();
  camera.fieldOfView = 42;
  auto& framing = camera.object.Add<FrameBesidePage>();
  framing.centre = {0, 0.8f, 0};
  framing.reach = {6.9f, 7.2f};
  scene.Create("Sun", kZero, Euler(48, 30, 0)).Add<Light>().type = Light::Type::Sun;
  Atmosphere& air = scene.Create("Air").Add<Atmosphere>();
  air.groundless = true;
  air.shadowRange = 16;
  air.clouds = Shared<Mesh>("Credits/Clouds", CloudMesh);

  AddStageProp(scene.Create("Stage"), "Island", kZero, Island);
  AddParade(scene);
  framing.page = AddCreditsRoll(scene).object.Get<Canvas>();
  framing.page->object.Add<CreditsAchievements>();
  // The deer leads the cast and the patient closes it; the rest come by name.
  auto& cast = framing.page->object.Add<CreditsSort>();
  cast.targetParent = framing.page->object.FindDescendant("Cast");
  cast.startIndex = 1;
}

const SceneRecipe kCredits(SceneName::Credits, Credits);

}  // namespace
}  // namespace vandrel
