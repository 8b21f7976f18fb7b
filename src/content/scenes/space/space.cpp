// The last fight: on the moon, against copies of the player's own avatar, with the earth hanging overhead.

#include "content/scenes/space/space.h"
#include "content/screens/achievements/achievements_panel.h"

#include "content/actors/player/player.h"
#include "content/art/model.h"
#include "content/cut_scenes/cast.h"
#include "content/scenes/battle_managers.h"
#include "engine/core/resources.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/atmosphere.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "framework/scene_name.h"
#include "player/v_status.h"
#include "world/era_manager.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

constexpr float kMoonDepth = 30;

void Moon(Model& moon) {
  moon.Lathe(kZero,
             {{0, -kMoonDepth},
              {kMoonRadius * 0.8f, -kMoonDepth * 0.55f},
              {kMoonRadius + 3, -4},
              {kMoonRadius, 0},
              {0, 0}},
             Palette::Grey, 28)
      .Roughen(0.6f)
      .Mottle(0.08f);
  // Craters to walk over, none deep enough to trip in.
  constexpr Vec3 kCraters[] = {{12, 0, 9}, {-15, 0, 4}, {-6, 0, 20}, {20, 0, -12}, {-20, 0, -16}, {5, 0, -22}};
  for (int i = 0; i < std::ssize(kCraters); ++i) {
    const float size = 2.5f + i % 3 * 1.2f;
    moon.Ring(kCraters[i] + kUp * 0.02f, size, 0.5f, Palette::Silver, 14).Scale({1, 0.12f, 1}, kCraters[i]);
    moon.Ball(kCraters[i] + kUp * 0.01f, {size * 0.8f, 0.02f, size * 0.8f}, Palette::Slate, 10);
  }
  for (int i = 0; i < 14; ++i) {
    const float bearing = i * 360.f / 14;
    const Vec3 at = AngleAxis(bearing, kUp) * kForward * (kMoonRadius + 1.2f);
    moon.Ball(at + kUp * 0.6f, {1.6f + i % 3 * 0.5f, 1.2f + i % 2, 1.4f}, Palette::Concrete, 6).Roughen(0.3f, i);
  }
}

void Earth(Model& earth) {
  earth.Ball(kZero, 40, Palette::Sea, 18)
      .Paint(Palette::Grass,
             [](Vec3 middle, Vec3) {
               return std::sin(middle.x * 0.13f) * std::cos(middle.z * 0.1f) + std::sin(middle.y * 0.16f) > 0.7f;
             })
      .Paint(Palette::White, [](Vec3 middle, Vec3) { return std::abs(middle.y) > 33; });
}

void AddAir(Scene& scene) {
  scene.Create("Sun", kZero, Euler(35, -40, 0)).Add<Light>().type = Light::Type::Sun;
  Atmosphere& air = scene.Create("Air").Add<Atmosphere>();
  air.groundless = true;
  air.stars = 1;
  air.zenith = Color::Hex(0x05060f);
  air.horizon = Color::Hex(0x1b1838);
  air.ambientSky = Color::Hex(0x6a6f98);
  air.ambientGround = Color::Hex(0x3b3550);
  air.fogStart = 1500;
  air.fogEnd = 6000;
  air.sunDirection = Euler(35, -40, 0) * kBack;
  air.shadowRange = 30;
}

void AddMoon(Scene& scene) {
  Object& moon = scene.Create("Moon");
  moon.SetLayer(Layer::Ground);
  moon.Add<BoxCollider>(Vec3(kMoonRadius * 2, 4, kMoonRadius * 2), kDown * 2);
  AddStageProp(moon, "Surface", kZero, Moon).Get<MeshRenderer>()->castShadows = false;
  AddStageProp(scene.Create("Earth", {-95, 85, 260}), "Globe", kZero, Earth);
  scene.Create("Navigation").Add<NavMesh>().area = {{-kMoonRadius, -2, -kMoonRadius}, {kMoonRadius, 10, kMoonRadius}};
  // A fall off the edge ends in the stars.
  Object& edge = scene.Create("Edge Wall");
  for (int i = 0; i < 24; ++i) {
    const Vec3 at = AngleAxis(i * 15.f, kUp) * kForward * (kMoonRadius + 1);
    edge.AddChild("Post", at, AngleAxis(i * 15.f, kUp)).Add<BoxCollider>(Vec3(10.5f, 6, 1), kUp * 3);
  }
}

void Space(Scene& scene) {
  scene.Create("EraManager").Add<EraManager>()._CurrentEra = EraType::Space;
  AddAir(scene);
  AddMoon(scene);
  const Hud hud = AddHud(scene, {.showLevel = false, .showClock = false, .showTutorial = false});
  // A heart must last a while against a crowd, though the first attempt is still the hardest.
  AddPlayer(scene, kSpaceStart).object.Get<VStatus>()->Durability = 3;
  BattleOptions options;
  options.maxLevel = DisasterLevel::E;
  AddBattleManagers(scene, hud, options);
  AddSpaceBattle(scene, hud);
  AddSpaceCutScenes();
  // The panel and its popups, unless the HUD brought them.
  if (!Find<SteamAchievements>()) AddAchievements(scene);
}

const SceneRecipe kSpace(SceneName::Space, Space);

}  // namespace
}  // namespace vandrel
