/*
 * Plays the giant dog fight from its gate in the city to a win or a loss. The gate only cautions
 * until the save says that level A was reached; after that, walking in starts a cut-scene that
 * leaves the giant standing. The tests share the walk into the gate, and take the longer stretches
 * of play from the fights helpers. Winning goes in a fixed order, cars, arms, then the dog alone,
 * and each stage needs the one before it.
 */
#include "combat/bosses/boss_dog.h"
#include "combat/boss_hp_manager.h"
#include "combat/bosses/boss_dog_gate.h"
#include "combat/bosses/boss_dog_parts.h"
#include "combat/enemies/enemy_controller.h"
#include "engine/core/enum.h"
#include "engine/core/find.h"
#include "engine/render/camera.h"
#include "framework/ui/ui_animation.h"
#include "framework/ui/ui_manager.h"
#include "packages/graph/behaviour_graph.h"
#include "play/fights.h"
#include "play/play_through.h"
#include "player/vandrel_manager.h"
#include "world/city_timeline_manager.h"
#include "world/thrill_manager.h"
#include "world/zones/switch.h"

namespace vandrel {
namespace {

using namespace fights;
using enum BossDog::ArmSTATE;

bool InCutScene() { return CityTimelineManager::Instance()->IsTimelinePlaying(); }
/// Saves that level A has been reached before, and walks into the arena's south gate.
void EnterTheGate(Driver& game) {
  // Saved before the load, so that the city starts with the gate ready to open the fight.
  game.Do("save ReachedLV_A true");
  game.Do("load \"City Future\"");
  game.Wait(1);
  game.Do("warp 90 0.2 40");
  // The turn comes before the stick, because forward on the stick then leads into the gate.
  game.Do("face BossDogGate");
  game.Do("pad LeftStick 0 1");
  // Gives up after 3 s without saying so; a test that depends on the cut-scene checks for it
  // afterwards.
  game.WaitUntil(InCutScene, 3);
  game.Do("pad LeftStick 0 0");
}

TEST(BossDog, TheGateCautionsBeforeLevelAAndStartsTheFightOnceAfter) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(1);
  EXPECT_FALSE(Find<BossDogGate>()->Dog_Sit->IsActive());
  game.Do("warp 90 0.2 40");
  game.Do("face BossDogGate");
  game.Do("pad LeftStick 0 1");
  // Nothing is saved about level A here, so the same walk brings up the caution and no cut-scene.
  ASSERT_TRUE(game.WaitUntil([] { return UIManager::Instance()->CautionZone_Dog->IsActive(); }, 3));
  game.Do("pad LeftStick 0 0");
  EXPECT_FALSE(InCutScene());
  EXPECT_FALSE(Dog().object.IsActive());
  game.Wait(2.5);
  EXPECT_FALSE(UIManager::Instance()->CautionZone_Dog->IsActive()) << "it goes after 2 s";

  // Loads the city again with level A saved, so nothing of the cautioned visit carries over.
  EnterTheGate(game);
  ASSERT_TRUE(InCutScene());
  EXPECT_EQ(game.State()["cutScene"].Text(), "BossDog");
  EXPECT_EQ(ThrillManager::Instance()->CurrentDisasterLV, DisasterLevel::A);
  EXPECT_FALSE(Find<BossDogGate>()->Dog_Sit->IsActive()) << "the dog has gone to its giant";
  game.Wait(0.5);
  game.Do("key Escape");
  ASSERT_TRUE(game.WaitUntil([] { return !InCutScene(); }, 1));
  game.Wait(0.5);
  EXPECT_TRUE(Dog().object.IsActive()) << "the giant stands there, also when the cut-scene is skipped";
  EXPECT_EQ(game.State()["music"].Text(), "BossDog");
  EXPECT_EQ(game.State()["enemyCount"].Number(), 1);
  // The same approach as before, in the same scene, with 2 s to set off a second cut-scene.
  game.Do("warp 90 0.2 40");
  game.Do("face BossDogGate");
  game.Do("pad LeftStick 0 1");
  game.Wait(2);
  EXPECT_FALSE(InCutScene()) << "once only";
}

TEST(BossDog, BreakingTheCarsClimbingTheArmsAndKickingTheDogWinsTheFight) {
  PlayThrough game({.scene = "Title"});
  EnterTheGate(game);
  game.Wait(0.5);
  game.Do("key Escape");
  ASSERT_TRUE(game.WaitUntil([] { return !InCutScene(); }, 1));
  // The climb and the kicks are under test here, so the giant's blows must not end the run.
  VandrelManager::Instance()->IsNoDamage = true;
  const Ref<EnemyController> boss = Dog().EnemyController();

  // The sheep in its belly knocks it down, and its fists come within reach.
  ASSERT_TRUE(KickTheCarsOff(game)) << game.State().ToJson();
  EXPECT_NEAR(boss->HP, 60, 0.5f) << "each car passes on a fifth of the boss";

  // Each long punch lays a walkway up to the switch on that shoulder.
  ASSERT_TRUE(ClimbBothArms(game)) << game.State().ToJson();
  EXPECT_NEAR(boss->HP, 20, 0.5f);
  // The giant's graph is in Dead while 20 HP are left, so HP alone does not tell that this stage
  // is over. The dog on its own takes the fight on from there.
  EXPECT_EQ(Dog().Graph().CurrentState(), "Dead");
  EXPECT_FALSE(Dog().DogHead->IsActive());
  EXPECT_TRUE(Dog().dogOnly->IsActive());

  // The dog on its own spins, and is kicked until it drops.
  ASSERT_TRUE(KickTheDogDown(game));
  // Time for the fall to play out before the health bar and the dog are expected gone.
  game.Wait(3);
  EXPECT_FALSE(Find<BossHPManager>()->BossHPObject->IsActive());
  EXPECT_FALSE(Dog().dogOnly->IsActive()) << "it falls, and leaves its body";
  EXPECT_TRUE(FindNamed("Dog lying"));
}

TEST(BossDog, APlayerWhoOnlyWalksUpToTheGiantLosesAndRetriesFromTheGate) {
  PlayThrough game({.scene = "Title"});
  EnterTheGate(game);
  game.Wait(0.5);
  game.Do("key Escape");
  ASSERT_TRUE(game.WaitUntil([] { return !InCutScene(); }, 1));
  // It keeps walking back up to the giant's feet, however far it is thrown.
  const auto isDead = [] { return VandrelManager::StateEquals(VSTATE::Dead); };
  ASSERT_TRUE(PlayUntil(game, isDead, 120, [&] {
    // Measured on the ground, without height. Thrown 10 m away, the player steps back until within
    // 6 m, then lets go of the stick and stands for 0.2 s at a time to be hit.
    if (Distance(Flat(VandrelManager::VPosition()), Flat(Dog().object.Position())) > 6) {
      return Step(game, Dog().object.Position(), 0, false);
    }
    game.Do("pad LeftStick 0 0");
    game.Wait(0.2);
  }));
  game.Wait(2);
  game.Do("click Retry");
  // The giant is active in the lost fight, so finding it inactive shows that the scene has been
  // loaded afresh. The gate is asked for first, so Dog() is used only once there is one.
  ASSERT_TRUE(game.WaitUntil([] { return Find<BossDogGate>() && !Dog().object.IsActive(); }, 20));
  game.Wait(1);
  EXPECT_TRUE(Find<BossDogGate>()->Dog_Sit->IsActive()) << "the dog waits at its gate again";
  // Walks in by hand, since EnterTheGate would load the city again and hide what Retry left
  // behind.
  game.Do("warp 90 0.2 40");
  game.Do("face BossDogGate");
  game.Do("pad LeftStick 0 1");
  ASSERT_TRUE(game.WaitUntil(InCutScene, 3));
  EXPECT_EQ(game.State()["cutScene"].Text(), "BossDog");
  game.Do("pad LeftStick 0 0");
  // Escape is not pressed this time; the cut-scene has 15 s to end by itself.
  ASSERT_TRUE(game.WaitUntil([] { return !InCutScene(); }, 15));
  game.Wait(0.5);
  EXPECT_TRUE(Dog().object.IsActive()) << "watched to its end, it leaves the giant as a skip does";
  EXPECT_EQ(game.State()["music"].Text(), "BossDog");
}

}  // namespace
}  // namespace vandrel
