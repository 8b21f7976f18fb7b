// The power plant's three sources: two hamsters in their wheels and a capstan that televisions push round. Each
// feeds the plant through a cable that glows while it carries power.

#include "combat/enemies/enemy_agent_controller.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/states/movement_states.h"
#include "content/actors/rig/quadruped.h"
#include "content/art/model.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/sites.h"
#include "content/scenes/city/wreckable.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "framework/props/auto_rotate.h"
#include "packages/graph/behaviour_graph.h"
#include "world/effects/shader_feeds.h"
#include "world/hamster_has_health_bar.h"
#include "world/power_plant.h"
#include "world/slave_rotator.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr float kWheelRadius = 2.3f, kWheelWidth = 1.6f, kHub = kWheelRadius + 0.35f;
constexpr float kHamsterScale = 2.2f;
constexpr float kCapstanArm = 5.5f;
constexpr int kPushers = 4;
/// Degrees a second that each pusher adds; their legs keep pace with the bar they lean on.
constexpr float kDegreesPerPusher = 7;
/// Where the cables reach the plant.
constexpr Vec3 kIntake{118, City::kKerb, -80};

/// Pulses of power run along it toward the plant; the texture's u is metres along the cable over `kPulseSpacing`.
constexpr float kPulseSpacing = 2.5f;

std::shared_ptr<Material> LiveCable() {
  return Shared<Material>("Materials/Cable", [] {
    auto material = Material::Lit();
    auto pulses = std::make_shared<Texture>(
        Texture::Painted(16, 1, [](Vec2 uv) { return uv.x < 0.3f ? kWhite : Color(0.5f, 0.5f, 0.5f); }));
    pulses->wrap = Texture::Wrap::Repeat;
    material->SetTexture(pulses);
    return material;
  });
}

std::shared_ptr<Material> DeadCable() {
  return Shared<Material>("Materials/Cable Off", [] { return Material::Lit(Lerp(Charcoal, Black, 0.4f)); });
}

QuadrupedLook HamsterLook() {
  return {.name = "Hamster",
          .height = 0.42f,
          .length = 0.3f,
          .girth = {0.2f, 0.21f},
          .leg = 0.035f,
          .neck = {0, 0.06f, 0.12f},
          .neckRadius = 0.13f,
          .headTilt = 4,
          .coat = Gold,
          .belly = Cream,
          .feet = Peach,
          .paws = true,
          .head = {.radius = 0.15f,
                   .coat = Gold,
                   .muzzleLength = 0.6f,
                   .muzzle = {0.62f, 0.5f},
                   .muzzleColor = Cream,
                   .nose = 0.2f,
                   .noseColor = Pink,
                   .eye = 0.18f,
                   .ears = {.length = 0.45f, .splay = 40, .round = true, .inside = Pink}},
          .tail = {.reach = {}}};
}

/// A cable along the ground, on short posts, from `from` to the plant.
MeshRenderer& AddCable(Object& parent, Vec3 from) {
  const Vec3 corner{from.x, City::kKerb, kIntake.z};
  Model model;
  for (const auto& [a, b] : {std::pair{from, corner}, std::pair{corner, kIntake}}) {
    const Vec3 lift = kUp * 0.45f;
    model.Tube(a + lift, b + lift, 0.12f, 0.12f, Glow(Lerp(Gold, Butter, 0.4f)), 5);
    const float length = Distance(a, b);
    const int posts = Max(1, static_cast<int>(length / 4));
    model.Tube(a, a + lift, 0.07f, 0.07f, Charcoal, 4).Repeat(posts + 1, (b - a) / static_cast<float>(posts));
  }
  Mesh mesh = model.Build();
  // Along the first leg, which runs along z, then the second, along x.
  const float firstLeg = std::abs(corner.z - from.z);
  mesh.uvs.clear();
  for (const Vec3& p : mesh.positions) {
    const float along = std::abs(p.x - from.x) < 0.3f ? std::abs(p.z - from.z) : firstLeg + std::abs(p.x - corner.x);
    mesh.uvs.push_back({along / kPulseSpacing, 0.5f});
  }
  Object& cable = parent.AddChild("Cable");
  auto& renderer = cable.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), LiveCable());
  renderer.castShadows = false;
  return renderer;
}

Mesh WheelMesh() {
  Model model;
  const Color rim = Lerp(Red, Coral, 0.3f);
  for (float side : {-1.f, 1.f}) {
    model.Ring(kRight * side * kWheelWidth / 2, kWheelRadius, 0.14f, rim, 20).Turn(Vec3(0, 0, 90));
    model
        .Tube(kRight * side * kWheelWidth / 2, kRight * side * kWheelWidth / 2 + kUp * kWheelRadius, 0.05f, 0.05f,
              Silver, 4)
        .Repeat(6, Compose(kZero, AngleAxis(60, kRight)));
  }
  model.Tube(kLeft * kWheelWidth / 2, kRight * kWheelWidth / 2, 0.025f, 0.025f, Silver, 3)
      .Move(kDown * (kWheelRadius - 0.05f))
      .Repeat(32, Compose(kZero, AngleAxis(360.f / 32, kRight)));
  model.Tube(kLeft * (kWheelWidth / 2 + 0.2f), kRight * (kWheelWidth / 2 + 0.2f), 0.12f, 0.12f, Charcoal, 6);
  return model.Build();
}

Mesh WheelStandMesh() {
  Model model;
  for (float side : {-1.f, 1.f}) {
    const Vec3 top = kRight * side * (kWheelWidth / 2 + 0.3f) + kUp * kHub;
    model.Tube(top, top + Vec3(0, -kHub, 1.5f), 0.1f, 0.12f, Navy, 5);
    model.Tube(top, top + Vec3(0, -kHub, -1.5f), 0.1f, 0.12f, Navy, 5);
  }
  model.Box({0, 0.1f, 0}, {kWheelWidth + 1.2f, 0.2f, 3.6f}, Slate, 0.05f);
  model.Box({0, 0.5f, -1.9f}, {0.9f, 0.8f, 0.6f}, Grey, 0.05f);
  model.Ball({0, 1.05f, -1.9f}, 0.14f, Glow(Lime));
  return model.Build();
}

/// A hamster running in its wheel. Breaking the hamster cuts this source.
void AddHamsterWheel(Object& parent, const Site& site, float cableAside) {
  Object& machine = parent.AddChild("Hamster Wheel", site.position, site.Rotation());
  machine.Add<MeshRenderer>(Shared<Mesh>("Power/Wheel stand", WheelStandMesh));
  machine.Add<BoxCollider>(Vec3(kWheelWidth + 1.2f, 0.2f, 3.6f), kUp * 0.1f);

  Object& wheel = machine.AddChild("Wheel", kUp * kHub);
  wheel.Add<MeshRenderer>(Shared<Mesh>("Power/Wheel", WheelMesh));
  auto& spin = wheel.Add<AutoRotate>();
  spin.RotationSpeed = {-95, 0, 0};

  Object& hamster = machine.AddChild("Hamster", kUp * (kHub - kWheelRadius + 0.05f));
  hamster.SetLocalScale(Vec3(kHamsterScale));
  const Body body = Quadruped(hamster, HamsterLook());
  body.animator->SetFloat("Speed", 1.4f);
  hamster.Add<BoxCollider>(Vec3(0.45f, 0.45f, 0.7f), kUp * 0.22f);
  auto& health = hamster.Add<HamsterHasHealthBar>();
  health.Durability = 1.5f;
  health.autoRotate = spin;
  health.Cables = {AddCable(parent, site.position + kRight * cableAside)};
}

Mesh CapstanMesh() {
  Model model;
  model.Lathe(kZero, {{0.9f, 0}, {0.8f, 2.6f}, {1.1f, 2.8f}, {0, 3}}, Brown, 10);
  model.Box({kCapstanArm / 2 + 0.6f, 1.25f, 0}, {kCapstanArm, 0.22f, 0.22f}, Tan, 0.04f)
      .Repeat(kPushers, Compose(kZero, AngleAxis(360.f / kPushers, kUp)));
  model.Ball({0, 3.1f, 0}, 0.3f, Gold);
  return model.Build();
}

/// A capstan that the televisions push round. It stops, and its source is cut, when none is left pushing.
void AddPushedWheel(Scene& scene, Object& parent) {
  const Site& site = Sites::kPushedWheel;
  Object& capstan = parent.AddChild("Pushed Wheel", site.position, site.Rotation());
  capstan.Add<MeshRenderer>(Shared<Mesh>("Power/Capstan", CapstanMesh));
  capstan.Add<CapsuleCollider>(0.9f, 2.8f, kUp * 1.4f);
  Object& track = parent.AddChild("Track", site.position + kUp * 0.01f);
  Model ring;
  ring.Ring(kZero, kCapstanArm, 1.4f, Lerp(Tan, Brown, 0.3f), 24).Scale({1, 0.02f, 1});
  track.Add<MeshRenderer>(std::make_shared<Mesh>(ring.Build())).castShadows = false;

  Object& pushers = capstan.AddChild("Pushers");
  for (int i = 0; i < kPushers; ++i) {
    const Quat around = AngleAxis(360.f * i / kPushers, kUp);
    // Each leans on the end of a bar, facing the way the capstan turns.
    const Vec3 place = around * (kRight * kCapstanArm);
    Object& pusher = Template::At("Prefabs/Enemies/TVMAN")
                         .Instantiate({site.position + place, around * AngleAxis(180, kUp), pushers});
    const Ref<BehaviourGraph> graph = pusher.Get<BehaviourGraph>();
    const Ref<NavAgent> agent = pusher.Get<NavAgent>();
    const Ref<AgentAnimationController> pace = pusher.Get<AgentAnimationController>();
    graph->SetEnabled(false);
    agent->SetEnabled(false);
    pace->SetEnabled(false);
    pusher.Get<Animator>()->SetFloat("Speed", kCapstanArm * kDegreesPerPusher * kPushers * kDegToRad);
    // A blow wakes it, and it turns on whoever struck it.
    auto& enemy = *pusher.Get<EnemyController>();
    enemy.Attacked.Add([graph, agent, pace] {
      if (graph) graph->SetEnabled(true);
      if (agent) agent->SetEnabled(true);
      if (pace) pace->SetEnabled(true);
    });
  }
  auto& rotator = capstan.Add<SlaveRotator>();
  rotator.RotationSpeed = {0, -kDegreesPerPusher, 0};
  rotator.SlaveParent = pushers;
  rotator.Cables = {AddCable(parent, site.position + kRight * (kCapstanArm + 1))};
  (void)scene;
}

/// A floodlight over the yard whose lamp is failing.
void AddFloodlight(Object& parent) {
  const Vec3 foot = Sites::kPlantYard.position + Vec3(-9, 0, 6);
  Object& pole = parent.AddChild("Floodlight", foot);
  Model model;
  model.Tube(kZero, kUp * 7, 0.12f, 0.09f, Charcoal, 6);
  model.Box({0, 7.1f, 0.3f}, {1.4f, 0.5f, 0.3f}, Slate, 0.05f);
  pole.Add<MeshRenderer>(std::make_shared<Mesh>(model.Build()));
  pole.Add<CapsuleCollider>(0.15f, 7, kUp * 3.5f);
  Model lamp;
  lamp.Panel({0, 7.1f, 0.46f}, {1.2f, 0.36f}, kForward, GlowAtNight(Butter));
  auto flicker = Material::Lit();
  flicker->EnableKeyword("FLICKER");
  flicker->Set("_Emission", 1.f);
  pole.AddChild("Lamp").Add<MeshRenderer>(std::make_shared<Mesh>(lamp.Build()), flicker);
  auto& failing = pole.Add<LightFlicker>();
  failing.emissive = 1;
  failing.materials = {flicker};
}

const CityFeature kPowerSupply("Power supply", CityStage::Inhabitants, [](Scene& scene, EraType) {
  Object& root = scene.Create("Power Supply");
  for (int i = 0; i < 2; ++i) AddHamsterWheel(root, Sites::kHamsterWheels[i], 4.5f + i * 1.5f);
  AddPushedWheel(scene, root);
  AddFloodlight(root);
  // The pulses step along in game time, and stand still while the game is paused.
  auto& current = root.Add<scroll_uv>();
  current.scrollMat = LiveCable();
  current.scrollSpeed = -3;

  auto& plant = root.Add<PowerPlant>();
  plant.CableOFF = DeadCable();
  plant.Building = CityMaterial();
  Object& saru = Template::At("Prefabs/Enemies/BigSaru")
                     .Instantiate({Sites::kPlantYard.position, Sites::kPlantYard.Rotation(), root});
  plant.Saru = saru;
  // It keeps to the yard, and paces it while nobody is about.
  const Site& yard = Sites::kPlantYard;
  saru.Get<OutputTargetTransform>()->target = root.AddChild("Monkey's yard", yard.position);
  auto& round = *saru.Get<AgentPatrol>();
  for (int i = 0; i < 3; ++i) {
    round.points.push_back(
        root.AddChild("Monkey's round", yard.position + AngleAxis(yard.yaw + 120.f * i, kUp) * kForward * 4.5f));
  }
});

}  // namespace
}  // namespace vandrel
