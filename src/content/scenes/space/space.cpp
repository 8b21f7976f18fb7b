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
#include "player/body/body_parts.h"
#include "player/v_status.h"
#include "world/era_manager.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

constexpr float kMoonDepth = 30;
/// How far below the surface a fall ends, just under the moon's lowest rock.
constexpr float kFallOutDepth = kMoonDepth + 5;

struct Crater {
  Vec2 at;
  float radius;
};
constexpr Crater kCraters[] = {{{12, 9}, 3.6f},    {{-15, 4}, 5.2f}, {{-6, 20}, 3.0f},  {{20, -12}, 4.4f},
                               {{-20, -16}, 3.4f}, {{5, -22}, 5.6f}, {{-27, 14}, 2.6f}, {{26, 10}, 2.8f}};

/// Dust that swells a little, and bowls with raised rims where the craters are, none deep enough to trip in.
float MoonHeight(Vec2 at) {
  float height = 0.03f * std::sin(at.x * 0.35f + 1.3f) * std::cos(at.y * 0.29f);
  for (const Crater& crater : kCraters) {
    const float d = Length(at - crater.at) / crater.radius;
    if (d < 1) height -= 0.22f * (1 - d * d);
    const float fromRim = (d - 1) / 0.22f;
    height += 0.2f * std::exp(-fromRim * fromRim);
  }
  return height;
}

/// The ground is a lattice of small facets, each coloured by its height: dark floors, pale rims.
void MoonSurface(Model& moon) {
  constexpr float kStep = 2.4f;
  const float rowStep = kStep * std::sqrt(3.f) / 2;
  const int reach = static_cast<int>(kMoonRadius / rowStep) + 2;
  const auto corner = [&](int i, int j) {
    Vec2 at{(i + j * 0.5f) * kStep, j * rowStep};
    if (const float out = Length(at); out > kMoonRadius) at *= kMoonRadius / out;
    if (Length(at) > kMoonRadius - 0.01f) return Vec3(at.x, -0.2f, at.y);
    return Vec3(at.x, MoonHeight(at), at.y);
  };
  const auto facet = [&](Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 middle = (a + b + c) / 3.f;
    if (Length(Vec2(middle.x, middle.z)) > kMoonRadius - 0.5f && Length(Vec2(a.x, a.z)) > kMoonRadius - 0.01f &&
        Length(Vec2(b.x, b.z)) > kMoonRadius - 0.01f && Length(Vec2(c.x, c.z)) > kMoonRadius - 0.01f) {
      return;
    }
    const Color floor = Lerp(Palette::Grey, Palette::Charcoal, 0.3f);
    const Color color = middle.y < -0.04f ? Lerp(Palette::Grey, floor, Clamp(-middle.y / 0.15f, 0.f, 1.f))
                                          : Lerp(Palette::Grey, Palette::Silver, Clamp(middle.y / 0.12f, 0.f, 1.f));
    moon.Polygon({a, b, c}, kUp, color);
  };
  moon.Group([&] {
        for (int j = -reach; j < reach; ++j) {
          for (int i = -reach - j / 2 - 1; i < reach - j / 2 + 1; ++i) {
            if (Length(Vec2((i + j * 0.5f + 0.5f) * kStep, (j + 0.5f) * rowStep)) > kMoonRadius + kStep) continue;
            facet(corner(i, j), corner(i + 1, j), corner(i, j + 1));
            facet(corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1));
          }
        }
      })
      .Mottle(0.025f);
}

void Moon(Model& moon) {
  moon.Lathe(kZero, {{0, -kMoonDepth}, {kMoonRadius * 0.8f, -kMoonDepth * 0.55f}, {kMoonRadius + 3, -4}, {0, -4}},
             Palette::Grey, 28)
      .Roughen(0.6f)
      .Mottle(0.08f);
  // The lip, smooth so that it stays under the edge of the ground.
  moon.Lathe(kZero, {{kMoonRadius + 3, -4}, {kMoonRadius + 0.3f, -0.35f}, {0, -0.35f}}, Palette::Grey, 64)
      .Mottle(0.08f);
  MoonSurface(moon);
  for (int i = 0; i < 14; ++i) {
    const float bearing = i * 360.f / 14;
    const Vec3 at = AngleAxis(bearing, kUp) * kForward * (kMoonRadius + 1.2f);
    moon.Ball(at + kUp * 0.6f, {1.6f + i % 3 * 0.5f, 1.2f + i % 2, 1.4f}, Palette::Concrete, 6).Roughen(0.3f, i);
  }
}

/// Continents as blobs, with forest inside them and desert near the middle; a few clouds over the sea, and ice at
/// both ends.
void Earth(Model& earth) {
  constexpr float kRadius = 40;
  const auto land = [](Vec3 middle) {
    const Vec3 d = Normalized(middle);
    return std::sin(2.2f * d.x + 1.7f) * std::sin(1.8f * d.y + 0.4f) * std::sin(2.1f * d.z - 0.8f) +
           0.25f * std::sin(4 * d.x + 3 * d.z);
  };
  earth.Ball(kZero, kRadius, Palette::Sea, 24)
      .Paint(Palette::Grass, [&](Vec3 middle, Vec3) { return land(middle) > 0.08f; })
      .Paint(Palette::Green, [&](Vec3 middle, Vec3) { return land(middle) > 0.3f; })
      .Paint(Palette::Sand,
             [&](Vec3 middle, Vec3) {
               const Vec3 d = Normalized(middle);
               return land(middle) > 0.12f && std::abs(d.y) < 0.3f && std::sin(3 * d.x - 2 * d.z) > 0.4f;
             })
      .Paint(Palette::White, [&](Vec3 middle, Vec3) {
        const Vec3 d = Normalized(middle);
        const bool cloud = land(middle) < -0.1f && std::sin(5 * d.x + 2 * d.y) * std::sin(4 * d.z - 3 * d.y) > 0.75f;
        return std::abs(d.y) > 0.86f || cloud;
      });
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
  // Round like the moon, so that there is no ground to stand on past its edge.
  Model disc;
  disc.Lathe(kZero, {{0, -4}, {kMoonRadius + 0.5f, -4}, {kMoonRadius + 0.5f, 0}, {0, 0}}, Palette::Grey, 48);
  moon.Add<MeshCollider>(std::make_shared<Mesh>(disc.Build()), MeshFit::Convex);
  AddStageProp(moon, "Surface", kZero, Moon).Get<MeshRenderer>()->castShadows = false;
  AddStageProp(scene.Create("Earth", {-95, 85, 260}), "Globe", kZero, Earth);
  scene.Create("Navigation").Add<NavMesh>().area = {{-kMoonRadius, -2, -kMoonRadius}, {kMoonRadius, 10, kMoonRadius}};
  Object& edge = scene.Create("Edge Wall");
  for (int i = 0; i < 24; ++i) {
    const Vec3 at = AngleAxis(i * 15.f, kUp) * kForward * (kMoonRadius + 1);
    Object& post = edge.AddChild("Post", at, AngleAxis(i * 15.f, kUp));
    // Nothing shows there, so neither the neck nor a shot takes hold of it.
    post.SetTag("Wall");
    post.Add<BoxCollider>(Vec3(10.5f, 6, 1), kUp * 3);
  }
  // The posts can be climbed or reached over, and a fall off the edge ends in the stars: under the moon, the deer dies.
  Object& fall = scene.Create("Fall-out", kDown * (kFallOutDepth + 100));
  fall.SetLayer(Layer::Volume);
  fall.Add<BoxCollider>(Vec3(4000, 200, 4000)).SetTrigger(true);
  fall.Add<DeadCollider>();
}

void Space(Scene& scene) {
  scene.Create("EraManager").Add<EraManager>()._CurrentEra = EraType::Space;
  AddAir(scene);
  AddMoon(scene);
  const Hud hud =
      AddHud(scene, {.showLevel = false, .showClock = false, .showTutorial = false, .diedNote = "hud.diedNoteSpace"});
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
