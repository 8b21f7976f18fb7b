/*
 * Registers the treasure chest's template, with a bottom and a lid mesh for each look in the
 * table. The looks fill two lists in step, so one index picks a matching pair, and the chest is
 * first shown with the first look. The lid is a child of its own, hinged at the back edge, so that
 * it can turn apart from the box.
 */
#include "combat/treasure_chest.h"
#include "content/art/model.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"

namespace vandrel {
namespace {

struct ChestLook {
  const char* name;
  Color boards;
  Color bands;
  Color gem;
  /// Two make a gabled lid, three a chamfered one, more a barrel.
  int lidFacets;
};

constexpr ChestLook kLooks[] = {
    {"Oak", Palette::Brown, Palette::Gold, Palette::Red, 6},
    {"Royal", Palette::Red, Palette::Yellow, Palette::Cyan, 5},
    {"Sunken", Palette::Teal, Palette::Cream, Palette::Coral, 3},
    {"Jewel", Palette::Purple, Palette::Silver, Palette::Lime, 2},
};

constexpr Vec3 kBox{1.3f, 0.6f, 0.85f};
constexpr float kLidHeight = 0.38f;
constexpr float kBandOffset = 0.4f;
constexpr float kBandWidth = 0.13f;
/// How far bands stand out from the boards.
constexpr float kProud = 0.025f;
constexpr float kAjarDegrees = 11;
constexpr float kReach = 2.2f;

Mesh BottomMesh(const ChestLook& look) {
  constexpr int kPlanks = 3;
  const float plank = kBox.y / kPlanks;
  const float front = kBox.z / 2;
  Model box;
  // Three planks of 0.2 each, centred at 0.1, 0.3 and 0.5, fill the height of 0.6.
  box.Box({0, plank / 2, 0}, {kBox.x, plank, kBox.z}, look.boards, 0.02f).Repeat(kPlanks, kUp * plank).Mottle(0.08f);
  box.Box({0, 0.04f, 0}, {kBox.x + 0.08f, 0.08f, kBox.z + 0.08f}, look.bands, 0.015f).Repeat(2, kUp * (kBox.y - 0.08f));
  box.Box({kBandOffset, kBox.y / 2, 0}, {kBandWidth, kBox.y - 0.02f, kBox.z + 2 * kProud}, look.bands).Mirror();
  box.Ring({kBox.x / 2 + 0.03f, 0.3f, 0}, 0.11f, 0.022f, look.bands, 8).Turn(Vec3{0, 0, 90}).Mirror();
  box.Box({0, 0.42f, front + 0.03f}, {0.26f, 0.28f, 0.08f}, look.bands, 0.03f);
  box.Ball({0, 0.42f, front + 0.07f}, {0.075f, 0.09f, 0.05f}, Glow(look.gem), 4);
  // The hoard, shining out from under the lid.
  box.Ball({0, kBox.y, 0.04f}, {0.58f, 0.11f, 0.36f}, Glow(Palette::Yellow)).Mottle(0.12f);
  return box.Build();
}

/// With its hinge at the origin.
Mesh TopMesh(const ChestLook& look) {
  // Half an ellipse in `lidFacets` straight pieces, hence one point more than facets. Two facets
  // give (0.425, 0), (0, 0.38) and (-0.425, 0), a gable. `grow` widens the outline for the bands.
  const auto arch = [&](float grow) {
    std::vector<Vec2> outline;
    for (int i = 0; i <= look.lidFacets; ++i) {
      // `kPi * i` comes first to keep this in floating point; `i / look.lidFacets` would be a
      // whole-number division.
      const float angle = kPi * i / look.lidFacets;
      outline.emplace_back(std::cos(angle) * (kBox.z / 2 + grow), std::sin(angle) * (kLidHeight + grow));
    }
    return outline;
  };
  // Half the depth in front of the hinge, so the lid spans 0 to 0.85 along z.
  const float middle = kBox.z / 2;
  Model lid;
  lid.Profile({0, 0.04f, middle}, arch(0), kBox.x, look.boards).Mottle(0.08f);
  lid.Profile({kBandOffset, 0.04f, middle}, arch(kProud), kBandWidth, look.bands).Mirror();
  lid.Box({0, 0.035f, middle}, {kBox.x + 0.08f, 0.07f, kBox.z + 0.08f}, look.bands, 0.015f);
  lid.Box({0, 0.03f, kBox.z + 0.04f}, {0.14f, 0.16f, 0.05f}, look.bands, 0.015f);
  return lid.Build();
}

void Chest(Object& root) {
  auto& chest = root.Add<TreasureChest>();
  for (const ChestLook& look : kLooks) {
    chest.ButtomList.push_back(
        Shared<Mesh>(fmt::format("Chest/{}/Bottom", look.name), [&] { return BottomMesh(look); }));
    chest.TopList.push_back(Shared<Mesh>(fmt::format("Chest/{}/Top", look.name), [&] { return TopMesh(look); }));
  }
  // The lists must be filled by now, since both renderers start with element 0.
  chest.chestButtom = root.AddChild("Bottom").Add<MeshRenderer>(chest.ButtomList[0]);
  chest.chestTop =
      root.AddChild("Lid", {0, kBox.y, -kBox.z / 2}, Euler(-kAjarDegrees, 0, 0)).Add<MeshRenderer>(chest.TopList[0]);
  chest.layerMask = LayerMask::Of(Layer::Ground);

  // It has no solid collider, since the ad box drops one just where the player stands.
  Object& trigger = root.AddChild("Trigger", kUp * kBox.y);
  trigger.SetTag(TreasureChest::kTriggerTag);
  trigger.SetLayer(Layer::Volume);
  // The sphere is centred at the rim, 0.6 up, so it reaches about 2.1 sideways at ground level.
  trigger.Add<SphereCollider>(kReach).SetTrigger(true);
}

const TemplateRecipe kChest(TreasureChest::kTemplatePath, Chest);

}  // namespace
}  // namespace vandrel
