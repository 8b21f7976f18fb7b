// The HUD and the stand-alone pause menu over a few blocks, with no player.

#include "content/art/model.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/pause_menu.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/menu/menu_manager.h"
#include "framework/ui/watcher.h"

namespace vandrel {
namespace {

Mesh Blocks() {
  Model town;
  // A box is given by its centre, so the slab of height 1 at -0.5 has its top at exactly 0, where
  // the buildings stand. The road's top lies at 0.025, just clear of the grass.
  town.Box({0, -0.5f, 0}, {54, 1, 54}, Palette::Grass);
  town.Box({0, 0, 0}, {6, 0.05f, 54}, Palette::Asphalt);
  town.Box({-9, 3, 4}, {6, 6, 6}, Palette::Brick).Repeat(3, Vec3(0, 0, 8));
  town.Box({10, 5, 16}, {7, 10, 7}, Palette::Sand);
  return town.Build();
}

void Stage(Scene& scene) {
  scene.Create("Blocks").Add<MeshRenderer>(std::make_shared<Mesh>(Blocks()));
  scene.Create("Camera", {0, 3, -9}, Euler(8, 0, 0)).Add<Camera>();
  Object& sign = AddWorldCanvas(scene.Create("Signpost"), "Sign", {3, 2, 2}, {3, 1}, Euler(0, 30, 0));
  AddLabel(AddPlate(sign, "Board", Palette::Green).object, "hud.underConstruction", Place::Fill(12),
           {.size = 48, .color = Theme::Light});
}

/// Stands in for whatever reads "Menu" in a real scene.
template <class Manager>
void ToggleOnMenuPress(Scene& scene) {
  const auto toggle = [](bool pressed) {
    // The manager is looked up at the press, so the scene must have one by then. The change back
    // to false, when the press is over, does nothing.
    if (pressed) Manager::Instance()->DoMenu(!Manager::IsOpen());
  };
  scene.Create("Menu Key")
      .Add<Watcher>()
      .Watch([] { return !ModalScreen::TakePresses() && InputUtility::GetButtonDown("Menu"); }, toggle);
}

const SceneRecipe kHud("Test/HUD", [](Scene& scene) {
  Stage(scene);
  // The ground reaches from -27 to 27, so the map shows a border of 3 units of its background
  // colour around it.
  const Hud hud = AddHud(scene, {.mapArea = Rect{Vec2(-30), Vec2(30)}});
  // Nothing in this scene drives the clock and the level badge, so they get fixed values, with the
  // two letters filled to different heights.
  hud.clock.text = "8:00";
  hud.levelFront2.fillAmount = 0.6f;
  hud.levelFront.fillAmount = 0.55f;
  ToggleOnMenuPress<MenuManager>(scene);
});

const SceneRecipe kPause("Test/Pause Menu", [](Scene& scene) {
  Stage(scene);
  AddStandalonePauseMenu(scene, {.achievements = false, .backToCity = true});
  ToggleOnMenuPress<MenuManagerWithoutUIManager>(scene);
});

}  // namespace
}  // namespace vandrel
