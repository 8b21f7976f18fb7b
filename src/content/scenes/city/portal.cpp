// The time-travel portal of the power plant, the two plates that open it, and the tunnels of both warps.

#include "combat/projectiles/particle_homing.h"
#include "content/actors/animals/deer.h"
#include "content/art/effects/particle_kit.h"
#include "content/cut_scenes/cast.h"
#include "content/cut_scenes/cut_scene.h"
#include "content/items/grabbables.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/zones/pressure_plate.h"
#include "engine/audio/audio_source.h"
#include "engine/core/find.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "framework/props/auto_rotate.h"
#include "framework/ui/watcher.h"
#include "world/era_manager.h"
#include "world/zones.h"
#include "world/zones/switch_watchers.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr float kRingRadius = 3.3f, kRingMiddle = kRingRadius + 0.9f;
/// Either side of the ring, where the cables end.
constexpr float kCoilAside = 3.1f;
constexpr float kTunnelLength = 70;
/// Where the player stands to use it: in front of the ring, which faces the plates.
constexpr Site kTimeTravelZone = Sites::At(123.5f, -47, 270, 2.2f);

AudioClipPtr Clip(const std::string& path) { return AudioClip::At("Audio/" + path); }

/// A ring on two pylons, facing along +z, with coils that the cables run into.
Mesh FrameMesh() {
  Model frame;
  frame.Box(kUp * 0.3f, {7.6f, 0.6f, 2.6f}, Charcoal, 0.1f);
  frame.Ring(kZero, kRingRadius, 0.45f, Silver, 24).Turn({90, 0, 0}).Move(kUp * kRingMiddle);
  frame.Ring(kZero, kRingRadius - 0.35f, 0.12f, Glow(Cyan), 24).Turn({90, 0, 0}).Move(kUp * kRingMiddle);
  for (int i = 0; i < 8; ++i) {
    const Quat turn = AngleAxis(i * 45.f, kForward);
    frame.Box(kUp * (kRingRadius + 0.1f), {0.5f, 0.5f, 0.8f}, Navy, 0.08f).Turn(turn).Move(kUp * kRingMiddle);
  }
  frame.Box({kRingRadius + 0.5f, 1.6f, 0}, {0.8f, 3.2f, 1}, Slate, 0.1f).Mirror();
  frame.Tube({3.1f, 0.6f, 0}, {3.1f, 3.1f, 0}, 0.28f, 0.28f, Brick, 10).Mirror();
  return frame.Build();
}

/// The swirl inside the ring, seen from both sides.
Mesh SwirlMesh() {
  Model swirl;
  swirl.Lathe(kZero, {{kRingRadius - 0.3f, 0}, {kRingRadius * 0.5f, 0.05f}, {0, 0.1f}}, Sky.WithAlpha(0.75f), 24);
  // Off centre, so that its turning shows.
  swirl.Lathe({0.5f, 0, 0.3f}, {{kRingRadius * 0.4f, 0.02f}, {kRingRadius * 0.2f, 0.08f}, {0.2f, 0.12f}},
              Magenta.WithAlpha(0.5f), 7);
  swirl.Lathe({-0.9f, 0, -0.6f}, {{kRingRadius * 0.22f, 0.03f}, {0.1f, 0.1f}}, White.WithAlpha(0.6f), 6);
  return swirl.Build();
}

std::shared_ptr<Material> SwirlMaterial() {
  auto material = Material::Unlit(kWhite, Blend::Alpha);
  material->doubleSided = true;
  return material;
}

/// The open portal: the swirl, its light and hum, and the zone in front of it.
Object& AddPortal(Object& parent, Zones& zones) {
  Object& portal = parent.AddChild("Portal", kUp * kRingMiddle);
  Object& swirl = portal.AddChild("Swirl", kZero, Euler(90, 0, 0));
  swirl.Add<MeshRenderer>(Shared<Mesh>("Portal/Swirl", SwirlMesh), SwirlMaterial()).castShadows = false;
  auto& spin = swirl.Add<AutoRotate>();
  spin.RotationSpeed = {0, 90, 0};
  spin.ignoreTimeScale = true;
  auto& glow = portal.Add<Light>();
  glow.color = Cyan;
  glow.range = 14;
  glow.intensity = 2;
  auto& hum = portal.Add<AudioSource>();
  hum.clip = Clip("Ambience/Portal");
  hum.playOnAwake = hum.loop = true;
  hum.spatialBlend = 1;
  hum.maxDistance = 40;

  // Sparks leap from the swirl to whichever of its two coils is nearer.
  Object& arcs = portal.AddChild("Arcs");
  ParticleSystem& sparks = Fx::Continuous(Fx::Sparks(arcs, Glow(Cyan), 0.6f, 0), 40);
  sparks.lifetime = {0.7f, 1};
  sparks.size = 0.16f;
  sparks.stretch = 0.08f;
  sparks.drag = sparks.gravity = 0;
  auto& leap = sparks.object.Add<particleHomingMultiTarget>();
  leap.targetSelection = TSOP::closest;
  leap.maxSpeed = 9;
  for (const float side : {-1.f, 1.f}) {
    Object& coil = parent.AddChild("Coil");
    coil.SetPosition(Sites::kPortal.position + Vec3(0, 0.5f, kCoilAside * side));
    leap.target.push_back(coil);
  }

  Object& zone = AddZone(portal, ZoneType::TimeTravel, kTimeTravelZone, {"Clock", Cyan});
  zone.SetPosition(kTimeTravelZone.position);
  zones.ZoneInfos[ZoneType::TimeTravel].SpawnTransform = zone.FindChild("Spawn");
  portal.SetActive(false);
  return portal;
}

/// A cable along the ground from `from` to the portal's coil on `side`.
Ref<MeshRenderer> AddCable(Object& parent, Vec3 from, float side, std::shared_ptr<Material> off) {
  const Vec3 coil = Sites::kPortal.position + Vec3(0, 0.5f, kCoilAside * side);
  const Vec3 bend{coil.x - 8, from.y + 0.08f, from.z};
  Model cable;
  cable.Tube(from + kUp * 0.08f, bend, 0.09f, 0.09f, White, 6);
  cable.Tube(bend, {bend.x, bend.y, coil.z}, 0.09f, 0.09f, White, 6);
  cable.Tube({bend.x, bend.y, coil.z}, coil, 0.09f, 0.09f, White, 6);
  auto& renderer = parent.AddChild("Cable").Add<MeshRenderer>(std::make_shared<Mesh>(cable.Build()), off);
  renderer.castShadows = false;
  return renderer;
}

bool HasTimeTravel(EraType era) { return era == EraType::Normal || era == EraType::Future; }

const CityFeature kPortalFeature("Portal", CityStage::Inhabitants, [](Scene& scene, EraType era) {
  if (!HasTimeTravel(era)) return;
  Object& plant = scene.Create("Time Machine");
  Object& frame = plant.AddChild("Portal Frame", Sites::kPortal.position, Sites::kPortal.Rotation());
  frame.Add<MeshRenderer>(Shared<Mesh>("Portal/Frame", FrameMesh),
                          Shared<Material>("Portal/Frame", [] { return Material::Lit(); }));

  auto& watcher = plant.Add<SwitchTimeTravel>();
  watcher.portal = AddPortal(frame, *Find<Zones>());
  watcher.on = Material::Unlit(Cyan);
  watcher.off = Material::Lit(Charcoal);
  watcher.switch_Deer =
      AddPressurePlate(plant, "Deer Plate", Sites::kPortalSwitches[0], SwitchKeyType::Deer, {"Deer", Orange});
  // Anything heavy enough will do for the dog.
  watcher.switch_Dog =
      AddPressurePlate(plant, "Dog Plate", Sites::kPortalSwitches[1], SwitchKeyType::Other, {"Paw", Sky});
  watcher.Cable_Deer = {AddCable(plant, Sites::kPortalSwitches[0].position, 1, watcher.off)};
  watcher.Cable_Dog = {AddCable(plant, Sites::kPortalSwitches[1].position, -1, watcher.off)};
  for (const Vec3& place : {Vec3(102.5f, 0.3f, -61), Vec3(101.8f, 0.3f, -62.2f)}) {
    Template::At(kCratePath).Instantiate({place + kUp * City::kKerb, Euler(0, 15, 0), plant});
  }
});

/// The tube is drawn after every other see-through thing: it claims to be where the camera is.
class TunnelRenderer : public MeshRenderer {
 public:
  using MeshRenderer::MeshRenderer;

  Bounds WorldBounds() const override { return Bounds::Around(object.Position(), Vec3(2 * kTunnelLength)); }
};

/// A tube around the camera whose stripes stream past, with a light at its end.
Mesh TunnelMesh() {
  constexpr int kSides = 16, kRings = 12;
  constexpr float kRadius = 3;
  Mesh mesh;
  for (int ring = 0; ring <= kRings; ++ring) {
    for (int side = 0; side <= kSides; ++side) {
      const float angle = 2 * kPi * side / kSides, along = float(ring) / kRings;
      mesh.positions.push_back({kRadius * std::cos(angle), kRadius * std::sin(angle), 0.3f + along * kTunnelLength});
      mesh.uvs.push_back({float(side) / kSides * 3, along * 6});
      mesh.colors.push_back(Lerp(kWhite, Color(0.3f, 0.3f, 0.5f), along));
    }
  }
  std::vector<uint32_t>& triangles = mesh.slots.emplace_back();
  for (uint32_t ring = 0; ring < kRings; ++ring) {
    for (uint32_t side = 0; side < kSides; ++side) {
      const uint32_t a = ring * (kSides + 1) + side, b = a + 1, c = a + kSides + 1, d = c + 1;
      triangles.insert(triangles.end(), {a, c, b, b, c, d});
    }
  }
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  return mesh;
}

Object& AddTunnel(Object& camera, std::string name, Color stripes, Color depth) {
  Object& tunnel = camera.AddChild(std::move(name));
  // Over everything, the ground it passes through included.
  auto material = Material::Unlit(kWhite, Blend::Alpha);
  material->doubleSided = true;
  material->depthTest = false;
  auto texture = std::make_shared<Texture>(Texture::Painted(32, 64, [stripes, depth](Vec2 uv) {
    const float band = 0.5f + 0.5f * std::sin(uv.y * 4 * kPi + std::sin(uv.x * 2 * kPi) * 2);
    return Lerp(depth, stripes, band * band);
  }));
  texture->wrap = Texture::Wrap::Repeat;
  material->SetTexture(texture);
  tunnel.Add<TunnelRenderer>(Shared<Mesh>("Portal/Tunnel", TunnelMesh), material).castShadows = false;
  tunnel.Add<Wormhole>();
  Object& end = tunnel.AddChild("End", kForward * (kTunnelLength - 2), AngleAxis(90, kRight));
  auto endMaterial = SwirlMaterial();
  endMaterial->depthTest = false;
  end.Add<MeshRenderer>(Shared<Mesh>("Portal/Swirl", SwirlMesh), endMaterial).castShadows = false;
  tunnel.SetActive(false);
  return tunnel;
}

const CityFeature kTunnels("Warp tunnels", CityStage::CutScenes, [](Scene& scene, EraType era) {
  if (!HasTimeTravel(era)) return;
  EraManager& eras = *Find<EraManager>();
  const Ref<Camera> camera = Camera::Main();
  eras.wormhole = AddTunnel(camera->object, "Time Tunnel", Lerp(Cyan, White, 0.4f), Navy);
  eras.wormhole2 = AddTunnel(camera->object, "Deer Tunnel", Coral, Maroon);
  // Signs and gauges in the world are drawn over everything, so they go while the tunnel is shown.
  eras.object.Add<Watcher>().Watch(EraManager::IsTravering, [](bool travelling) {
    if (!travelling) return;
    for (const Ref<Canvas>& canvas : FindAll<Canvas>()) {
      if (canvas->mode == Canvas::Mode::World) canvas->object.SetActive(false);
    }
  });
});

/// Sparks run down the cables into the ring, lightning plays round it, and the deer jumps at the swirl.
void Script(Object& stage, Storyboard& board) {
  SetStage(stage, Sites::kPortal, 20);
  // In the stage's axes the plates are 21 m in front, to either side; the ring is at the origin.
  const Vec3 ring = kUp * kRingMiddle;
  Object& deer = AddActor(stage, DeerLook(), {0, 0, 10}, 180).owner;
  for (const float side : {-1.f, 1.f}) {
    Object& spark = stage.AddChild("Spark", {side * 11, 0.3f, 21});
    Fx::Continuous(Fx::Sparks(spark, Cyan, 0.4f, 3), 30).unscaledTime = true;
    board.At(0).Show(spark, 3).Move(spark, {side * 3.1f, 0.5f, 8}, 3, Ease::InQuad);
  }

  board.Shot(3, {.from = {6, 1.5f, 24}, .to = {{3, 2, 14}}, .look = {0, 0.5f, 12}, .lookTo = {ring}});
  board.Sound(Clip("Actions/SwitchOn")).Loop(Clip("Beams/Electric"), 3, 0.7f);

  board.Shot(3, {.from = {-5, 1, 7}, .look = ring, .fieldOfView = 55});
  for (int bolt = 0; bolt < 4; ++bolt) {
    const Vec3 at = ring + AngleAxis(bolt * 90.f + 45, kForward) * (kUp * kRingRadius);
    CueEffect(board.At(3.2f + bolt * 0.6f), stage, EffectType::LightningExplosion, at, 0.6f);
    board.Shake({.strength = 0.12f, .seconds = 0.3f});
  }
  board.At(4.4f).Loop(Clip("Ambience/Portal"), 4.6f);

  board.Shot(3, {.from = {2, 1.1f, 16}, .to = {{1, 1.3f, 18}}, .look = {0, 2, 4}, .fieldOfView = 46});
  board.Play(deer, "Startle", 0.05f).Sound(Clip("UI/LevelUp")).Later(0.6f).Play(deer, "Move", 0.3f);
  board.Walk(deer, {0, 0, 8}, 2);
}

const CityFeature kTimeTravelCutScene("Time travel cut-scene", CityStage::CutScenes, [](Scene&, EraType era) {
  if (HasTimeTravel(era)) AddCutScene(PlayableType::TimeTravel, Script);
});

}  // namespace
}  // namespace vandrel
