/*
 * Makes an enemy with a television for a head and paints the pictures for its screen. Each channel
 * is a plain function from a screen position to a colour, and a recipe turns it into an unlit
 * material with a small texture. The set is one mesh whose screen has a material slot of its own,
 * and it hangs on the head bone of a suited figure. The recipe at the end joins that figure to a
 * headbutt, a chase and the town behaviour.
 */
#include "combat/enemies/tv_man.h"
#include "combat/enemies/enemy_agent_controller.h"
#include "content/actors/enemies/civilian.h"
#include "content/actors/rig/biped.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace vandrel {
namespace {

using namespace Palette;

// The channels, each painted from the bottom left of the screen.

bool InBox(Vec2 uv, Vec2 low, Vec2 high) { return uv.x > low.x && uv.y > low.y && uv.x < high.x && uv.y < high.y; }

/// Round on a screen that is wider than it is high.
float FromPoint(Vec2 uv, Vec2 center) { return Length((uv - center) * Vec2(1.33f, 1)); }

// The position itself seeds the generator, so a point has the same grey whenever the picture is
// painted.
Color Static(Vec2 uv) { return Lerp(Black, White, RandomSource(RoundToInt(uv.x * 977 + uv.y * 99991)).Value()); }

// The first match wins, so the shapes are listed from front to back: the banner hides the lower
// part of the shoulders, and the head hides what it overlaps of them.
Color News(Vec2 uv) {
  if (uv.y < 0.2f) return InBox(uv, {0.1f, 0.07f}, {0.8f, 0.13f}) ? White : Red;
  if (FromPoint(uv, {0.35f, 0.66f}) < 0.17f) return uv.y > 0.74f ? DarkBrown : Peach;
  if (FromPoint(uv, {0.35f, 0.2f}) < 0.3f) return Charcoal;
  return InBox(uv, {0.6f, 0.5f}, {0.92f, 0.88f}) ? Ice : Blue;
}

Color Weather(Vec2 uv) {
  // Taking 0.04 off the second distance widens that circle from 0.17 to 0.21; the smaller of the
  // two distances then merges both into one cloud.
  if (Min(FromPoint(uv, {0.45f, 0.32f}), FromPoint(uv, {0.66f, 0.38f}) - 0.04f) < 0.17f) return White;
  return FromPoint(uv, {0.34f, 0.62f}) < 0.27f ? Yellow : Sky;
}

Color Sports(Vec2 uv) {
  const bool onLine = std::abs(FromPoint(uv, Vec2(0.5f)) - 0.24f) < 0.025f || std::abs(uv.x - 0.5f) < 0.016f;
  if (onLine || FromPoint(uv, {0.8f, 0.3f}) < 0.08f) return White;
  return FloorToInt(uv.x * 6) % 2 ? Green : Grass;
}

Color Comedy(Vec2 uv) {
  const float fromMiddle = FromPoint(uv, Vec2(0.5f));
  // Folding x about the middle lets one circle test draw both eyes.
  const bool isEye = FromPoint({std::abs(uv.x - 0.5f), uv.y}, {0.11f, 0.62f}) < 0.06f;
  return isEye || (fromMiddle < 0.28f && uv.y < 0.44f) ? Black : fromMiddle < 0.42f ? Yellow : Magenta;
}

Color TestCard(Vec2 uv) {
  constexpr Color kBars[] = {White, Yellow, Cyan, Green, Magenta, Red, Blue};
  // The seven bars need uv.x below 1: 0.99 gives bar 6, the last, and 1 would give 7, past the
  // end.
  return uv.y < 0.22f ? Lerp(Black, White, uv.x) : kBars[FloorToInt(uv.x * std::size(kBars))];
}

ResourceRecipe<Material> Channel(const std::string& name, Color (*paint)(Vec2)) {
  return {"Materials/TV/" + name, [paint] {
            auto screen = Material::Unlit();
            screen->SetTexture(std::make_shared<Texture>(Texture::Painted(64, 48, paint)));
            return screen;
          }};
}

const ResourceRecipe<Material> kChannels[] = {Channel("Static", Static),   Channel("News", News),
                                              Channel("Weather", Weather), Channel("Sports", Sports),
                                              Channel("Comedy", Comedy),   Channel("TestCard", TestCard)};

Mesh Television() {
  constexpr Vec2 kScreen{0.42f, 0.32f};
  constexpr Vec3 kScreenCenter{0.04f, 0.05f, 0.195f};
  Model model;
  model.Box({0, 0.05f, 0.02f}, {0.6f, 0.44f, 0.34f}, Brown, 0.035f);
  model.Box({0, 0.03f, -0.18f}, {0.4f, 0.3f, 0.16f}, Charcoal, 0.04f);
  model.Tube({-0.23f, 0.02f, 0.18f}, {-0.23f, 0.02f, 0.215f}, 0.028f, 0.028f, Cream).Repeat(2, kUp * 0.1f);
  model.Tube({0, 0.26f, 0}, {0.2f, 0.6f, 0}, 0.012f, 0.008f, Silver, 4).Mirror();
  model.Ball({0.2f, 0.6f, 0}, 0.025f, Red, 5).Mirror();
  model.Panel(kScreenCenter, kScreen, kForward, kWhite).Slot(TVMan::kScreenSlot);
  Mesh mesh = model.Build();
  mesh.uvs.clear();
  // Maps the screen's edges to 0 and 1. The figure's right is the viewer's left, so x is flipped:
  // a point 0.21 to the right of the centre gives 0.21 / 0.42 * -1 + 0.5 = 0, the left edge of the
  // picture. Each vertex gets an entry, as uvs must match positions one to one.
  for (const Vec3& point : mesh.positions)
    mesh.uvs.push_back(Vec2(point - kScreenCenter) / kScreen * Vec2(-1, 1) + 0.5f);
  return mesh;
}

Body TelevisionInASuit(Object& owner) {
  const auto shirtAndTie = [](Model& model, const Skeleton& skeleton) {
    const Vec3 collar = skeleton.At("Neck") + Vec3(0, -0.03f, 0.125f);
    model.Extrude(collar, {{-0.08f, 0}, {0, -0.3f}, {0.08f, 0}}, 0.03f, White).Bone("Chest");
    model.Box(collar + Vec3(0, -0.13f, 0.015f), {0.04f, 0.24f, 0.02f}, Red).Bone("Chest");
  };
  const Body body = Biped(owner, {.name = "TV man",
                                  .skin = White,
                                  .shirt = Charcoal,
                                  .forearms = Charcoal,
                                  .trousers = Charcoal,
                                  .feet = Black,
                                  .head = {.radius = 0},
                                  .extras = shirtAndTie});
  // Biped must have run first, as the set hangs on its head bone; the figure's own head has radius
  // 0 to make room for it.
  owner.Add<TVMan>().tvMeshRenderer =
      body.Bone("Head").AddChild("Television").Add<MeshRenderer>(Shared<Mesh>("Enemies/Television", Television));
  return body;
}

/// He comes looking for a fight, unless he is put in town to stroll; then he waits to be provoked.
const EnemyRecipe kTVMan(
    {.type = EnemyType::TVMAN, .size = {0.8f, 1.9f, 0.8f}}, EnemyRecipe::Figure(TelevisionInASuit), [](EnemyRig& man) {
      const Pose back = Pose().Turn("Chest", {-30, 0, 0}).Turn("Neck", {-15, 0, 0}).Turn("Arm.*", {-40, 0, 40});
      const Pose forward =
          Pose().Shift({0, -0.15f, 0.1f}).Turn("Hips", {25, 0, 0}).Turn("Chest", {40, 0, 0}).Turn("Arm.*", {50, 0, 20});
      man.graph.State("AgentTransition");
      man.voice = "TV";
      // The blow's sphere, 0.7 in radius and centred 0.9 ahead, reaches 1.6, a little more than
      // the 1.4 given to FollowPlayer below.
      man.AddBlow({.name = "Headbutt", .recovery = 0.8f, .dash = 2, .windUp = back, .strike = forward}, {0, 1, 0.9f},
                  0.7f);
      man.FollowPlayer(man.graph.State(EnemyRig::kChase), man.build.speed, 1.4f);
      AddTownLife(man, AgentMode::Attack);
      man.object.Get<EnemyAgentController>()->SetAgentMode(AgentMode::Attack);
    });

}  // namespace
}  // namespace vandrel
