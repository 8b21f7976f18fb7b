// In the future, the police roster has a second terminal: a plate beside the booth that opens its own panel of the
// same counts. Like the booth, it comes once the city has reached level B.

#include "combat/enemy_editor_manager.h"
#include "content/art/palette.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/sites.h"
#include "content/scenes/city/zones/pressure_plate.h"
#include "content/screens/battle/battle_screens.h"
#include "framework/save/save_key_utility.h"
#include "framework/ui/watcher.h"

namespace vandrel {
namespace {

const CityFeature kRosterPlate("Roster plate", CityStage::Screens, [](Scene& scene, EraType era) {
  if (era != EraType::Future) return;
  AddFutureEnemyEditor(scene);
  Object& holder = scene.Create("Roster Terminal");
  Switch& plate =
      AddPressurePlate(holder, "Roster Plate", Sites::kRosterPlate, SwitchKeyType::Deer, {"MedalSheep", Palette::Navy});
  plate.pressedEvent.Add(plate, [] { EnemyEditorManagerFuture::Instance()->PanelOpen(); });
  Object& base = *plate.object.Parent();
  holder.Add<Watcher>().Watch(SaveKeyUtility::IsReachedLV_B, [&base](bool reached) { base.SetActive(reached); });
});

}  // namespace
}  // namespace vandrel
