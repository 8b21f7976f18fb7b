/*
 * Dresses a chest in a random pair of meshes as it starts, then sets it down on the ground.
 */
#include "combat/treasure_chest.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace vandrel {
namespace {

constexpr float kGroundAbove = 10;
constexpr float kGroundBelow = 1;

}  // namespace

void TreasureChest::OnStart() {
  // One index serves both lists, so `TopList` must be at least as long as `ButtomList` or `at` can
  // throw.
  const int index = Random().Int(0, static_cast<int>(ButtomList.size()));
  chestButtom->mesh = ButtomList.at(index);
  chestTop->mesh = TopList.at(index);

  // Finds ground up to 10 above the chest or 1 below; a miss leaves it in place.
  const Vec3 above = object.Position() + kUp * kGroundAbove;
  if (const auto ground = Physics::Raycast(above, kDown, kGroundAbove + kGroundBelow, layerMask, Triggers::Ignore)) {
    object.SetPosition({above.x, ground->point.y, above.z});
  }
}

}  // namespace vandrel
