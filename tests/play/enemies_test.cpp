/*
 * Sets enemies and civilians loose on a test battlefield or in the city and checks how they
 * attack, fall, die, flee and follow. The tests put them there with Spawn or take those the city
 * has, then wait on the state names of their behaviour graphs, since the moment at which an enemy
 * strikes is not fixed. PlayerHP() gives the live player's health, which tests read to detect hits
 * and overwrite to keep the player standing. Both helpers need a running PlayThrough with its
 * scene loaded.
 */
#include "combat/civilians/v_civil_checker.h"
#include "combat/enemies/enemy_agent_controller.h"
#include "combat/enemies/enemy_hit_box.h"
#include "combat/enemies/remains.h"
#include "engine/animation/animator.h"
#include "engine/core/enum.h"
#include "engine/core/find.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "framework/data/data_asset_manager.h"
#include "packages/graph/behaviour_graph.h"
#include "packages/puppet/puppet.h"
#include "play/play_through.h"
#include "player/v_status.h"
#include "player/vandrel_manager.h"
#include "world/enemy_manager.h"

namespace vandrel {
namespace {

// Hands back a plain reference; callers keep it in a Ref, which turns false once the object is
// destroyed and so can be tested after a death.
EnemyController& Spawn(EnemyType type, Vec3 position) {
  return *EnemyManager::EnemyPrefabFromType(type).Instantiate({position}).Get<EnemyController>();
}

// Returned by reference so that a test can refill the player's health as well as read it.
float& PlayerHP() { return VandrelManager::Instance()->VStatusScript->DeerHP; }

class EachEnemy : public testing::TestWithParam<EnemyType> {
 protected:
  // The fixture is built anew for each parameter, so each enemy type gets a freshly loaded
  // battlefield and a player who has not been hit.
  PlayThrough game{{.scene = "Test/Battlefield"}};
};

TEST_P(EachEnemy, LandsEachOfItsAttacksOnAStandingPlayerAndCanBeKilled) {
  // Each attack gets a damage of its own, by which its hits are told apart.
  auto& attacks = DataAssetManager::Instance()->enemyData.EnemyList[GetParam()].EnemyAttackList;
  ASSERT_FALSE(attacks.empty());
  std::map<int, std::string> missing;
  for (int i = 0; i < std::ssize(attacks); ++i) {
    // The space battle's crowd and beam, and the tornado's gust, borrow these rows; the enemies themselves never use
    // them.
    const bool borrowed =
        attacks[i].AttackName == "Laser" || attacks[i].AttackName == "Beam" || attacks[i].AttackName == "Tornado";
    // Powers of two stay distinct even when summed: damages 1 and 4 landing between two looks make
    // 5, which is no attack's number and cannot pass for a third one.
    attacks[i].Damage = 1 << i;
    if (!borrowed) missing[attacks[i].Damage] = attacks[i].AttackName;
  }

  game.Wait(1);
  const Ref<EnemyController> enemy = Spawn(GetParam(), {8, 0, 30});
  // The result is not checked here: whatever is still in the map after a minute is reported by
  // name below, and the test goes on to the kill.
  game.WaitUntil(
      [&] {
        // Reads the health and refills it to 100 in one step, so the loss belongs to this look
        // alone. A hit by the third attack leaves 96, and 100 - 96 = 4 removes key 4. No hit gives
        // 0, which is not a key.
        missing.erase(RoundToInt(100 - std::exchange(PlayerHP(), 100)));
        return missing.empty();
      },
      60);
  for (const auto& [damage, name] : missing) ADD_FAILURE() << name << " never landed";

  const Ref<EnemyHitBox> hitBox = enemy->object.GetInChildren<EnemyHitBox>();
  const float durability = enemy->Durability;
  // Blows are scaled by Durability so that the same numbers suit tough and weak enemies: 99 parts
  // must leave it alive, and 2 more, 101 together, must kill it.
  hitBox->GetDamage(99 * durability, false);
  EXPECT_GT(enemy->HP, 0);
  hitBox->GetDamage(2 * durability, false);
  game.Wait(3);
  // Refilled after the enemy has fallen, so that any loss in the next six seconds could only come
  // from after its death.
  PlayerHP() = 100;
  const Ref<Puppet> body = Find<RagdollDestroyer>()->object.GetInChildren<Puppet>();
  EXPECT_TRUE(body->IsLimp());
  EXPECT_NEAR(body->Pelvis().Position().y, 1, 1.5f) << "it lies on the ground";
  game.Wait(6);
  EXPECT_EQ(PlayerHP(), 100);
  EXPECT_FALSE(enemy || body);
}

// The muscle sheep is not here: the sheep it summons outlive it. combat/bosses_test.cpp has it.
INSTANTIATE_TEST_SUITE_P(Enemies, EachEnemy,
                         testing::Values(EnemyType::Sheep, EnemyType::Car_Panda, EnemyType::Rabbit, EnemyType::TVMAN,
                                         EnemyType::Cow_Big, EnemyType::Elephant, EnemyType::Eel, EnemyType::Horse_Big,
                                         EnemyType::Car_Panda_2, EnemyType::Rabbit_2, EnemyType::Cow_Big_Future,
                                         EnemyType::Koala_Big, EnemyType::Koala_Big_Future,
                                         EnemyType::Koala_Big_Future_Mini, EnemyType::BigSaru, EnemyType::You_Sheep,
                                         EnemyType::You_Sheep_Muscle, EnemyType::You_Bear, EnemyType::You_Walker,
                                         EnemyType::You_Koala, EnemyType::You_Saru, EnemyType::You_Deer_Future,
                                         EnemyType::You_Dog, EnemyType::DLC_Shark, EnemyType::DLC_Dolphin),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST(Enemies, ASheepComesRoundAWallIsKickedOverGetsUpAndDiesAtTheThirdKick) {
  PlayThrough game({.scene = "Test/Battlefield"});
  const Ref<EnemyController> sheep = Spawn(EnemyType::Sheep, {0, 0, -16});
  const Ref<Object> shut = sheep->object.FindDescendant("Eyes shut");
  ASSERT_TRUE(shut);
  const SkinnedMeshRenderer& skin = *sheep->object.GetInChildren<SkinnedMeshRenderer>();
  for (int kick = 1; kick <= 3; ++kick) {
    // The sheep must reach this state before each kick, which for the second and third proves that
    // it got up and came back.
    ASSERT_TRUE(game.WaitUntil([&] { return sheep->graph->CurrentState() == "Baton"; }, 15)) << kick;
    game.Do("face Sheep");
    game.Do("pad RightTrigger 1");
    ASSERT_TRUE(game.WaitUntil([&] { return sheep->puppet->IsLimp(); }, 1)) << kick;
    // Let go again, so that the next round's pull counts as a new press.
    game.Do("pad RightTrigger 0");
    // Each kick squeezes its eyes shut and makes it blush, or startles it out of that.
    const bool wincing = kick % 2 == 1;
    EXPECT_EQ(shut->IsActive(), wincing) << kick;
    // A shared material is set only while it blushes; null means that the sheep shows its own
    // colours.
    EXPECT_EQ(skin.SharedMaterial() != nullptr, wincing) << "a blush, or its own colours: " << kick;
    game.Wait(1.5);
    EXPECT_GT(Distance(sheep->puppet->Pelvis().Position(), VandrelManager::VPosition()), 3) << "thrown";
    EXPECT_EQ(sheep->HP > 0, kick < 3);
  }
  game.Wait(2);
  // After the first two kicks it was up and fighting again; 3.5 seconds after the third it must
  // still lie limp.
  EXPECT_TRUE(sheep->puppet->IsLimp());
}

TEST(Enemies, ALungeCarriesTheBodyOnBehindItsBlow) {
  // Metres that each covers in its strike: its speed times the strike's length.
  const struct {
    EnemyType type;
    const char* strike;
    float reach;
  } kLunges[] = {{EnemyType::TVMAN, "Headbutt strike", 0.5f}, {EnemyType::You_Saru, "Pounce strike", 3.2f}};
  for (const auto& [type, strike, reach] : kLunges) {
    SCOPED_TRACE(EnumName(type));
    PlayThrough game({.scene = "Test/Battlefield"});
    game.Wait(1);
    const Ref<EnemyController> enemy = Spawn(type, {0, 0, 8});
    const auto striking = [&] { return enemy->graph->CurrentState() == strike; };
    ASSERT_TRUE(game.WaitUntil(striking, 20));
    const Vec3 start = enemy->object.Position(), forward = enemy->object.Forward();
    ASSERT_TRUE(game.WaitUntil([&] { return !striking(); }, 2));
    // Measures only the part of the movement along the direction faced when the strike began. The
    // tolerance is a quarter of the reach, so the pounce of 3.2 may cover 2.4 to 4 metres.
    EXPECT_NEAR(Dot(enemy->object.Position() - start, forward), reach, reach * 0.25f);
  }
}

TEST(Enemies, ABearsRamBendsOnlyALittleSoAStepAsideLetsItPassAndThenItTurnsFreelyAgain) {
  PlayThrough game({.scene = "Test/Battlefield"});
  game.Wait(1);
  const Ref<EnemyController> bear = Spawn(EnemyType::Car_Panda, VandrelManager::VPosition() + Vec3(0, 0, 12));
  const NavAgent& agent = *bear->object.Get<NavAgent>();
  // Kept from before the ram to be compared at the end: the ram turns more slowly, and the chase
  // that follows must have the old rate back.
  const float turnRate = agent.turnRate;
  const auto ramming = [&] { return bear->graph->CurrentState() == "Ram strike"; };
  ASSERT_TRUE(game.WaitUntil(ramming, 10));
  // Up crossed with the heading gives the bear's right: heading (0, 0, 1) gives (1, 0, 0).
  const Vec3 heading = Flat(bear->object.Forward()), side = Cross(kUp, heading);
  // Four metres aside, toward its right, as it sets off.
  const Vec3 aside = VandrelManager::VPosition() + side * 4;
  game.Do(fmt::format("warp {} {} {}", aside.x, aside.y, aside.z));
  const float hp = PlayerHP();
  ASSERT_TRUE(game.WaitUntil([&] { return !ramming(); }, 3));
  const Vec3 after = Flat(bear->object.Forward());
  const float bent = Angle(heading, after);
  EXPECT_GT(Dot(after, side), 0) << "it bends toward the player";
  EXPECT_GT(bent, 3);
  EXPECT_LT(bent, 30) << "but only a little";
  EXPECT_EQ(PlayerHP(), hp) << "it thunders past";
  ASSERT_TRUE(game.WaitUntil([&] { return bear->graph->CurrentState() == "Chase"; }, 3));
  EXPECT_EQ(agent.turnRate, turnRate);
}

TEST(Civilians, OneIsGreetedDancedWithBefriendedAndSentAway) {
  PlayThrough game({.scene = "Test/Battlefield"});
  const Ref<EnemyController> woman = Spawn(EnemyType::CivilFemale, {0, 0, 3});
  const auto isPlaying = [&](std::string_view state) { return woman->animator->CurrentState().name == state; };
  const auto distance = [&] { return Distance(woman->object.Position(), VandrelManager::VPosition()); };
  // Turns to her before each key, since she may have moved, and leaves time for the turn and for
  // her answer.
  const auto press = [&](const char* key) {
    game.Do("face CivilFemale");
    game.Wait(0.3);
    game.Do(fmt::format("key {}", key));
    game.Wait(0.3);
  };
  game.Wait(1);

  press("Left");
  EXPECT_TRUE(isPlaying("Greet"));
  press("Right");
  EXPECT_TRUE(isPlaying("Dance"));
  EXPECT_FALSE(woman->EnemyAgentController()->IsFriend());

  press("Up");
  EXPECT_TRUE(woman->EnemyAgentController()->IsFriend());
  EXPECT_FALSE(woman->object.GetInChildren<EnemyHitBox>()) << "a friend cannot be hit";
  game.Do("warp 25 0 0");
  // Pressed without facing her and from 25 metres away, where only a friend responds.
  game.Do("key Right");
  EXPECT_TRUE(isPlaying("Dance")) << "friends join in from afar";
  game.Wait(12);
  EXPECT_LT(distance(), 4) << "and go on following afterwards";

  press("Up");
  EXPECT_FALSE(woman->EnemyAgentController()->IsFriend());
  EXPECT_TRUE(Find<VCivilChecker>()->Friends.empty());
  game.Wait(3);
  // She was within 4 metres when sent off, so she must have walked away and not merely stopped
  // following.
  EXPECT_GT(distance(), 12);
}

TEST(Civilians, ThirtyWalkTheCityAndOneThatIsKnockedOverGetsUpFleesAndStrollsOn) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(1);
  std::vector<std::pair<Ref<EnemyController>, Vec3>> starts;
  for (const auto& zone : FindAll<EnemyCivil>())
    starts.emplace_back(zone->EnemyControllerScript(), zone->object.Position());
  ASSERT_GE(starts.size(), 30);

  const Ref<EnemyController> victim = starts[0].first;
  victim->GetDamage(10, 0, true);
  // Each wait begins where the last one ended, so the states have to come in this order, each
  // within eight seconds of the one before.
  for (const char* state : {"", "Flee", "Stroll"}) {
    EXPECT_TRUE(game.WaitUntil([&] { return victim->graph->CurrentState() == state; }, 8)) << state;
  }
  // Long enough for everybody to come to a corner.
  game.Wait(30);
  // Replaces the starting points by where people are now. Somebody who is gone keeps the old point
  // and is counted as not moved below.
  for (auto& [person, start] : starts) start = person ? person->object.Position() : start;
  game.Wait(6);
  const auto moved = [](const auto& each) {
    return each.first && Distance(each.first->object.Position(), each.second) > 3;
  };
  // Of thirty people, three may be standing still or gone during these six seconds.
  EXPECT_GE(std::ranges::count_if(starts, moved), 27);
}

}  // namespace
}  // namespace vandrel
