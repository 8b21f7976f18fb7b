#include "combat/effects/effect_components.h"
#include "combat/enemies/states/boss_states.h"
#include "combat/enemies/states/movement_states.h"
#include "content/actors/animals/wild_animals.h"
#include "content/actors/enemies/enemy_rig.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

/// The monkey that comes out when the city goes dark: a boss, four times a man's height.
BipedLook BigSaruLook() {
  BipedLook look = MonkeyLook();
  look.name = "Big Saru";
  look.chest = {0.23f, 0.17f};
  look.arm = 0.065f;
  look.armLength = 0.74f;
  look.skin = Palette::DarkBrown;
  look.head.coat = Palette::DarkBrown;
  look.head.frown = 25;
  return look;
}

constexpr float kScale = 4;

const EnemyRecipe kBigSaru(
    {.type = EnemyType::BigSaru,
     .size = {0.5f * kScale, 1.3f * kScale, 0.5f * kScale},
     .scale = kScale,
     .speed = 5,
     .turnRate = 120,
     .mass = 1200,
     .tumbles = false},
    BigSaruLook, [](EnemyRig& saru) {
      const Pose fistsUp = Pose()
                               .Shift(kDown * 0.05f)
                               .Turn("Chest", {-15, 0, 0})
                               .Turn("Arm.*", {-160, 0, 0})
                               .Turn("Forearm.*", {-30, 0, 0});
      const Pose fistsDown = Pose()
                                 .Shift({0, -0.15f, 0.1f})
                                 .Turn("Chest", {35, 0, 0})
                                 .Turn("Arm.*", {-70, 0, 0})
                                 .Turn("Head", {-20, 0, 0});
      const Pose reach = Pose().Turn("Chest", {0, 40, 0}).Turn("Arm.R", {-80, 0, 60});
      const Pose swipe = Pose().Turn("Chest", {10, -45, 0}).Turn("Arm.R", {-85, 0, -50});
      saru.enemy.isBoss = true;
      saru.voice = "Monkey";
      // It comes on to its own music, shrugging off the first blows, and only fights once it has been hit three
      // times or left alone for a while. In the future it strides straight at the player, over whatever is in the
      // way.
      GraphState& rampage = saru.graph.State("Rampage");
      saru.FollowPlayer(rampage, saru.build.speed, 5);
      auto& stride = rampage.Add<AgentApproachSaru>();
      stride.speed = 3;
      stride.minDistance = 5;
      auto& blows = rampage.Add<AgentGetDamage>();
      blows.enemyController = saru.enemy;
      blows.isBoss = true;
      blows.attackedMoveCount = 3;
      blows.duration = 12;
      blows._AttackedState = blows._NotAttackedState = EnemyRig::kChase;
      // Where its fists come down the ground cracks, and the cracks stay where they are.
      Object& landing = saru.mount.AddChild("Slam point", {0, 0.1f, 3.2f});
      saru.object.Add<AnimationEventEffects>().Effects = {{.Effect = Template::At("Prefabs/Effects/AntlersStuck"),
                                                           .StartPositionRotation = landing,
                                                           .DestroyAfter = 2,
                                                           .UseLocalPosition = false}};
      // Two swipes, then both fists down: always in this turn, so a player who counts knows when to jump clear.
      constexpr float kCloseBy = 4;
      const MoveStates fists = saru.AddBlow({.name = "Slam",
                                             .attack = 0,
                                             .nearest = kInfinity,
                                             .warning = 1.2f,
                                             .recovery = 1.3f,
                                             .windUp = fistsUp,
                                             .strike = fistsDown,
                                             .sound = "Audio/Hits/HeavyImpact",
                                             .cues = {{1.3f, "InstantiateEffect", "0"}}},
                                            Vec3(0, 0.1f, 0.8f) * kScale, 0.7f * kScale);
      const MoveStates paw = saru.AddBlow({.name = "Swipe",
                                           .attack = 1,
                                           .nearest = kInfinity,
                                           .warning = 0.8f,
                                           .recovery = 0.9f,
                                           .windUp = reach,
                                           .strike = swipe},
                                          Vec3(0, 0.6f, 0.7f) * kScale, 0.6f * kScale);
      saru.AddCombo("Combo", {paw, paw, fists}, 0, kCloseBy);
      saru.Hunt(3);

      // It keeps to where it came out: once the player has gone far from there, it walks back and paces about
      // until the player comes near again. The scene that places it names that place, as "Home"'s target, and
      // the round that it paces there.
      constexpr float kLeash = 45, kBackWithin = 35;
      GraphState& home = saru.graph.State("Home");
      auto& yard = home.Add<OutputTargetTransform>();
      auto& back = home.Add<AgentFollow>();
      back.target = yard.output;
      back.speed = saru.build.speed;
      back.stoppingDistance = 1;
      back.arrived = "Wait";
      const auto playerFromYard = [&yard] {
        return yard.target ? Distance(Flat(VandrelManager::VPosition()), Flat(yard.target->Position())) : 0;
      };
      saru.graph.State(EnemyRig::kChase).When([playerFromYard] { return playerFromYard() > kLeash; }, "Home");
      const auto playerBack = [playerFromYard] { return playerFromYard() < kBackWithin; };
      home.When(playerBack, EnemyRig::kChase);
      GraphState& wait = saru.graph.State("Wait");
      wait.When(playerBack, EnemyRig::kChase);
      // Meanwhile it paces the round that the scene gives it.
      auto& pace = wait.Add<AgentPatrol>();
      pace.speed = 2;
      pace.rest = 1.5f;
    });

}  // namespace
}  // namespace vandrel
