// The fight with the two deer of the future, in the arena of the future city at dusk.

#include "combat/bosses/boss_deer.h"
#include "combat/bosses/boss_deer_manager.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/item_drop_manager.h"
#include "content/actors/bosses/boss_deer_actor.h"
#include "content/actors/player/player.h"
#include "content/cut_scenes/cut_scene.h"
#include "content/scenes/battle_managers.h"
#include "content/scenes/boss_deer/boss_deer_arena.h"
#include "content/scenes/boss_deer/boss_deer_cut_scenes.h"
#include "content/scenes/city/city_feature.h"
#include "content/screens/kit/bars.h"
#include "framework/scene_name.h"
#include "packages/bars/value_bar.h"
#include "player/v_status.h"
#include "world/era_manager.h"
#include "world/time_manager.h"

namespace vandrel {
namespace {

/// Three hearts, until losses give more.
constexpr int kHearts = 3;
/// Each heart takes about four shots or two blows.
constexpr float kPlayerDurability = 1.5f;

// `across` is the offset from the top centre. The two bars are 250 wide with offsets of -135 and
// 135, so they stand side by side with a gap of 20.
ValueBar& AddDeerBar(const Hud& hud, std::string name, Color color, float across) {
  return AddBar(hud.screen, std::move(name), color, Place::At(Anchor::Top, {across, -100}, {250, 22}));
}

void BossDeerScene(Scene& scene) {
  using namespace BossDeerArena;
  // The future city's streets, under its own era.
  BuildCity(scene, EraType::Future, CityStage::Managers, CityStage::Scenery);
  // The manager is used without a check, so this must come after the city is built. The city is
  // built as Future, and only then does the current era become the fight's own.
  Find<EraManager>()->_CurrentEra = EraType::BossDeer;
  const Hud hud = AddHud(scene, {.showLevel = false, .showClock = false, .showTutorial = false});
  // A time manager may be missing, and then the HUD's clock is simply left unconnected.
  if (const auto clock = Find<TimeManager>()) clock->timeDisplay = hud.clock;
  VandrelManager& player = AddPlayer(scene, kPlayerStart);
  VStatus& status = *player.object.Get<VStatus>();
  status.Durability = kPlayerDurability;
  status.ChangeHeartSize(kHearts);
  // Nothing here raises the level: the deer are the only fight.
  AddBattleManagers(scene, hud, {.maxLevel = DisasterLevel::E});
  scene.Create("ItemDropManager").Add<ItemDropManager>();

  Object& enemies = scene.Create("Deer");
  Object& first = Template::At(kBossDeerPath).Instantiate({kDeer1, AngleAxis(180, kUp), enemies});
  first.SetName("Deer 1");
  Object& second = Template::At(kBossDeer2Path).Instantiate({kDeer2, AngleAxis(200, kUp), enemies});
  second.SetName("Deer 2");
  // The second deer exists from the start, so that the manager and the cut-scene below can hold
  // it, but it stays inactive until it joins the fight.
  second.SetActive(false);

  auto& fight = scene.Create("BossDeerManager").Add<BossDeerManager>();
  fight.deer1 = first.Get<EnemyController>();
  fight.deer2 = second.Get<EnemyController>();
  fight.bossDeer1 = first.Get<BossDeer>();
  fight.deer1HP = AddDeerBar(hud, "Deer 1 HP", Palette::Cyan, -135);
  fight.deer2HP = AddDeerBar(hud, "Deer 2 HP", Palette::Magenta, 135);
  // The bar's object is kept as well as the bar, and starts hidden like the deer that it belongs
  // to.
  fight.deer2HPObject = fight.deer2HP->object;
  fight.deer2HPObject->SetActive(false);
  fight.repeated = hud.manager.HPBar->object.Get<IconRow>();

  AddCutScene(DisasterLevel::E, BossDeerOpening);
  // This cut-scene needs a third argument, so a lambda carries it. It holds its own Ref, and so
  // does not lean on this function's locals later.
  AddCutScene(PlayableType::BossDeerStand,
              [second = Ref(second)](Object& stage, Storyboard& board) { BossDeerStand(stage, board, second); });
  AddCutScene(PlayableType::BossDeerEnd, BossDeerEnd);
}

const SceneRecipe kBossDeer(SceneName::CityFutureBossDeer, BossDeerScene);

}  // namespace
}  // namespace vandrel
