/*
 * Plays scripted scenes through a `PlayThrough` and checks how vehicles, mounts, traffic and the
 * racing kit behave. A test loads a scene, sends text commands such as key presses and stick
 * positions, lets simulated time pass with `Wait` or `WaitUntil`, and then reads the live objects.
 * The riding tests share one route: warp beside the thing, press the mount key, and follow what is
 * ridden. For vehicles that is usually a second object, `newObj`, which stands in for the parked
 * one until the rider leaves. Held keys and stick positions last until a later command changes
 * them, so the order of commands matters throughout.
 */
#include "combat/enemies/enemy_controller.h"
#include "combat/object_has_health_bar.h"
#include "content/scenes/city/layout.h"
#include "content/scenes/city/sites.h"
#include "content/vehicles/vehicle_design.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum.h"
#include "engine/core/find.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "framework/publisher/ads/game_ad_manager.h"
#include "framework/scene_changer.h"
#include "packages/animal/animal_controller.h"
#include "packages/puppet/puppet.h"
#include "play/play_through.h"
#include "player/equipment/booster.h"
#include "player/equipment/v_equip_checker.h"
#include "player/head_controller.h"
#include "player/riding/vehicle_tire.h"
#include "player/vandrel_manager.h"
#include "vehicles/car_audio.h"
#include "vehicles/car_path.h"
#include "vehicles/dashel/race/race_manager.h"
#include "vehicles/deformation/mesh_deformer.h"
#include "vehicles/vehicle_changer.h"
#include "world/city_timeline_manager.h"
#include "world/era_manager.h"
#include "world/followers.h"
#include "world/gimmicks/cow_fly.h"

namespace vandrel {

namespace {

constexpr char kCarPark[] = "Test/Car Park";

// The player's state, not to be confused with the member `game.State()`, which gives named values
// such as `thrill`.
VSTATE State() { return VandrelManager::CurrentSTATEValue(); }
Vec3 DeerPosition() { return VandrelManager::Instance()->HeadControllerScript->object.Position(); }

void Warp(Driver& game, Vec3 place) { game.Do(fmt::format("warp {} {} {}", place.x, place.y, place.z)); }

/// Walks up to the side of something and presses the mount key.
void GetOn(Driver& game, const Object& thing, float halfWidth) {
  // Stands one metre clear of the side: a half width of 0.3 puts the player 1.3 m from the middle.
  // The height comes from the fixed 0.2, not from the thing, so this suits things that stand near
  // ground level.
  Warp(game, Flat(thing.Position() + thing.Right() * (halfWidth + 1)) + kUp * 0.2f);
  game.Wait(0.3);
  game.Do("key E");
  // Callers check the riding state as soon as this returns, so the time boarding takes has to pass
  // here.
  game.Wait(0.6);
}

// Returns the parked vehicle's changer, not the thing being ridden; that is its `newObj`, which
// may still be unset if a cut scene comes first. The scene must hold an object named exactly like
// the enum value, since the lookup is dereferenced unchecked.
VehicleChanger& Board(Driver& game, CityVehicleType type) {
  VehicleChanger& vehicle = *FindNamed(EnumName(type))->Get<VehicleChanger>();
  GetOn(game, vehicle.object, DesignOf(type).size.x / 2);
  return vehicle;
}

// The stick stays where it is put, so a test has to send 0, 0 to let go.
void Stick(Driver& game, float x, float y) { game.Do(fmt::format("pad LeftStick {} {}", x, y)); }

/// How far the furthest vertex is from where it was.
float DeepestDent(const Mesh& mesh, const std::vector<Vec3>& before) {
  // Vertices are paired by index, so both sets must come from the same mesh layout. `before` sets
  // the length: a mesh with fewer vertices throws from `at`, and an empty `before` gives 0.
  float deepest = 0;
  for (size_t i = 0; i < before.size(); ++i) deepest = Max(deepest, Distance(mesh.positions.at(i), before[i]));
  return deepest;
}

class EveryVehicle : public testing::TestWithParam<CityVehicleType> {};

// Takes one vehicle through the whole ride: board, drive, turn, reverse, jump, land and leave. The
// distances and times are loose bounds that every type in the suite has to meet.
TEST_P(EveryVehicle, IsBoardedDrivenAndLeft) {
  PlayThrough game({.scene = kCarPark});
  VehicleChanger& vehicle = Board(game, GetParam());
  ASSERT_EQ(State(), VSTATE::Ride);
  ASSERT_TRUE(vehicle.newObj);
  EXPECT_FALSE(vehicle.object.IsActive());
  // Held as a `Ref` because the ridden object goes away on leaving, and the test checks that this
  // then reads as empty. `body` below points into the same object, so it must not be used after
  // the second mount key.
  const Ref<Object> copy = vehicle.newObj;
  const RigidBody& body = *copy->Get<RigidBody>();
  float leastUpright = 1;
  const auto until = [&](const std::function<bool()>& goal, double seconds) {
    // The comma expression notes the worst tilt each time the goal is tested, then returns the
    // goal's own answer. A goal that is always false therefore makes a plain wait during which the
    // tilt is still watched.
    return game.WaitUntil([&] { return leastUpright = Min(leastUpright, copy->Up().y), goal(); }, seconds);
  };

  const Vec3 start = copy->Position();
  Stick(game, 0, 1);
  EXPECT_TRUE(until([&] { return copy->Position().z > start.z + 50; }, 6)) << "drives 50 m";
  EXPECT_NEAR(copy->Position().x, start.x, 2);
  EXPECT_LT(Distance(VandrelManager::VPosition(), copy->TransformPoint(DesignOf(GetParam()).seat)), 1);
  // The side to turn to depends on where the vehicle started: from x = -10 the stick goes to 0.8,
  // from x = 10 to -0.8.
  Stick(game, start.x < 0 ? 0.8f : -0.8f, 0.6f);
  // A forward z below -0.95 means the nose is within about 18 degrees of straight back along the
  // way it came.
  EXPECT_TRUE(until([&] { return copy->Forward().z < -0.95f; }, 7)) << "turns round";
  Stick(game, 0, -1);
  // Speed is measured along the vehicle's own nose, so the check holds whatever heading the turn
  // ended on.
  EXPECT_TRUE(until([&] { return Dot(body.Velocity(), copy->Forward()) < -3; }, 5)) << "reverses";
  Stick(game, 0, 0);
  until([] { return false; }, 2);
  game.Do("key Space");
  EXPECT_TRUE(until([&] { return copy->Position().y > start.y + 1; }, 1)) << "jumps";
  until([] { return false; }, 2.5);
  // 0.8 allows a lean of about 37 degrees at the worst moment of the drive, the turn, the
  // reversing, the jump and the landing.
  EXPECT_GT(leastUpright, 0.8f);

  game.Do("key E");
  game.Wait(2);
  EXPECT_EQ(State(), VSTATE::Normal);
  EXPECT_FALSE(copy);
  // The parked object is hidden during the ride and has to come back in its place, with a body of
  // its own, upright and close to the player.
  ASSERT_TRUE(vehicle.object.IsActive());
  ASSERT_TRUE(vehicle.object.Get<RigidBody>());
  EXPECT_EQ(vehicle.object.Get<RigidBody>()->Mass(), 1000);
  EXPECT_GT(vehicle.object.Up().y, 0.95f);
  EXPECT_LT(Length(Flat(DeerPosition() - vehicle.object.Position())), 5);
  // A ship and wings are there to be stood on.
  if (DesignOf(GetParam()).wings.IsEmpty()) {
    EXPECT_LT(DeerPosition().y, 0.3f) << "stands beside it";
  }
}

TEST(Riding, WornItemsHideWhileRidingAndComeBackOnTheDeer) {
  PlayThrough game({.scene = kCarPark});
  // The equipment goes into the save before the scene is loaded again, so that the load picks it
  // up. The holder is looked up after that, and the assertion on its types confirms that index 3
  // came out as the AK47.
  game.Do("save EquipedItemIndex [3]");
  game.Do(fmt::format("load \"{}\"", kCarPark));
  game.Wait(1);
  const VEquipChecker& holder = *VandrelManager::Instance()->VEquipCheckerScript;
  ASSERT_EQ(holder.CurrentEquipTypes, std::vector{VEquipType::AK47});
  Board(game, CityVehicleType::Car_Small);
  ASSERT_EQ(State(), VSTATE::Ride);
  EXPECT_FALSE(holder.EquipParent->ActiveSelf());
  game.Do("key E");
  game.Wait(1);
  ASSERT_EQ(State(), VSTATE::Normal);
  EXPECT_TRUE(holder.EquipParent->ActiveSelf());
  EXPECT_EQ(holder.EquipParent->Parent(), holder.EquipTransform_Head_Normal.at(SkinType::Deer));
}

// `Other` stays out of the general suite; the Segway test boards it by that value in the city
// scene instead.
std::vector<CityVehicleType> RealTypes() {
  std::vector<CityVehicleType> types = EnumValues<CityVehicleType>();
  std::erase(types, CityVehicleType::Other);
  return types;
}

// GoogleTest wants unique test names made of letters, digits and underscores, which enum names
// satisfy.
INSTANTIATE_TEST_SUITE_P(Riding, EveryVehicle, testing::ValuesIn(RealTypes()),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

// Restarting makes the scene read the changed save. Look objects up after this call, not before
// it, as the mount tests do.
void WakeDragon(Driver& game) {
  game.Do("save ReachedSpace true");
  game.Restart();
}

class EveryMount : public testing::TestWithParam<std::string> {};

// A mount is ridden as itself, with no second object, so the same reference serves before, during
// and after the ride.
TEST_P(EveryMount, IsMountedRiddenAndLeft) {
  PlayThrough game({.scene = kCarPark});
  WakeDragon(game);
  Object& animal = *FindNamed(GetParam());
  GetOn(game, animal, 0.3f);
  ASSERT_EQ(State(), VSTATE::Ride);

  const Vec3 start = animal.Position();
  Stick(game, 0, 1);
  EXPECT_TRUE(game.WaitUntil([&] { return animal.Position().z > start.z + 50; }, 6));
  EXPECT_LT(Length(Flat(VandrelManager::VPosition() - animal.Position())), 1);
  Stick(game, 0, -1);
  EXPECT_TRUE(game.WaitUntil([&] { return animal.Forward().z < -0.95f; }, 3));
  Stick(game, 0, 0);
  game.Wait(1);
  game.Do("key Space");
  EXPECT_TRUE(game.WaitUntil([&] { return animal.Position().y > 1.5f; }, 1));
  game.Wait(2);
  EXPECT_GT(animal.Up().y, 0.95f);

  game.Do("key E");
  game.Wait(1);
  EXPECT_EQ(State(), VSTATE::Normal);
  // With the rider off, the stick has to move the deer and not the animal: the animal must stay
  // within 1 m of this spot while the deer gets more than 6 m from it.
  const Vec3 left = animal.Position();
  Stick(game, 1, 0);
  game.Wait(1.5);
  EXPECT_LT(Distance(animal.Position(), left), 1) << "no longer steered";
  EXPECT_GT(Distance(DeerPosition(), left), 6);
}

INSTANTIATE_TEST_SUITE_P(Riding, EveryMount, testing::Values("Horse", "Zebra", "Cow", "Raccoon", "Dragon"),
                         [](const auto& test) { return test.param; });

/// Something to hit, `distance` ahead of `attacker`.
Ref<ObjectHasHealthBar> CarAhead(const Object& attacker, float distance) {
  // The point ahead is brought down to a fixed height of 0.5, so the car appears near the ground
  // even if the attacker is higher up.
  const Vec3 place = Flat(attacker.Position() + attacker.Forward() * distance) + kUp * 0.5f;
  return Template::At("Vehicles/Traffic/Car_Bus").Instantiate({place}).Get<ObjectHasHealthBar>();
}

// A target that has been destroyed counts as hurt, and the empty reference is tested first so that
// `HP` is not read through it. An HP of exactly 100 is unhurt.
bool IsHurt(Ref<ObjectHasHealthBar> target) { return !target || target->HP < 100; }

TEST(Riding, TheDragonWaitsForSpaceThenBurnsAndFlies) {
  PlayThrough game({.scene = kCarPark});
  game.Wait(0.1);
  EXPECT_FALSE(FindNamed("Dragon"));
  WakeDragon(game);
  AnimalController& dragon = *FindNamed("Dragon")->Get<AnimalController>();
  GetOn(game, dragon.object, 0.3f);

  const auto target = CarAhead(dragon.object, 14);
  // Half a second with the trigger untouched shows that the target is not harmed merely by being
  // there, so the damage that follows comes from the fire.
  game.Wait(0.5);
  EXPECT_FALSE(IsHurt(target));
  game.Do("pad RightTrigger 1");
  EXPECT_TRUE(game.WaitUntil([&] { return IsHurt(target); }, 1));
  game.Do("pad RightTrigger 0");

  game.Do("key F");
  game.Do("key Space down");
  game.Wait(2);
  game.Do("key Space up");
  const float top = dragon.object.Position().y;
  EXPECT_GT(top, 15);
  game.Do("key \"Left Shift\" down");
  game.Wait(1);
  EXPECT_LT(dragon.object.Position().y, top - 3);
  // Leaves in mid-air, so the test asks just that the flight and the ride have ended, not that the
  // player is already back to normal.
  game.Do("key E");
  EXPECT_FALSE(dragon.IsFlying());
  EXPECT_NE(State(), VSTATE::Ride);
}

TEST(Riding, TheCowOnTheDragonsBackFliesOnJetsOfMilkWhileTheDragonFlies) {
  PlayThrough game({.scene = kCarPark});
  WakeDragon(game);
  AnimalController& dragon = *FindNamed("Dragon")->Get<AnimalController>();
  const ParticleSystem& milk = *dragon.object.Get<CowFly>()->particles.at(0);
  GetOn(game, dragon.object, 0.3f);
  ASSERT_EQ(State(), VSTATE::Ride);
  game.Wait(0.5);
  EXPECT_FALSE(milk.IsPlaying()) << "on the ground";

  game.Do("key F");
  game.Do("key Space down");
  game.Wait(1.5);
  game.Do("key Space up");
  ASSERT_TRUE(dragon.IsFlying());
  EXPECT_TRUE(milk.IsPlaying());

  // The same key that began the flight ends it, and the milk has to stop with it.
  game.Do("key F");
  game.Wait(0.2);
  EXPECT_FALSE(milk.IsPlaying()) << "no longer flying";
}

TEST(Riding, TheRobotShootsAndARamThrowsTraffic) {
  PlayThrough game({.scene = kCarPark});
  const Object& robot = *Board(game, CityVehicleType::Robo).newObj;
  const auto shot = CarAhead(robot, 22);
  // The `face` command finds its target by name, so the spawned car needs one that nothing else is
  // likely to have.
  shot->object.SetName("Mark");
  game.Do("face Mark");
  game.Do("pad RightTrigger 1");
  EXPECT_TRUE(game.WaitUntil([&] { return IsHurt(shot); }, 3));
  game.Do("pad RightTrigger 0");

  const auto rammed = CarAhead(robot, 12);
  rammed->Durability = 100;
  Stick(game, 0, 1);
  EXPECT_TRUE(game.WaitUntil([&] { return IsHurt(rammed); }, 3));
  // `IsHurt` would accept a destroyed car, but this line needs the rammed one to survive and to
  // have a rigid body.
  EXPECT_TRUE(rammed->object.Get<RigidBody>());
}

TEST(Riding, ACrashLeavesADentThatStays) {
  PlayThrough game({.scene = kCarPark});
  // Sets a known run-up: from z = -60 the car may cover at most 39 m before the check at -21 says
  // it went through the wall.
  FindNamed("Car_Small")->SetPosition({140, 0.5f, -60});
  VehicleChanger& car = Board(game, CityVehicleType::Car_Small);
  // Looked up afresh on each call, because boarding again gives a new `newObj` with its own looks.
  const auto shown = [&] { return car.newObj->FindChild("Looks")->GetInChildren<MeshRenderer>()->mesh; };
  // A copy of the positions, not a reference, since the crash moves the vertices of the mesh
  // itself.
  const std::vector<Vec3> unmarked = shown()->positions;
  // The simulated clock does not wait for other threads.
  car.newObj->Get<MeshDeformer>()->Flush();
  Stick(game, 0, 1);
  game.Wait(3.5);
  Stick(game, 0, 0);
  EXPECT_LT(car.newObj->Position().z, -21) << "the wall holds";

  game.Do("key E");
  game.Wait(2);
  // Read from the parked car, so the dent must have passed from the ridden object to it. The last
  // check asks for exactly the same depth on the next ridden object, which shows that it is
  // neither lost nor applied twice.
  const float dent = DeepestDent(*car.object.Get<MeshRenderer>()->mesh, unmarked);
  EXPECT_GT(dent, 0.2f);
  game.Do("key E");
  game.Wait(0.5);
  ASSERT_TRUE(car.newObj);
  EXPECT_EQ(DeepestDent(*shown(), unmarked), dent);
}

TEST(Riding, TheEngineRisesWithSpeedAndOnlyASlideLeavesMarks) {
  PlayThrough game({.scene = kCarPark});
  const CarAudio2& engine = *Board(game, CityVehicleType::Car_Small).newObj->Get<CarAudio2>();
  const auto marks = [] {
    // Counts the entries of the first slot that are not zero: {0, 0, 0, 5, 6, 7} gives 3. An
    // unused buffer full of zeros gives 0, whatever its length.
    return std::ranges::count_if(FindNamed("Skid marks")->Get<MeshRenderer>()->mesh->slots[0], std::identity());
  };
  float pitch = engine.m_LowAccel->pitch;
  Stick(game, 0, 1);
  for (int i = 0; i < 4; ++i) {
    game.Wait(0.5);
    // `exchange` hands back the previous pitch while storing the present one for the next round.
    // Going from 1.0 to 1.1 compares 1.1 with 1.05 and leaves 1.1 in `pitch`.
    EXPECT_GT(engine.m_LowAccel->pitch, std::exchange(pitch, engine.m_LowAccel->pitch) + 0.05f);
  }
  EXPECT_EQ(marks(), 0);
  game.Do("pad LeftStick 0 0");
  game.Do("key W down");
  game.Do("key D down");
  game.Wait(1.5);
  EXPECT_GT(marks(), 200);
}

TEST(Riding, AFutureCarClimbsBanksAndLands) {
  PlayThrough game({.scene = "Test/Future Car Park"});
  const Object& car = *Board(game, CityVehicleType::Car_Large).newObj;
  // The height after five seconds untouched is the baseline for the climb, so it must be read
  // before Space goes down.
  game.Wait(5);
  const float hover = car.Position().y;
  EXPECT_GT(hover, 3) << "lifts off by itself";
  game.Do("key Space down");
  game.Wait(2);
  game.Do("key Space up");
  EXPECT_GT(car.Position().y, hover + 8);

  game.Do("key W down");
  game.Do("key D down");
  game.Wait(2);
  // The right side pointing below the horizon means a bank to the right; -0.2 is a little over 11
  // degrees.
  EXPECT_LT(car.Right().y, -0.2f) << "banks to the right";
  EXPECT_GT(Yaw(car.Forward()), 45);
  game.Do("key W up");
  game.Do("key D up");
  game.Do("key \"Left Shift\" down");
  game.Wait(8);
  EXPECT_LT(car.Position().y, 0.7f);
  EXPECT_GT(car.Up().y, 0.95f);
}

TEST(Riding, AFutureCarThrowsSparksWhereItScrapesAWallAndNoneInTheAir) {
  PlayThrough game({.scene = "Test/Future Car Park"});
  const Object& car = *Board(game, CityVehicleType::Car_Large).newObj;
  const ParticleSystem& sparks = *car.Get<FlyEffect>()->particle;
  game.Wait(5);
  EXPECT_FALSE(sparks.IsPlaying()) << "nothing to scrape in the air";

  // Only the heading is flattened, so the wall is centred at the car's own height and the car
  // meets it without climbing or sinking.
  const Vec3 ahead = car.Position() + Flat(car.Forward()) * 9;
  Object& wall = Object::Create("Wall");
  wall.SetPositionAndRotation(ahead, LookRotation(Flat(car.Forward())));
  wall.Add<BoxCollider>(Vec3(30, 30, 1));
  game.Do("key W down");
  EXPECT_TRUE(game.WaitUntil([&] { return sparks.IsPlaying(); }, 4));
  // Projecting onto the wall's normal gives the distance from its middle plane and ignores where
  // along the wall the contact is.
  EXPECT_LT(std::abs(Dot(sparks.object.Position() - wall.Position(), wall.Forward())), 1) << "on the wall";
  game.Do("key W up");
  game.Do("key S down");
  EXPECT_TRUE(game.WaitUntil([&] { return !sparks.IsPlaying(); }, 3)) << "clear of it";
}

TEST(Riding, TheMotorbikeShowsItsCutSceneOnce) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(1);
  CityTimelineManager::Instance()->SkipTimeline();
  game.Wait(0.5);
  VehicleChanger& bike = Board(game, CityVehicleType::AKIRA);
  EXPECT_TRUE(CityTimelineManager::Instance()->IsTimelinePlaying());
  // On the first boarding the cut scene runs before there is anything to ride. The second
  // boarding, after the key at the end, must give `newObj` at once, with no wait in between.
  EXPECT_FALSE(bike.newObj);
  EXPECT_TRUE(game.WaitUntil([&] { return static_cast<bool>(bike.newObj); }, 10));
  game.Wait(1);
  game.Do("key E");
  game.Wait(1.5);
  ASSERT_EQ(State(), VSTATE::Normal);
  game.Do("key E");
  EXPECT_TRUE(bike.newObj);
}

TEST(Riding, TheSegwayLeansIntoItsRunAndTurnsByRunningItsWheelsApart) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(0.5);
  VehicleChanger& segway = Board(game, CityVehicleType::Other);
  ASSERT_EQ(State(), VSTATE::Ride);
  const Object& copy = *segway.newObj;
  const Object& column = *copy.FindChild("Frame/Column Pivot/Column/Look");
  const Object& left = *copy.FindChild("Frame/Left Wheel");
  const Object& right = *copy.FindChild("Frame/Right Wheel");
  const Quat still = left.LocalRotation();
  EXPECT_LT(Angle(column.Up(), copy.Up()), 1) << "upright at rest";

  const Vec3 start = copy.Position();
  game.Do("key W down");
  game.Wait(1.5);
  EXPECT_GT(Distance(Flat(copy.Position()), Flat(start)), 4);
  EXPECT_NEAR(Angle(column.Up(), copy.Up()), 20, 1);
  // The angle above has no sign, so this tells forward from backward. A lean of 20 degrees gives
  // about 0.34, just over the bound.
  EXPECT_GT(Dot(column.Up(), copy.Forward()), 0.3f) << "leans forward";
  EXPECT_GT(Angle(left.LocalRotation(), still), 1) << "the wheels roll";
  EXPECT_LT(Angle(left.LocalRotation(), right.LocalRotation()), 0.1f) << "together";
  game.Do("key W up");
  const float heading = Yaw(copy.Forward());
  game.Do("key D down");
  game.Wait(1);
  game.Do("key D up");
  EXPECT_GT(Angle(left.LocalRotation(), right.LocalRotation()), 10) << "against each other";
  // `DeltaAngle` copes with the wrap at 360: from 350 to 15 is 25, where plain subtraction would
  // give -335.
  EXPECT_GT(DeltaAngle(heading, Yaw(copy.Forward())), 20) << "turns right";
  EXPECT_GT(copy.Up().y, 0.95f) << "keeps its feet";
  game.Do("key E");
  game.Wait(1);
  EXPECT_EQ(State(), VSTATE::Normal);
}

TEST(Riding, TheRobotsBoostersLiftItWhileTheHumanButtonIsHeldAndBurstItSideways) {
  PlayThrough game({.scene = kCarPark});
  const Object& copy = *Board(game, CityVehicleType::Robo).newObj;
  ASSERT_EQ(State(), VSTATE::Ride);
  const Refs<Booster> boosters = copy.GetAllInChildren<Booster>();
  ASSERT_EQ(boosters.size(), 2u);
  const auto firing = [&] { return boosters[0]->particles.at(0)->IsPlaying(); };
  EXPECT_FALSE(firing());

  const float ground = copy.Position().y;
  game.Do("key \"Left Shift\" down");
  game.Wait(0.3);
  EXPECT_TRUE(firing());
  // The boosters fire with Left Shift alone, but the robot must stay within 0.3 of its height
  // until Space is held as well.
  EXPECT_NEAR(copy.Position().y, ground, 0.3f) << "thrust alone does not lift it";
  game.Do("key Space down");
  game.Wait(1.5);
  game.Do("key Space up");
  EXPECT_GT(copy.Position().y, ground + 5);
  // Both are taken before the press, so the burst is measured from its start and along the
  // camera's right at that moment.
  const Vec3 before = copy.Position(), right = Camera::Main()->object.Right();
  game.Do("key D");
  game.Wait(0.3);
  EXPECT_GT(Dot(copy.Position() - before, right), 1.5f) << "a burst to the right";
  game.Do("key \"Left Shift\" up");
  game.Wait(0.1);
  EXPECT_FALSE(firing());
  EXPECT_TRUE(game.WaitUntil([&] { return copy.Position().y < ground + 0.3f; }, 5)) << "it comes down";
}

/// The first traffic vehicle that `which` picks.
VehicleChanger& TrafficVehicle(const std::function<bool(const VehicleChanger&)>& which) {
  for (const Ref<VehicleChanger>& vehicle : FindAll<VehicleChanger>()) {
    // `CarPath` is tested first, so `which` sees vehicles in traffic and never parked ones. If
    // none fits, the throw fails the test instead of returning an invalid reference.
    if (vehicle->object.Get<CarPath>() && which(*vehicle)) return *vehicle;
  }
  throw std::runtime_error("no such vehicle in traffic");
}

TEST(Riding, BoardingThePoliceCarPutsItsCrewOutWithoutThrill) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(1);
  CityTimelineManager::Instance()->SkipTimeline();
  game.Wait(0.5);
  VehicleChanger& car = TrafficVehicle(
      [](const VehicleChanger& vehicle) { return static_cast<bool>(vehicle.object.Get<EnemyController>()); });
  const EnemyController& crew = *car.object.Get<EnemyController>();
  const MeshRenderer& lights = *car.object.FindChild("Frame/Light Bar")->Get<MeshRenderer>();
  // Holding the shared pointer keeps the lit mesh alive, so its address cannot be reused and the
  // later comparison really means a different mesh.
  const std::shared_ptr<Mesh> lit = lights.mesh;
  const double thrill = game.State()["thrill"].Number();
  GetOn(game, car.object, DesignOf(car.cityVehicleType).size.x / 2);
  ASSERT_EQ(State(), VSTATE::Ride);
  EXPECT_EQ(game.Count("のりものDie"), 1);
  EXPECT_EQ(crew.HP, 0);
  EXPECT_NE(lights.mesh, lit) << "the light bar goes dark";
  EXPECT_FALSE(car.object.Get<CarPath>()->IsRunning);
  EXPECT_EQ(game.State()["thrill"].Number(), thrill);
  game.Do("key E");
  game.Wait(1);
  EXPECT_EQ(State(), VSTATE::Normal);
  EXPECT_TRUE(car.object.IsActive());
  EXPECT_EQ(game.Count("のりものDie"), 1) << "the crew dies once";
}

TEST(Riding, AFlyingCarLeftStandingPutsItsWheelsBackDown) {
  PlayThrough game({.scene = "City Future"});
  EraManager::ArrivingEra() = EraType::Future;
  SceneChanger::Reload();
  // The manager may be missing while the scene reloads, so its instance is checked before the era
  // is asked for.
  ASSERT_TRUE(game.WaitUntil([] { return EraManager::Instance() && EraManager::CurrentEra() == EraType::Future; }, 10));
  game.Wait(1);
  CityTimelineManager::Instance()->SkipTimeline();
  game.Wait(0.5);
  VehicleChanger& car = TrafficVehicle([](const VehicleChanger& vehicle) {
    return vehicle.isFlyingCar && vehicle.object.Position().y < 2 && vehicle.object.GetInChildren<VehicleTire>();
  });
  const Refs<Object> tyres = car.object.GetInChildren<VehicleTire>()->object.Children();
  ASSERT_FALSE(tyres.empty());
  EXPECT_GT(std::abs(tyres[0]->LocalEulerAngles().z), 10) << "tilted to fly";
  // Stopped first so that the car does not drive off while the player is put beside it.
  car.object.Get<CarPath>()->Stop();
  GetOn(game, car.object, DesignOf(car.cityVehicleType).size.x / 2);
  ASSERT_EQ(State(), VSTATE::Ride);
  game.Do("key E");
  game.Wait(1);
  ASSERT_EQ(State(), VSTATE::Normal);
  EXPECT_EQ(game.Count("PositionInit"), 1);
  for (const Ref<Object>& tyre : tyres) {
    const float roll = tyre->LocalEulerAngles().z;
    // Euler angles may come back just under 360, so the nearer way round counts: 359.995 is a roll
    // of 0.005, not a large one.
    EXPECT_LT(std::min(roll, 360 - roll), 0.01f) << "level again";
  }
}

Refs<CarPath> RoadTraffic() {
  Refs<CarPath> traffic = FindAll<CarPath>();
  std::erase_if(traffic, [](const auto& path) {
    // Walkers follow a `CarPath` too and are dropped by their design. This relies on every object
    // with a path also having a `VehicleChanger`.
    return DesignOf(path->object.template Get<VehicleChanger>()->cityVehicleType).walks;
  });
  return traffic;
}

TEST(Traffic, KeepsToTheRoadsForTenMinutes) {
  // At 15 frames a second, the ten simulated minutes come to about 9000 frames.
  PlayThrough game({.scene = "City Future", .fps = 15});
  const Refs<CarPath> traffic = RoadTraffic();
  ASSERT_GE(traffic.size(), 25);
  GameAdManager::Instance()->canShowInst = false;
  std::vector<Vec3> last(traffic.size());
  std::vector<float> lastMinute(traffic.size());
  for (int second = 0; second < 600; ++second) {
    game.Wait(1);
    for (size_t i = 0; i < traffic.size(); ++i) {
      const Vec3 place = traffic[i]->object.Position();
      ASSERT_TRUE(City::IsRoad(City::FromAbove(place))) << traffic[i]->object.Name() << fmt::format(" at {}", place);
      // Adds up the 60 one-second steps from second 540 on, so a vehicle that drove well at first
      // and then got stuck still fails. More than 200 m in that minute is an average of over 3.3
      // m/s.
      if (second >= 540) lastMinute[i] += Distance(place, last[i]);
      last[i] = place;
    }
  }
  EXPECT_GT(std::ranges::min(lastMinute), 200);
}

TEST(Traffic, KnocksOverTheDeerAndEnemies) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(1);
  CityTimelineManager::Instance()->SkipTimeline();
  game.Wait(0.5);
  const float lane = City::kRingRoad.max.x + City::kLaneOffset;
  Warp(game, {lane, 0, 0});
  EXPECT_TRUE(game.WaitUntil([] { return State() == VSTATE::Ragdoll; }, 30));

  const Object* nearest = nullptr;
  for (const auto& path : RoadTraffic()) {
    const Object& car = path->object;
    // Looks for a car in the lane mirrored across x = 0, away from the deer: with `lane` at 50
    // this matches x = -50.
    if (std::abs(car.Position().x + lane) < 0.1f && car.Position().z > -100) nearest = &car;
  }
  ASSERT_TRUE(nearest);
  const Vec3 ahead = Flat(nearest->Position() + nearest->Forward() * 7);
  const auto sheep = Template::At("Prefabs/Enemies/Sheep").Instantiate({ahead}).GetInChildren<EnemyController>();
  EXPECT_TRUE(game.WaitUntil([&] { return sheep->puppet->State() != PuppetState::Alive; }, 2));
}

TEST(VehicleKit, AThreeLapRaceEndsWithARanking) {
  PlayThrough game({.scene = "Test/Race Lobby"});
  game.Wait(0.2);
  game.Do("click Sprung");
  game.Wait(0.5);
  const Dashel::RaceManager& race = *Find<Dashel::RaceManager>();
  EXPECT_EQ(race.StartGameCountdown->text, "Start in 2");
  ASSERT_TRUE(game.WaitUntil([&] { return race.EndGamePanel->IsActive(); }, 90));

  EXPECT_TRUE(race.EndGameRanking->text.starts_with("--- finished in "));
  EXPECT_TRUE(race.EndGameRanking->text.ends_with("\r\nYou")) << "who never moved";
  for (const auto& [position, racer] : race.Players) {
    // Position 0 is the player, who never moves and so may still be on lap 0; the others must have
    // reached at least 2.
    EXPECT_GE(racer->CurrentLap, position == 0 ? 0 : 2) << racer->object.Name();
    EXPECT_FALSE(racer->IsPlaying);
  }
  game.Do("click Lobby");
  game.Wait(0.1);
  EXPECT_EQ(Scenes::Active().Name(), "Test/Race Lobby");
}

TEST(VehicleKit, TheShowroomHandsTheControlsFromVehicleToVehicle) {
  PlayThrough game({.scene = "Test/Showroom"});
  // W stays down through all the changes, so each new vehicle has to respond to a key that was
  // already held when it appeared.
  game.Do("key W down");
  for (const char* name : {"Sprung", "Slider", "Hover"}) {
    game.Wait(1.5);
    const auto shown = FindAll<Dashel::BaseController>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->object.Name(), name);
    EXPECT_GT(shown[0]->Speed(), 8);
    game.Do("click \"Change vehicle\"");
  }
  EXPECT_TRUE(FindNamed("High camera"));
  game.Do("click \"Change camera\"");
  game.Wait(0.1);
  EXPECT_FALSE(FindNamed("High camera"));
}

TEST(VehicleKit, AShotDentsTheTargetOnTheRange) {
  PlayThrough game({.scene = "Test/Dent Range"});
  const MeshRenderer& target = *FindNamed("Target")->Get<MeshRenderer>();
  const std::vector<Vec3> unmarked = target.mesh->positions;
  MeshDeformer& deformer = *target.object.Get<MeshDeformer>();
  game.Wait(0.3);
  // Flushed before the shot and again after it, so that the vertices are not read while deforming
  // work is still pending.
  deformer.Flush();
  game.Do("mouse 0 1 left down");
  game.Wait(1);
  deformer.Flush();
  EXPECT_GT(DeepestDent(*target.mesh, unmarked), 0.1f);
}

TEST(VehicleKit, AShotOnTheRangeTrailsSparksAndBurstsWhereItStrikes) {
  PlayThrough game({.scene = "Test/Dent Range"});
  game.Wait(0.3);
  game.Do("mouse 0 1 left down");
  game.Wait(0.1);
  const Ref<Object> ball = FindNamed("Cannonball");
  ASSERT_TRUE(ball);
  EXPECT_TRUE(FindNamed("Cannon Flash"));
  // Kept apart from the ball because it outlives it: the ball must be gone after half a second,
  // while the sparks remain without a parent and go within the three seconds that follow.
  const Ref<Object> sparks = ball->FindChild("Cannonball Trail/Spark Trail");
  ASSERT_TRUE(sparks);
  EXPECT_GT(sparks->Get<ParticleSystem>()->ParticleCount(), 0);

  // The target's face is 3.5 m ahead of the shooter.
  game.Wait(0.5);
  EXPECT_FALSE(ball);
  const Ref<Object> burst = FindNamed("Cannonball Burst");
  ASSERT_TRUE(burst);
  EXPECT_NEAR(burst->Position().z, 3.5f, 0.4f);
  ASSERT_TRUE(sparks);
  EXPECT_FALSE(sparks->Parent()) << "the trail is let go where the ball burst, to fade there";
  game.Wait(3);
  EXPECT_FALSE(sparks);
}

}  // namespace

}  // namespace vandrel
