#pragma once

#include "combat/bosses/boss_dog.h"
#include "combat/bosses/boss_dog_parts.h"
#include "combat/command_battle/big_boss_fighter.h"
#include "combat/command_battle/big_boss_fighter_manager.h"
#include "combat/enemies/enemy_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/enum.h"
#include "engine/core/find.h"
#include "engine/render/camera.h"
#include "packages/graph/behaviour_graph.h"
#include "play/play_through.h"
#include "player/vandrel_manager.h"
#include "world/zones/switch.h"

namespace vandrel::fights {

/// Steers the player, with the gamepad, toward `target`; kicks when it is within `reach`, and gets up when down.
inline void Step(Driver& game, Vec3 target, float reach, bool kick = true) {
  const Vec3 way = Flat(target - VandrelManager::VPosition());
  const Vec3 stick = AngleAxis(-Yaw(Camera::Main()->object.Forward()), kUp) * Normalized(way);
  const bool near = Length(way) < reach;
  game.Do(fmt::format("pad LeftStick {} {}", near ? stick.x * 0.2f : stick.x, near ? stick.z * 0.2f : stick.z));
  const char* button = VandrelManager::StateEquals(VSTATE::Ragdoll) ? "Action1" : "RightTrigger";
  game.Do(fmt::format("pad {} {}", button, (near && kick) || button[0] == 'A' ? 1 : 0));
  game.Wait(0.1);
  game.Do(fmt::format("pad {} 0", button));
  game.Wait(0.1);
}

/// Takes `turn` until `done`, for at most that much real time, and lets go of the stick.
inline bool PlayUntil(Driver& game, const std::function<bool()>& done, double seconds,
                      const std::function<void()>& turn) {
  for (const double end = Time::Real() + seconds; Time::Real() < end && !done();) turn();
  game.Do("pad LeftStick 0 0");
  return done();
}

inline BossDog& Dog() { return *Find<BossDog>(Inactive::Include); }

inline Ref<BossDogHitBox> DogPart(BossDogHitType type) {
  for (const Ref<BossDogHitBox>& part : FindAll<BossDogHitBox>(Inactive::Include)) {
    if (part->hitType == type) return part;
  }
  return nullptr;
}

/// The first stage of the dog fight: kicks the sheep in its belly until its fists come low, and the police cars off
/// them.
inline testing::AssertionResult KickTheCarsOff(Driver& game) {
  using enum BossDog::ArmSTATE;
  const auto kickTheCars = [&] {
    const Ref<BossDogHitBox> sheep = DogPart(BossDogHitType::Sheep);
    Ref<BossDogHitBox> car;
    for (const BossDogHitType type : {BossDogHitType::PoliceCarR, BossDogHitType::PoliceCarL}) {
      const Ref<BossDogHitBox> part = DogPart(type);
      if (part->canDestroy && part->object.Position().y < 2.5f) car = part;
    }
    if (car && Dog().Graph().CurrentState() != "Idle Far") return Step(game, car->object.Position(), 2.2f);
    Step(game, sheep->object.Position(), 2.6f);
  };
  if (!PlayUntil(
          game, [] { return Dog().ArmSTATE_R == CarBroken && Dog().ArmSTATE_L == CarBroken; }, 240, kickTheCars)) {
    return testing::AssertionFailure() << "the cars stay on its fists: " << EnumName(Dog().ArmSTATE_R) << " "
                                       << EnumName(Dog().ArmSTATE_L);
  }
  return testing::AssertionSuccess();
}

/// The second: climbs each long punch's walkway to the switch on that shoulder. The walkway lies from the shoulder
/// down past the fist, which lands where the player stood: so it backs off, then runs up.
inline testing::AssertionResult ClimbBothArms(Driver& game) {
  using enum BossDog::ArmSTATE;
  bool atTheFoot = false;
  double footSince = 0, closerSince = 0;
  float closest = kInfinity;
  const auto climb = [&] {
    const bool right = Dog().ArmSTATE_R == CarBroken && Dog().Graph().CurrentState() != "Punch L Long";
    const Switch& plate = right ? *Dog().switch_R : *Dog().switch_L;
    const Object& fist = right ? *Dog().BearSpine_R : *Dog().BearSpine_L;
    if (!Dog().wayCube->IsActive()) {
      atTheFoot = false;
      closest = kInfinity;
      return Step(game, Dog().object.Position() + Dog().object.Forward() * 14, 1, false);
    }
    const Vec3 foot = fist.Position() + Normalized(Flat(fist.Position() - plate.object.Position())) * 7;
    if (!atTheFoot && Distance(Flat(foot), Flat(VandrelManager::VPosition())) < 1.5f) atTheFoot = true;
    // Caught under the fist it would run at, it goes round to the walkway's foot.
    const float toTheFoot = Distance(Flat(foot), Flat(VandrelManager::VPosition()));
    if (atTheFoot || toTheFoot < closest - 0.5f) closest = toTheFoot, closerSince = Time::Now();
    if (!atTheFoot && Time::Now() - closerSince > 2) {
      game.Do(fmt::format("warp {} {} {}", foot.x, foot.y + 0.3f, foot.z));
      closest = kInfinity;
    }
    if (!atTheFoot) footSince = Time::Now();
    // Knocked off the walkway on the way up, it goes back onto it, most of the way up.
    if (atTheFoot && Time::Now() - footSince > 2.5) {
      const Vec3 onTheWay = Lerp(foot, plate.object.Position(), 0.8f) + kUp * 0.5f;
      game.Do(fmt::format("warp {} {} {}", onTheWay.x, onTheWay.y, onTheWay.z));
      footSince = Time::Now();
    }
    Step(game, atTheFoot ? plate.object.Position() : foot, 0.3f, false);
  };
  if (!PlayUntil(
          game, [] { return Dog().BothArmBroken(); }, 300, climb)) {
    return testing::AssertionFailure() << "its arms stay whole: " << EnumName(Dog().ArmSTATE_R) << " "
                                       << EnumName(Dog().ArmSTATE_L);
  }
  return testing::AssertionSuccess();
}

/// The last: kicks the dog that is left on its own until it drops.
inline testing::AssertionResult KickTheDogDown(Driver& game) {
  const Ref<EnemyController> boss = Dog().EnemyController();
  const Ref<BossDogHitBox> dog = DogPart(BossDogHitType::Dog);
  if (!PlayUntil(
          game, [&] { return boss->HP <= 0; }, 120, [&] { Step(game, dog->object.Position(), 2.4f); })) {
    return testing::AssertionFailure() << "the dog stands with " << boss->HP;
  }
  return testing::AssertionSuccess();
}

/// Beats the giant dog as a player does, stage by stage.
inline testing::AssertionResult BeatTheDog(Driver& game) {
  for (const auto stage : {KickTheCarsOff, ClimbBothArms, KickTheDogDown}) {
    if (const testing::AssertionResult done = stage(game); !done) return done;
  }
  return testing::AssertionSuccess();
}

/// Runs at the nearest deer that still stands and kicks it, with the gamepad, until `done`.
inline bool KickDeerUntil(Driver& game, const std::function<bool()>& done, double seconds) {
  const auto kickTheNearest = [&] {
    Ref<EnemyController> nearest;
    for (const Ref<EnemyController>& deer : FindAll<EnemyController>()) {
      const float distance = Distance(deer->object.Position(), VandrelManager::VPosition());
      if (deer->HP > 0 && (!nearest || distance < Distance(nearest->object.Position(), VandrelManager::VPosition())))
        nearest = deer;
    }
    // Its body may keep the deer a little further off than its kick reaches at the closest.
    if (nearest)
      Step(game, nearest->object.Position(), 2.8f);
    else
      game.Wait(0.1);
  };
  return PlayUntil(game, done, seconds, kickTheNearest);
}

/// Answers each of the rival's moves in the command battle with the one that beats it, and strikes while it cannot
/// answer, with the arrow keys, until one of the two is down.
inline bool WinTheCommandBattle(Driver& game, double seconds) {
  BigBossFighterManager& battle = *BigBossFighterManager::Instance();
  BigBossFighter& deer = *battle.Bosses[0];
  BigBossFighter& rival = *battle.Bosses[1];
  const auto answer = [&] {
    if (deer.coolTimeLeft > 0) return;
    const AnimatorStateInfo state = rival.animator->CurrentState(0);
    const std::string_view move = state.name;
    const float at = state.normalizedTime * state.length;
    const char* key = nullptr;
    if (move == "AttackWeek" && at < 0.4f) key = "Up";
    if (move == "AttackStrong" && at < 0.45f) key = "Left";
    if (move == "Defend" && at < 0.5f) key = "Right";
    if (!key && move == "Guard" && (rival.coolTimeLeft > 1 || !battle.isPlayerAttacked)) key = "Left";
    if (key) game.Do(fmt::format("key {}", key));
  };
  game.WaitUntil(
      [&] {
        answer();
        return rival.HP <= 0 || deer.HP <= 0;
      },
      seconds);
  return rival.HP <= 0 && deer.HP > 0;
}

}  // namespace vandrel::fights
