/*
 * Tries out the things that the deer can wear: picking up, firing, taking off, saving, dropping
 * from chests and unlocking with keys. Most tests run in a small armoury with one block named
 * "Target", where Take mounts an item through its real pickup and Fire aims and holds the trigger.
 * They then read the target's health, the list from Worn() or the projectile counter, mostly as a
 * difference from an earlier reading. The worn list carries over from one Take to the next, so the
 * order of calls matters. Holding "E" for about a second takes off the item worn last.
 */
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>

#include "combat/damage_manager.h"
#include "combat/item_drop_manager.h"
#include "combat/key_manager.h"
#include "combat/object_has_health_bar.h"
#include "combat/projectiles/projectile_manager.h"
#include "combat/projectiles/sushi_bomb.h"
#include "content/items/equipment/item_models.h"
#include "engine/animation/animator.h"
#include "engine/core/enum.h"
#include "engine/core/find.h"
#include "engine/render/renderer.h"
#include "engine/storage/store.h"
#include "framework/publisher/ads/ad_manager.h"
#include "framework/publisher/ads/game_ad_manager.h"
#include "framework/save/save_key_utility.h"
#include "framework/ui/menu/menu_manager.h"
#include "framework/ui/ui_manager.h"
#include "packages/animal/animal_controller.h"
#include "packages/localization/localization.h"
#include "play/play_through.h"
#include "player/equipment/special_guns.h"
#include "player/equipment/v_equip_changer.h"
#include "player/equipment/v_equip_checker.h"
#include "player/head_controller.h"
#include "player/human/v_human.h"
#include "player/skins/v_mesh.h"
#include "player/v_hitbox.h"
#include "player/v_input_manager.h"
#include "player/vandrel_manager.h"
#include "support/text_fit.h"
#include "world/era_manager.h"

namespace vandrel {
namespace {

using T = VEquipType;

constexpr char kArmoury[] = "Test/Armoury";

VEquipChecker& Holder() { return *VandrelManager::Instance()->VEquipCheckerScript; }
// Returns a copy, so a list that a test has kept does not change when something is mounted or
// dropped later.
std::vector<VEquipType> Worn() { return Holder().CurrentEquipTypes; }
// Needs the target to exist: it is looked up by name and dereferenced at once.
float TargetHP() { return FindNamed("Target")->Get<ObjectHasHealthBar>()->HP; }
Object& Deer() { return VandrelManager::Instance()->HeadControllerScript->object; }

/// Clears away what was dropped, puts the pickup at the deer's feet and presses "Mount".
void Take(PlayThrough& game, VEquipType type) {
  // The changer sits below the pickup's root, so the parent is destroyed to remove the whole
  // pickup. The frame run next lets that take effect before the new one appears, or "E" might
  // mount an old one.
  for (const Ref<VEquipChanger>& loose : FindAll<VEquipChanger>()) loose->object.Parent()->Destroy();
  game.RunFrame();
  const Vec3 at = Flat(Deer().Position()) + Deer().Forward() * 0.3f;
  game.Do(fmt::format("spawn {} {} 0 {}", PickupPath(type), at.x, at.z));
  game.Wait(0.2);
  game.Do("key E");
  game.Wait(0.1);
}

// The release at the end is part of the shot: the rocket pods fire only when the trigger is let
// go.
void Fire(PlayThrough& game, double seconds) {
  game.Do("face Target");
  game.Do("pad RightTrigger 1");
  game.Wait(seconds);
  game.Do("pad RightTrigger 0");
}

/// Every weapon, on its own, hurts the block it is aimed at.
class EveryWeapon : public testing::TestWithParam<VEquipType> {};

TEST_P(EveryWeapon, HurtsWhatItIsAimedAt) {
  PlayThrough game({.scene = kArmoury});
  game.Wait(0.5);
  // The saw has to touch its target.
  if (GetParam() == T::DLC_Chainsaw) game.Do("warp 0 0 6.3");
  Take(game, GetParam());
  ASSERT_EQ(Worn(), std::vector{GetParam()});
  const float before = TargetHP();
  Fire(game, 2.5);
  // Sushi only sticks to what it hits; it takes this key to set it off.
  if (GetParam() == T::DLC_Sushi) game.Do("key Down");
  // Gives slow projectiles time to reach the block after the trigger is released.
  game.Wait(2.5);
  EXPECT_LT(TargetHP(), before);
}

INSTANTIATE_TEST_SUITE_P(Equipment, EveryWeapon,
                         testing::Values(T::DLC_Chainsaw, T::DesertEagle, T::AK47, T::MiniGun, T::Remington, T::Rpg,
                                         T::RocketPods, T::Grenade, T::RabbitGun, T::SubMachineGun, T::Revolver, T::P01,
                                         T::GLA01, T::GAT01, T::SG01, T::FT01, T::DMR01, T::SMG02, T::LMG01, T::EG01,
                                         T::DLC_KoalaBeam, T::DLC_KoalaBeam_Holo, T::DLC_GoldenGun, T::DLC_GatlingGun,
                                         T::DLC_Sushi, T::Fish),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST(Equipment, OneShotgunShotIsSixBullets) {
  PlayThrough game({.scene = kArmoury});
  game.Wait(0.5);
  Take(game, T::SG01);
  // The counter is a running total, so shots are counted as a difference.
  const int before = ProjectileManager::projectileCounter();
  Fire(game, 0.3);
  EXPECT_EQ(ProjectileManager::projectileCounter() - before, 6);
}

TEST(Equipment, ThePodsMarkWhatTheyLockOnToAndFireOnRelease) {
  PlayThrough game({.scene = kArmoury});
  game.Wait(0.5);
  Take(game, T::RocketPods);
  const float before = TargetHP();
  game.Do("face Target");
  game.Do("pad RightTrigger 1");
  game.Wait(0.5);
  // The same mark objects are looked at before and after the release, as they are switched off
  // rather than replaced.
  const Refs<Object> marks = UIManager::Instance()->MissileTargetParent->Children();
  EXPECT_EQ(std::ranges::count_if(marks, [](const Ref<Object>& mark) { return mark->ActiveSelf(); }), 1);
  game.Do("pad RightTrigger 0");
  game.Wait(0.2);
  EXPECT_TRUE(std::ranges::none_of(marks, [](const Ref<Object>& mark) { return mark->ActiveSelf(); }));
  game.Wait(2);
  EXPECT_LT(TargetHP(), before);
}

TEST(Equipment, SushiRidesOnWhatItHitAndGoesOffOldestFirst) {
  PlayThrough game({.scene = kArmoury});
  game.Wait(0.5);
  Take(game, T::DLC_Sushi);
  Fire(game, 1.3);
  game.Wait(1.5);
  // A reference to the live list, so the sizes read further down reflect the bombs that have gone
  // off since.
  const auto& bombs = Holder().VEquipments.at(T::DLC_Sushi).Equipment->object.Get<VEquip_Sushi>()->SushiBombsList;
  ASSERT_EQ(bombs.size(), 3u);
  // Kept apart from the list, because setting off the first bomb removes its entry and moves the
  // next one to the front.
  const Ref<SushiBomb> oldest = bombs.front(), next = bombs[1];
  ASSERT_TRUE(oldest->target);
  EXPECT_EQ(oldest->target->Parent()->Name(), "Target");

  Object& target = *FindNamed("Target");
  const Vec3 offset = oldest->object.Position() - target.Position();
  target.SetPosition(target.Position() + Vec3(4, 0, 0));
  game.Wait(0.1);
  // The target has jumped four metres; a bomb that rides on it keeps its distance to it, while one
  // left behind would be four metres out.
  EXPECT_LT(Distance(oldest->object.Position() - target.Position(), offset), 0.01f);

  game.Do("key Down");
  game.Wait(0.1);
  EXPECT_EQ(bombs.size(), 2u);
  EXPECT_EQ(bombs.front(), next);
  EXPECT_FALSE(FindNamed("Sushi Position") && bombs.empty());
}

TEST(Equipment, TheChainsawChopsWhileHeldAndSettlesWhenLetGo) {
  PlayThrough game({.scene = kArmoury});
  game.Wait(0.5);
  game.Do("warp 0 0 6.3");
  Take(game, T::DLC_Chainsaw);
  Object& saw = Holder().VEquipments.at(T::DLC_Chainsaw).Equipment->object;
  const Object& blade = *saw.FindChild("Blade");
  // The angle between the saw's local rotation and no rotation at all, so 0 is its resting pose.
  const auto swung = [&] { return Angle(saw.LocalRotation(), Quat{}); };
  EXPECT_LT(swung(), 1);

  const float before = TargetHP();
  game.Do("pad RightTrigger 1");
  float widest = 0, lowest = blade.Position().y;
  // Twelve looks, 0.05 seconds apart, catch the extremes of a swing that goes out and back; a
  // single look could fall on the moment it passes its rest.
  for (int i = 0; i < 12; ++i) {
    game.Wait(0.05);
    widest = std::max(widest, swung());
    lowest = std::min(lowest, blade.Position().y);
  }
  EXPECT_GT(widest, 25);
  EXPECT_LT(lowest, saw.Position().y - 0.2f) << "the blade dips in front of the deer";
  EXPECT_LT(TargetHP(), before);

  game.Do("pad RightTrigger 0");
  game.Wait(1);
  EXPECT_LT(swung(), 1);
}

TEST(Equipment, WearablesChangeSpeedHeightAndMusic) {
  PlayThrough game({.scene = kArmoury});
  game.Wait(0.5);
  AnimalController& legs = *VandrelManager::Instance()->HeadControllerScript->animal;
  const float pace = legs.runAnimationMultiplier;
  Take(game, T::Boots);
  EXPECT_FLOAT_EQ(legs.runAnimationMultiplier, 2 * pace);

  // Measures the rise above the ground while Space is held for 90 frames, then waits for the deer
  // to land. Without that wait the next measurement would take its ground level in mid-air.
  const auto highestJump = [&] {
    const float ground = Deer().Position().y;
    float highest = ground;
    game.Do("key Space down");
    for (int frame = 0; frame < 90; ++frame) {
      game.RunFrame();
      highest = Max(highest, Deer().Position().y);
    }
    game.Do("key Space up");
    game.Wait(0.5);
    EXPECT_TRUE(game.WaitUntil([&] { return legs.IsGrounded(); }, 10));
    game.Wait(0.5);
    return highest - ground;
  };
  const float plain = highestJump();
  Take(game, T::LA);
  const float withJets = highestJump();
  EXPECT_GT(withJets, 2 * plain);
  // Takes the jets off again, so that the next jump shows the flight unit alone. The boots stay on
  // throughout and affect the plain jump just as much.
  game.Do("key E down");
  game.Wait(1.1);
  game.Do("key E up");
  Take(game, T::FlightUnit);
  EXPECT_GT(highestJump(), 1.5f * plain);

  Take(game, T::Juke);
  ASSERT_EQ(Worn().back(), T::Juke) << EnumName(VandrelManager::CurrentSTATEValue());
  EXPECT_EQ(game.State()["music"].Text(), "Jukebox");
}

TEST(Equipment, TheJumpJetsFlingTheHumanFormHighAndGiveItsOwnJumpBack) {
  PlayThrough game({.scene = kArmoury});
  game.Wait(0.5);
  // The human form lasts only while Left Shift is held, so the key stays down from before the jump
  // until after the landing.
  const auto humanJump = [&] {
    game.Do("key \"Left Shift\" down");
    game.Wait(0.8);
    const Object& body = VandrelManager::Instance()->VHumanScript->object;
    const float ground = body.Position().y;
    float highest = ground;
    game.Do("key Space");
    // Long enough for the jump with jets, which rises some 40 metres, to come down again.
    for (int frame = 0; frame < 60 * 10; ++frame) {
      game.RunFrame();
      highest = Max(highest, body.Position().y);
    }
    EXPECT_NEAR(body.Position().y, ground, 0.05f) << "landed";
    game.Do("key \"Left Shift\" up");
    game.Wait(1);
    return highest - ground;
  };
  const float plain = humanJump();
  EXPECT_NEAR(plain, 1.25f, 0.1f);
  Take(game, T::LA);
  ASSERT_EQ(Worn(), std::vector{T::LA});
  // A take-off at 40 m/s in place of 7.
  EXPECT_NEAR(humanJump(), plain * (40 / 7.f) * (40 / 7.f), 1);
  game.Do("key E down");
  game.Wait(1.1);
  game.Do("key E up");
  ASSERT_TRUE(Worn().empty());
  EXPECT_NEAR(humanJump(), plain, 0.05f);
}

TEST(Equipment, ThePowerItemsMakeEveryBlowKillAndTheDeerUnhurtable) {
  PlayThrough game({.scene = kArmoury});
  game.Wait(0.5);
  Collider& deer = *VandrelManager::Instance()->VHitboxScript->object.Get<Collider>();
  const EnemyAttack bite{.Damage = 10};
  Take(game, T::NoDamage);
  // The call returns whether the blow hurt. It must be false with the item on and true for the
  // same blow once the item is off.
  EXPECT_FALSE(DamageManager::DamageFromEnemy(deer, bite, kZero));
  game.Do("key E down");
  game.Wait(1.1);
  game.Do("key E up");
  EXPECT_TRUE(DamageManager::DamageFromEnemy(deer, bite, kZero));

  Take(game, T::MaxPower);
  Take(game, T::DesertEagle);
  Fire(game, 0.3);
  game.Wait(0.5);
  // A killed target may already be gone, so its existence is tested first; TargetHP() would
  // otherwise dereference nothing.
  EXPECT_FALSE(FindNamed("Target") && TargetHP() > 0);
}

TEST(Equipment, HoldingMountTakesTheLastItemOffAndDropsItsPickup) {
  PlayThrough game({.scene = kArmoury});
  game.Wait(0.5);
  for (VEquipType type : {T::AK47, T::Boots, T::AK47, T::DesertEagle}) Take(game, type);
  // The rifle is mounted twice yet worn once: the second mounting moves it behind the boots, so it
  // is no longer the first.
  EXPECT_EQ(Worn(), (std::vector{T::Boots, T::AK47, T::DesertEagle}));
  game.Do("key E down");
  game.Wait(1.05);
  EXPECT_EQ(Worn(), (std::vector{T::Boots, T::AK47}));
  // The key is still held from before. One more second takes off a second item, so holding on
  // strips one item per second, last first.
  game.Wait(1);
  game.Do("key E up");
  EXPECT_EQ(Worn(), std::vector{T::Boots});
  // Mounting uses a pickup up and taking off drops one, so only the two items just taken off lie
  // about.
  EXPECT_EQ(FindAll<VEquipChanger>().size(), 2u);
}

TEST(Equipment, AGunTakenOffWhileFiringDoesNotFireByItselfWhenWornAgain) {
  PlayThrough game({.scene = kArmoury});
  game.Wait(0.5);
  Take(game, T::AK47);
  game.Do("face Target");
  // Pulled before the rifle comes off and held until it is worn again, so the gun misses the
  // release in between.
  game.Do("pad RightTrigger 1");
  game.Do("key E down");
  game.Wait(1.1);
  game.Do("key E up");
  ASSERT_TRUE(Worn().empty());
  // The rifle dropped at the deer's feet is still within reach, so a short press mounts it again.
  game.Do("key E");
  game.Wait(0.2);
  ASSERT_EQ(Worn(), std::vector{T::AK47});
  game.Do("pad RightTrigger 0");
  game.Wait(0.1);
  // Counted only after the release has had time to arrive, so a shot fired with the trigger still
  // down is not held against the gun.
  const int shots = ProjectileManager::projectileCounter();
  game.Wait(1);
  EXPECT_EQ(ProjectileManager::projectileCounter(), shots);
}

TEST(Equipment, OnlyAWornGunTakesThePlaceOfTheDeersOwnAttack) {
  PlayThrough game({.scene = kArmoury});
  game.Wait(0.5);
  Animator& deer = *VandrelManager::Instance()->Animator_Normal;
  const auto item = [](VEquipType type) -> const VEquipment& { return *Holder().VEquipments.at(type).Equipment; };
  // The boots stay on in the second round, where the rifle joins them: both are in use, but only
  // the rifle silences the kick.
  for (const VEquipType type : {T::Boots, T::AK47}) {
    Take(game, type);
    game.Do("pad RightTrigger 1");
    game.Wait(0.1);
    EXPECT_TRUE(item(T::Boots).IsUsing && item(type).IsUsing) << EnumName(type);
    EXPECT_EQ(deer.GetBool("IsAttacking"), type == T::Boots) << "the deer kicks unless a gun is worn";
    game.Do("pad RightTrigger 0");
    game.Wait(0.1);
    EXPECT_FALSE(item(T::Boots).IsUsing || item(type).IsUsing);
  }
}

TEST(Equipment, AGunTakesTheAntlersOffEveryFormUntilItIsTakenOff) {
  PlayThrough game({.scene = kArmoury});
  game.Wait(0.5);
  const VMesh& meshes = *VandrelManager::Instance()->VMeshScript;
  // The two forms have separate bodies with antlers of their own, so hiding one pair does nothing
  // for the other.
  const auto antlers = [&](const Ref<Renderer>& body) { return body->object.FindChild("Antlers")->Get<Renderer>(); };
  const auto shown = [&] {
    const Ref<Renderer> body = VandrelManager::StateEquals(VSTATE::Human) ? meshes.HumanSMR : meshes.NormalSMR;
    return antlers(body)->IsActiveAndEnabled();
  };
  ASSERT_TRUE(shown());
  Take(game, T::AK47);
  game.Wait(0.1);
  EXPECT_FALSE(shown()) << "with a gun on the head";
  // The gun stays on while the deer stands up and drops down again, so both forms are checked with
  // it.
  for (const bool upright : {true, false}) {
    SCOPED_TRACE(upright ? "upright" : "on all fours");
    game.Do(fmt::format("key \"Left Shift\" {}", upright ? "down" : "up"));
    ASSERT_TRUE(game.WaitUntil([&] { return VandrelManager::StateEquals(VSTATE::Human) == upright; }, 0.5));
    game.Wait(0.1);
    EXPECT_FALSE(shown()) << "with a gun on the head";
  }
  game.Do("key \"Left Shift\" down");
  ASSERT_TRUE(game.WaitUntil([] { return VandrelManager::StateEquals(VSTATE::Human); }, 0.5));
  // Taken off while upright, when the other form's body is not the one shown. That form must have
  // its antlers back too after the change below.
  game.Do("key E down");
  game.Wait(1.1);
  game.Do("key E up");
  ASSERT_TRUE(Worn().empty());
  game.Wait(0.1);
  EXPECT_TRUE(shown()) << "upright, once the gun is off";
  game.Do("key \"Left Shift\" up");
  ASSERT_TRUE(game.WaitUntil([] { return VandrelManager::StateEquals(VSTATE::Normal); }, 0.5));
  game.Wait(0.1);
  EXPECT_TRUE(shown());
}

TEST(Equipment, WornItemsOutlastAQuitAndAnAdPaidRetryButNotAPlainOne) {
  PlayThrough game({.scene = kArmoury});
  game.Wait(0.5);
  Take(game, T::AK47);
  Take(game, T::Boots);
  const std::vector worn{T::AK47, T::Boots};

  game.Restart();
  game.Do(std::string("load ") + kArmoury);
  game.Wait(1);
  EXPECT_EQ(Worn(), worn);

  AdManager::Instance()->ShowReward(RewardType::Equip);
  game.Wait(3);
  // The retry sets up the scene again, and Worn() needs the new manager, so the test stops here if
  // there is none.
  ASSERT_TRUE(VandrelManager::Instance());
  EXPECT_EQ(Worn(), worn);

  VInputManager::Instance()->PressedRetryButton();
  game.Wait(3);
  ASSERT_TRUE(VandrelManager::Instance());
  EXPECT_TRUE(Worn().empty());
}

TEST(Equipment, ASavedListSkipsNumbersThatNameNoItem) {
  PlayThrough game({.scene = kArmoury});
  game.Do("save EquipedItemIndex [3, 99, 32, 7]");
  game.Do(std::string("load ") + kArmoury);
  game.Wait(1);
  // Two of the four numbers name an item and are worn in the order of the list; the others are
  // left out and noted in the log.
  EXPECT_EQ(Worn(), (std::vector{T::AK47, T::RocketPods}));
  EXPECT_GT(game.Count("Skipped the saved equipment number"), 0);
}

TEST(Equipment, ChestsGiveOrdinaryWeaponsAndAfterTheAdEachPremiumOneOnce) {
  PlayThrough game({.scene = kArmoury});
  game.Wait(0.5);
  ItemDropManager& drops = *ItemDropManager::Instance();
  // Lists the pickups lying about and destroys them as it goes, so that the next call, a frame
  // later, sees only what was dropped since.
  const auto dropped = [] {
    std::vector<VEquipType> types;
    for (const Ref<VEquipChanger>& pickup : FindAll<VEquipChanger>()) {
      types.push_back(pickup->EquipType);
      pickup->object.Parent()->Destroy();
    }
    return types;
  };
  // An ordinary chest holds a key one time in five, else a katana one time in six, else one of these.
  const std::set<VEquipType> ordinary{
      T::AK47,      T::SubMachineGun, T::Revolver, T::RabbitGun, T::Grenade,   T::SG01,     T::P01,        T::GLA01,
      T::Remington, T::Rpg,           T::MiniGun,  T::DMR01,     T::SMG02,     T::LMG01,    T::GAT01,      T::FT01,
      T::EG01,      T::RocketPods,    T::Juke,     T::NoDamage,  T::ChinaHead, T::ChinaHip, T::DesertEagle};
  const auto katanas = [] { return static_cast<int>(FindAllNamed("Katana").size()); };
  const int katanasBefore = katanas();
  constexpr int kChests = 300;
  for (int chest = 0; chest < kChests; ++chest) drops.DropNewWeapon({0, 0, 20});
  game.RunFrame();
  std::map<VEquipType, int> given;
  for (VEquipType type : dropped()) ++given[type];
  // Indexing adds a zero entry if no key fell, and the entry is erased either way, because a key
  // is not among the ordinary weapons checked below.
  const int keys = given[T::Key];
  given.erase(T::Key);
  const int swords = katanas() - katanasBefore;
  int weapons = 0;
  for (const auto& [type, count] : given) {
    EXPECT_TRUE(ordinary.contains(type)) << EnumName(type);
    weapons += count;
  }
  EXPECT_EQ(keys + swords + weapons, kChests) << "one thing from each chest";
  // A fifth of 300 chests is 60 keys. Of the other 240 a sixth, 40, are katanas. The margins of 20
  // and 16 allow for chance.
  EXPECT_NEAR(keys, kChests / 5, 20);
  EXPECT_NEAR(swords, kChests * 4 / 5 / 6, 16);
  // About 200 weapons are left for 23 types, nearly nine apiece, which makes a missing type very
  // unlikely by chance.
  EXPECT_EQ(given.size(), ordinary.size()) << "every ordinary weapon comes up";

  std::vector<VEquipType> premium;
  // Runs once more than the list is long: after each premium item has come up once, the extra
  // chest must give a key.
  for (size_t chest = 0; chest <= drops.DropEquipProList.size(); ++chest) {
    drops.isEquipPro = true;
    drops.DropNewWeapon({0, 0, 20});
    game.RunFrame();
    for (VEquipType type : dropped()) premium.push_back(type);
  }
  EXPECT_EQ(premium.back(), T::Key);
  premium.pop_back();
  std::ranges::sort(premium);
  std::vector<VEquipType> expected = drops.DropEquipProList;
  std::ranges::sort(expected);
  EXPECT_EQ(premium, expected);
  // The extra chest that gave the key is counted as well, hence one more than there are premium
  // items.
  EXPECT_EQ(SaveFile().Load(SaveKeyUtility::TreasureProCount, 0), static_cast<int>(expected.size()) + 1);
}

/// Resident memory, in megabytes.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  statm >> pages >> resident;
  // The second field of statm is the resident size in pages: 25600 pages of 4096 bytes make 100
  // megabytes.
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

TEST(Equipment, AMinuteOfFiringEveryGunLeavesNothingBehind) {
  PlayThrough game({.scene = kArmoury, .fps = 30});
  game.Wait(0.5);
  // Neither the ad box nor the power item's blows may end the test early.
  GameAdManager::Instance()->canShowInst = false;
  FindNamed("Target")->Get<ObjectHasHealthBar>()->isInvincible = true;
  for (VEquipType type : WearableTypes()) Take(game, type);
  const auto fireAndSettle = [&](double seconds) {
    Fire(game, seconds);
    // Sets off sushi bombs still stuck to the target, one per press, since they would otherwise
    // remain and be counted as leftovers.
    for (int bomb = 0; bomb < 12; ++bomb) game.Do("key Down");
    // Effects last ten seconds.
    game.Wait(12);
    return std::pair{game.State()["objects"].Int(), ResidentMegabytes()};
  };
  // What is made once, on the first shots, is there before the count.
  const auto [objects, memory] = fireAndSettle(2);
  const auto [afterOne, memoryAfterOne] = fireAndSettle(60);
  const auto [afterTwo, memoryAfterTwo] = fireAndSettle(60);
  std::cout << fmt::format("objects {} {} {}, memory {:.1f} {:.1f} {:.1f} MB\n", objects, afterOne, afterTwo, memory,
                           memoryAfterOne, memoryAfterTwo);
  // Exact equality: one object left behind anywhere in a minute of firing fails the test.
  EXPECT_EQ(afterOne, objects);
  EXPECT_EQ(afterTwo, objects);
  // The first minute fills the pools and the allocator; a second one must not grow them further.
  EXPECT_LT(memoryAfterTwo, memoryAfterOne + 2);
}

TEST(Equipment, TheFirstPistolOfARunInTheFuturePlaysItsCutSceneOnce) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(0.5);
  EraManager::Instance()->_CurrentEra = EraType::Future;
  Take(game, T::DesertEagle);
  EXPECT_EQ(game.State()["cutScene"].Text(), "Gun");
  game.Wait(12);
  EXPECT_TRUE(game.State()["cutScene"].IsNull());
  game.Do("key E down");
  game.Wait(1.1);
  game.Do("key E up");
  // Mounted afresh after being taken off, so the scene would start again if it depended on the
  // mounting alone.
  Take(game, T::DesertEagle);
  EXPECT_TRUE(game.State()["cutScene"].IsNull());
}

TEST(Equipment, AKeyIsCountedAndNeverWorn) {
  PlayThrough game({.scene = kArmoury});
  game.Wait(0.5);
  Take(game, T::Key);
  Take(game, T::Key);
  EXPECT_TRUE(Worn().empty());
  EXPECT_EQ(KeyManager::KeyCount(), 2);
}

TEST(Equipment, ThreeKeysOpenAShowcaseForGood) {
  PlayThrough game({.scene = "City Future"});
  game.Do("save KeyCount 5");
  game.Wait(0.5);
  KeyManager& keys = *KeyManager::Instance();
  // Points into the running manager's dictionary and is valid only until the restart below, after
  // which the entry is looked up again.
  const auto& boots = keys.ShowingDictionary.at(ZoneType::ShowingBoots);
  EXPECT_TRUE(boots.LockedObject->ActiveSelf());
  EXPECT_FALSE(boots.UnlockedObject->ActiveSelf());

  // The panel opens as a player opens it: standing in the showcase's zone and pressing "Mount".
  game.Do("warp 58 0.3 -170");
  game.Wait(0.5);
  game.Do("key E");
  game.Wait(0.2);
  // An open panel stops the game's time; the waits of the test go on regardless, and closing sets
  // the scale back to 1.
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(keys.More3->ActiveSelf());
  game.Wait(0.2);
  game.Do("click \"Unlock Showcase\"");
  EXPECT_EQ(Time::Scale(), 1);
  // Five keys less the three that a showcase costs.
  EXPECT_EQ(KeyManager::KeyCount(), 2);
  EXPECT_FALSE(boots.LockedObject->ActiveSelf());
  EXPECT_TRUE(boots.UnlockedObject->ActiveSelf());

  game.Restart();
  game.Do("load \"City Future\"");
  game.Wait(1);
  const auto& again = KeyManager::Instance()->ShowingDictionary.at(ZoneType::ShowingBoots);
  EXPECT_TRUE(again.UnlockedObject->ActiveSelf());
  EXPECT_TRUE(KeyManager::Instance()->ShowingDictionary.at(ZoneType::ShowingFish).LockedObject->ActiveSelf());
  KeyManager::Instance()->PanelOpen(ZoneType::ShowingFish);
  // Two keys are left, fewer than the three needed, so the panel opens with its other face.
  EXPECT_TRUE(KeyManager::Instance()->Less3->ActiveSelf());
  // The menu key answers the panel as its close button does; no menu opens under it.
  game.Wait(1.5);
  game.Do("key Escape");
  game.Wait(0.3);
  EXPECT_FALSE(MenuManager::IsOpen());
  EXPECT_FALSE(KeyManager::Instance()->ShowingCheckPanel->IsActive());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(Equipment, TheKeyPanelFitsInEveryLanguage) {
  PlayThrough game({.scene = "City Future", .size = {1024, 768}});
  game.Wait(0.5);
  KeyManager& keys = *KeyManager::Instance();
  // None and three keys bring up the panel's two faces, for too few keys and for enough, so the
  // texts of both are measured.
  for (const int count : {0, 3}) {
    game.Do(fmt::format("save KeyCount {}", count));
    keys.PanelOpen(ZoneType::ShowingLA);
    for (const LanguageInfo& language : Localization::Source().Languages()) {
      Localization::SetCurrentLanguage(language.name);
      // Lets the open panel take on the new language before its texts are measured.
      game.RunFrame();
      ExpectTextsFit();
    }
    keys.PanelClose();
  }
}

}  // namespace
}  // namespace vandrel
