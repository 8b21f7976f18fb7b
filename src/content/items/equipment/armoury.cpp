#include "combat/object_has_health_bar.h"
#include "content/items/equipment/item_drops.h"
#include "content/scenes/test/yard.h"
#include "framework/layers.h"

namespace vandrel {
namespace {

constexpr Vec3 kTargetSize{3, 2.6f, 1};

/// A quiet yard with a sturdy block to shoot at, 8 m in front of the player.
const SceneRecipe kArmoury("Test/Armoury", [](Scene& scene) {
  AddYard(scene);
  Object& managers = scene.Create("Managers");
  AddItemDrops(managers);
  Object& target = AddBlock(scene, "Target", {0, 0, 8}, kTargetSize);
  auto& health = target.Add<ObjectHasHealthBar>();
  health.HP = 1e6f;
  health.isInvincible = false;
});

}  // namespace
}  // namespace vandrel
