#include "combat/item_drop_manager.h"
#include "combat/treasure_chest.h"
#include "content/items/equipment/item_drops.h"
#include "content/scenes/test/yard.h"

namespace vandrel {
namespace {

/// A quiet yard with a chest in front of the player.
const SceneRecipe kTreasure("Test/Treasure", [](Scene& scene) {
  AddYard(scene);
  Object& managers = scene.Create("Managers");
  AddItemDrops(managers);
  Template::At(TreasureChest::kTemplatePath).Instantiate({.position = Vec3{0, 0.8f, 8}, .rotation = Euler(0, 180, 0)});
});

}  // namespace
}  // namespace vandrel
