#include "combat/object_has_health_bar.h"
#include "content/art/model.h"
#include "content/items/equipment/item_drops.h"
#include "content/scenes/test/yard.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"

namespace vandrel {
namespace {

constexpr Vec3 kTargetSize{3, 2.6f, 1};

/// A round target of painted rings on two wooden legs, facing the player.
std::shared_ptr<Mesh> TargetBoard() {
  return Shared<Mesh>("Test/Target Board", [] {
    using namespace Palette;
    constexpr Vec3 kMiddle{0, kTargetSize.y / 2, 0};
    constexpr Color kRings[] = {White, Red, White, Red, Yellow};
    Model board;
    board.Tube({0.8f, 0, 0.5f}, {0.6f, kMiddle.y, 0.25f}, 0.08f, 0.06f, Brown).Mirror();
    board.Tube({0, 0, 0.9f}, kMiddle + kForward * 0.2f, 0.07f, 0.05f, Brown);
    for (int i = 0; i < std::ssize(kRings); ++i) {
      const float radius = kTargetSize.y / 2 - 0.24f * i;
      board.Tube(kMiddle + kForward * 0.15f, kMiddle + kBack * (0.1f + 0.02f * i), radius, radius, kRings[i], 24);
    }
    return board.Build();
  });
}

/// A quiet yard with a sturdy block to shoot at, 8 m in front of the player.
const SceneRecipe kArmoury("Test/Armoury", [](Scene& scene) {
  AddYard(scene);
  Object& managers = scene.Create("Managers");
  AddItemDrops(managers);
  Object& target = AddBlock(scene, "Target", {0, 0, 8}, kTargetSize);
  MeshRenderer& look = *target.Get<MeshRenderer>();
  look.mesh = TargetBoard();
  look.tint = kWhite;
  auto& health = target.Add<ObjectHasHealthBar>();
  health.HP = 1e6f;
  health.isInvincible = false;
});

}  // namespace
}  // namespace vandrel
