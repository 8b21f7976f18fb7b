#include "content/scenes/test/yard.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh.h"

namespace vandrel {
namespace {

/// A yard that enemies can walk, with one wall to go around.
const SceneRecipe kBattlefield("Test/Battlefield", [](Scene& scene) {
  AddYard(scene);
  AddBlock(scene, "Wall", {0, 0, -10}, {14, 8, 2});
  scene.Create("Navigation").Add<NavMesh>().area = {{-60, -2, -60}, {60, 12, 60}};
});

}  // namespace
}  // namespace vandrel
