/*
 * Puts small world props one after another into a running battlefield and checks their effect
 * after some frames or seconds: doors, followers, limits, growing heads, meshes, regional looks
 * and timelines. The props hardly touch each other, so each test builds its own objects and reads
 * the result from transforms, bodies or materials. Many props take their starting state in their
 * first frame, so a frame usually runs between adding one and disturbing it.
 */
#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projector.h"
#include "play/play_through.h"
#include "player/vandrel_manager.h"
#include "world/arc_ball.h"
#include "world/effects/hyper_cube_projector.h"
#include "world/effects/master_cube.h"
#include "world/effects/shader_feeds.h"
#include "world/ending/time_controls.h"
#include "world/environment_props.h"
#include "world/followers.h"
#include "world/gimmicks/head_scale_changer.h"
#include "world/gimmicks/prop_gimmicks.h"
#include "world/gimmicks/zebra_skin.h"
#include "world/regional_look_fix.h"

namespace vandrel {
namespace {

class WorldPropsTest : public testing::Test {
 protected:
  WorldPropsTest() { game.Wait(0.2); }

  static Object& Create(const std::string& name, Vec3 position = kZero) {
    return Scenes::Active().Create(name, position);
  }

  PlayThrough game{{.scene = "Test/Battlefield"}};
};

/// A door whose trigger a little box walks in and out of.
struct Doorway {
  // The visitor starts 5 units to the side, outside the trigger. It is kinematic, so it stays
  // wherever a test puts it and enters or leaves the doorway by SetPosition.
  explicit Doorway(Vec3 where)
      : frame(Scenes::Active().Create("Door", where)), visitor(Scenes::Active().Create("Visitor", where + kRight * 5)) {
    // The hinge starts with a roll of -90 degrees, so the door has to turn about y on top of a
    // rotation that is already there.
    hinge = frame.AddChild("Hinge", kZero, Euler(0, 0, -90));
    frame.Add<BoxCollider>(Vec3(2)).SetTrigger(true);
    door = frame.Add<DoorOpener>();
    door->doorBoneTra = hinge;
    visitor.Add<RigidBody>().SetKinematic(true);
    visitor.Add<BoxCollider>(Vec3(0.5f));
  }
  float Angle() const { return hinge->LocalEulerAngles().y; }

  Object& frame;
  Object& visitor;
  Ref<Object> hinge;
  Ref<DoorOpener> door;
};

TEST_F(WorldPropsTest, ADoorLeftWhileItOpensClosesAfterItsDelayAndOneLeftLaterStaysOpen) {
  Doorway early({0, 1, 30});
  early.visitor.SetPosition(early.frame.Position());
  game.Wait(0.2);
  // Only 0.2 s after entering, while the door is still turning. It finishes opening to 120 first
  // and closes later.
  early.visitor.SetPosition(early.frame.Position() + kRight * 5);
  game.Wait(0.5);
  EXPECT_NEAR(early.Angle(), 120, 1);
  game.Wait(1.5);
  EXPECT_NEAR(early.Angle(), 0, 1) << "closed after the delay";

  // Set 8 units along x, clear of the first visitor waiting at x = 5.
  Doorway late({8, 1, 30});
  late.visitor.SetPosition(late.frame.Position());
  // Long enough for the door to open fully; leaving after that does not close it.
  game.Wait(2);
  late.visitor.SetPosition(late.frame.Position() + kRight * 5);
  game.Wait(2);
  EXPECT_NEAR(late.Angle(), 120, 1) << "still open";
}

TEST_F(WorldPropsTest, RandomChildrenSpeedLimitsAndSleep) {
  // The share hidden is random in between, so only the two ends, none and all ten, give a count
  // that can be expected.
  for (const auto& [percent, hidden] : {std::pair{0, 0}, {100, 10}}) {
    Object& group = Create("Group");
    for (int i = 0; i < 10; ++i) group.AddChild("Child");
    group.Add<RandomActiveChildren>().percent = percent;
    game.RunFrame();
    int count = 0;
    for (int i = 0; i < 10; ++i) count += !group.Child(i).IsActive();
    EXPECT_EQ(count, hidden) << percent;
  }

  Object& ball = Create("Ball", {0, 40, 60});
  RigidBody& body = ball.Add<RigidBody>();
  ball.Add<SphereCollider>(0.5f);
  body.SetUseGravity(false);
  // A 3-4-5 triangle: the speed is 150, which the limiter cuts to 100 without turning it.
  body.SetVelocity({90, 0, 120});
  auto& limit = Create("Limit").Add<SpeedLimitter>();
  limit.RigidbodyList = {Ref<RigidBody>(body)};
  game.RunFrame();
  game.RunFrame();
  EXPECT_NEAR(Length(body.Velocity()), 100, 0.5f);
  EXPECT_TRUE(Near(Normalized(body.Velocity()), Normalized(Vec3(90, 0, 120)), 1e-3f));

  auto& sleep = ball.Add<RigidbodySleep>();
  sleep.remainTime = 0.5f;
  body.SetVelocity(kZero);
  game.Wait(0.6);
  EXPECT_TRUE(body.IsSleeping());
  // The component removes itself once it has put the body to sleep.
  EXPECT_FALSE(ball.Get<RigidbodySleep>());
}

TEST_F(WorldPropsTest, FollowersKeepTheirOffsetsAndGaps) {
  // A shadow holder goes with its body at a fixed world offset, and never turns with it.
  Object& body = Create("Body", {0, 1, 40});
  // The holder looks straight down, so kForward serves as the up hint; kUp would lie along the
  // view direction and leave the roll undefined.
  Object& holder = body.AddChild("Shadow", kUp * 0.3f, LookRotation(kDown, kForward));
  auto& shadow = holder.Add<Projector>();
  auto& hold = holder.Add<ProjectorsDirection>();
  hold.ignoreLayers = LayerMask::Of(Layer::Water);
  game.RunFrame();
  // The layers set on the holder's component are passed on to the Projector beside it.
  EXPECT_EQ(shadow.ignoreLayers, LayerMask::Of(Layer::Water));
  // The body is tilted and turned as well as moved, yet the holder must stay exactly 0.3 above it
  // in world space: y = 1 + 0.3.
  body.SetPositionAndRotation({5, 1, 40}, Euler(30, 90, 0));
  game.RunFrame();
  EXPECT_TRUE(Near(holder.Position(), {5, 1.3f, 40}));
  EXPECT_TRUE(Near(holder.Forward(), kDown));

  // A flyer within its distance stays put however long; further off, it is back on its target in a step.
  Object& target = Create("Target", {0, 5, 50});
  Object& flyer = Create("Flyer", {1.5f, 5, 50});
  flyer.Add<FlyFollower>().target = target;
  game.Wait(0.5);
  // The tolerance is tiny on purpose: even a slow creep towards the target 1.5 away would show.
  EXPECT_TRUE(Near(flyer.Position(), {1.5f, 5, 50}, 1e-6f));
  target.SetPosition({0, 5, 60});
  game.Wait(0.05);
  EXPECT_TRUE(Near(flyer.Position(), target.Position()));

  Object& rail = Create("Rail", {0, 2, 3});
  rail.Add<FollowX>().t = target;
  game.RunFrame();
  EXPECT_TRUE(Near(rail.Position(), {0, 2, 3}));
  target.SetPosition({7, 5, 60});
  game.RunFrame();
  // Just x is taken over from the target; the rail keeps its own y and z.
  EXPECT_TRUE(Near(rail.Position(), {7, 2, 3}));

  // The tracker's speed is scaled down by each frame's time, so it trails well behind and still arrives.
  Object& tracker = Create("Tracker", {7, 5, 50});
  tracker.Add<SmoothTracker>().m_target = target;
  // Runs until the first frame that moves the tracker, three at most, so that Time::Delta() below
  // belongs to that very step.
  for (int frame = 0; frame < 3 && tracker.Position() == Vec3(7, 5, 50); ++frame) game.RunFrame();
  const float firstStep = Distance(tracker.Position(), {7, 5, 50});
  // The target is 10 away, so the first step is 25 times the frame time, about 0.42 at 60 frames a
  // second.
  EXPECT_NEAR(firstStep, 10 * 5 * 0.5f * Time::Delta(), 0.01f);
  game.Wait(3);
  EXPECT_TRUE(Near(tracker.Position(), target.Position(), 0.05f));
}

TEST_F(WorldPropsTest, PropsMirrorByChanceFlyAndScrapeAndTheGroundStaysUnderThePlayer) {
  int mirrored = 0;
  std::vector<Ref<Object>> props;
  for (int i = 0; i < 40; ++i) {
    Object& prop = Create("Prop");
    prop.SetLocalScale({2, 3, 4});
    prop.Add<RandomMirror>();
    props.push_back(prop);
  }
  game.RunFrame();
  for (const Ref<Object>& prop : props) {
    const Vec3 scale = prop->LocalScale();
    // Only the sign of x may change; the size and the other two axes stay.
    EXPECT_TRUE(Near(scale, {2, 3, 4}) || Near(scale, {-2, 3, 4})) << scale.x;
    mirrored += scale.x < 0;
  }
  // The bounds are wide because the outcome is random. They rule out a mirror that happens for
  // nearly all props or nearly none.
  EXPECT_GT(mirrored, 5);
  EXPECT_LT(mirrored, 35);

  Object& bird = Create("Bird");
  auto& wings = bird.Add<Animator>();
  bird.Add<Fly>();
  game.RunFrame();
  EXPECT_TRUE(wings.GetBool("isFlying"));

  // A box dropped on the lawn throws sparks where it lies, until it leaves the ground.
  Object& box = Create("Box", {20, 0.6f, 20});
  box.Add<BoxCollider>(Vec3(1));
  auto& falling = box.Add<RigidBody>();
  auto& scrape = box.Add<FlyEffect>();
  game.Wait(0.6);
  ASSERT_TRUE(scrape.particle);
  EXPECT_TRUE(scrape.particle->IsPlaying());
  EXPECT_NEAR(scrape.particle->object.Position().y, 0, 0.1f);
  EXPECT_NEAR(scrape.particle->object.Position().x, 20, 0.6f);
  // Without gravity the box stays up at y = 10, so it cannot land again while the sparks are
  // checked.
  falling.SetUseGravity(false);
  box.SetPosition({20, 10, 20});
  game.Wait(0.2);
  EXPECT_FALSE(scrape.particle->IsPlaying());

  Object& ground = Create("Under", {30, -3, -20});
  ground.Add<UnderGround>();
  game.Wait(0.1);
  const Vec3 player = VandrelManager::VPosition();
  // The ground follows the player in x and z but keeps its own height of -3.
  EXPECT_TRUE(Near(ground.Position(), {player.x, -3, player.z}));
}

TEST_F(WorldPropsTest, AHeadGrowsInStepsUpToItsLimitAndANeckStretchesInTwenty) {
  Object& civilian = Create("Civilian");
  auto& growth = civilian.Add<HeadScaleChanger>();
  growth.head = civilian.AddChild("Head");
  game.RunFrame();
  std::vector<float> scales;
  for (int hit = 0; hit < 12; ++hit) {
    growth.ScalePlus();
    scales.push_back(growth.currentScale);
  }
  // Each hit adds 2, so the tenth reaches 21 and the last two change nothing.
  EXPECT_EQ(scales, (std::vector<float>{3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 21, 21}));
  // currentScale jumps at once, but the head itself needs a moment to grow to it.
  game.Wait(0.3);
  EXPECT_NEAR(growth.head->LocalScale().x, 21, 1e-3f);

  int hits = 0;
  // The limit of 30 ends the loop even if the length never reaches 1. Twenty hits mean 0.05 for
  // each.
  while (growth.currentLong_head < 1 && hits < 30) {
    growth.LongPlus_Head();
    ++hits;
  }
  EXPECT_EQ(hits, 20);
  growth.LongPlus_Head();
  EXPECT_NEAR(growth.currentLong_head, 1, 1e-4f);
  // Stretching the head's part leaves the chest's length alone.
  EXPECT_EQ(growth.currentLong_chest, 0);
}

TEST_F(WorldPropsTest, ZebraStripesWrapAndOneArmedDogsPunchWithOneArm) {
  auto& stripes = Create("Zebra").Add<ZebraSkin>();
  // A negative speed takes the offset below 0 on its first step, where it must jump to the far end
  // of the loop instead of going on.
  stripes.speed = -0.1f;
  game.RunFrame();
  game.RunFrame();
  EXPECT_GT(stripes.currentOffset, 0.3f) << "it wrapped from 0 to the loop's end";
  EXPECT_LE(stripes.currentOffset, stripes.loopOffset);

  Object& dog = Create("Dog");
  Object& arm = dog.AddChild("Arm");
  // The arm starts hidden, so finding it active afterwards shows that DogArm switched it on.
  arm.SetActive(false);
  auto& arms = dog.AddChild("Arms").Add<DogArm>();
  arms.Arms = {Ref<Object>(arm)};
  game.Wait(2.5);
  EXPECT_TRUE(arm.IsActive());
  EXPECT_EQ(arms.pCount, 3);
}

TEST_F(WorldPropsTest, BowlsFlyBackToWhereTheyStood) {
  Object& table = Create("Table");
  Object& bowl = Create("Bowl", {0, 2, 70});
  bowl.Add<RigidBody>().SetUseGravity(false);
  bowl.Add<SphereCollider>(0.2f);
  auto& bowls = table.Add<BowlController>();
  bowls.BowlObjs = {Ref<Object>(bowl)};
  // The bowls' resting poses are taken in this frame; moving a bowl earlier would make the wrong
  // place its home.
  game.RunFrame();
  bowl.SetPositionAndRotation({3, 2, 72}, Euler(40, 0, 0));
  bowls.ReturnBowls();
  // The body is kinematic for the flight, so physics does not pull against the movement, and it is
  // handed back to physics on arrival.
  EXPECT_TRUE(bowl.Get<RigidBody>()->IsKinematic());
  game.Wait(1.2);
  EXPECT_TRUE(Near(bowl.Position(), {0, 2, 70}, 1e-3f));
  EXPECT_FALSE(bowl.Get<RigidBody>()->IsKinematic());
}

TEST_F(WorldPropsTest, TheHypercubeProjectsItsCornersAndRedrawsItsEdgesInOrder) {
  auto& cube = Create("Cube", {1, 2, 3}).Add<HyperCubeProjector>();
  const auto points = cube.Projection(cube.k, cube.cameraRay, cube.v, cube.cubePosition, 0);
  // With the factor 32 / 6 this gives about (27.67, 7.33, 8.33), the cube's own position (1, 2, 3)
  // included.
  EXPECT_TRUE(Near(points[0], Vec3(5, 1, 1) * (32.f / 6) + Vec3(1, 2, 3)));
  // A corner's index is its signs in binary, a set bit meaning -1: bit 0 is w, as in corner 1, and
  // bit 3 is x, as in corner 8.
  EXPECT_EQ(cube.v[1], Vec4(1, 1, 1, -1));
  EXPECT_EQ(cube.v[8], Vec4(-1, 1, 1, 1));
  EXPECT_EQ(cube.v[15], Vec4(-1, -1, -1, -1));
  // The edges have to be there before the draw, which writes its points into them.
  for (auto& line : cube.Lines) line = cube.object.AddChild("Edge").Add<LineRenderer>();
  cube.DrawHyperCube(points);
  EXPECT_EQ(cube.currentIndex, 0) << "every draw refills the same 32";
  EXPECT_EQ(cube.Lines[0]->points, (std::vector<Vec3>{points[0], points[8]}));
  EXPECT_EQ(cube.Lines[8]->points, (std::vector<Vec3>{points[0], points[4]}));
  EXPECT_EQ(cube.Lines[31]->points, (std::vector<Vec3>{points[14], points[15]}));
}

TEST_F(WorldPropsTest, ACubeFaceTilesItsUVsBySizeAndAnUnknownSideByOne) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions.resize(2);
  mesh->uvs = {{0.5f, 0.25f}, {1, 1}};
  Object& box = Create("Box");
  box.SetLocalScale({4, 2, 3});
  box.Add<MeshRenderer>();
  auto& tiler = box.Add<MasterCube>();
  tiler.mesh = mesh;
  tiler.front.uvs = {{0, {0.5f, 0.25f}}};
  tiler.meshTranform(tiler.front);
  // The front is tiled by the box's x and y scale: 0.5 x 4 = 2 and 0.25 x 2 = 0.5.
  EXPECT_EQ(box.Get<MeshRenderer>()->mesh->uvs[0], Vec2(2, 0.5f));
  // Side 7 is no named side, so its coordinates are multiplied by one and stay (1, 1).
  MasterCube::Face odd{static_cast<FaceSide>(7), {}, {1, 1}, 0, {{1, {1, 1}}}};
  tiler.meshTranform(odd);
  EXPECT_EQ(box.Get<MeshRenderer>()->mesh->uvs[1], Vec2(1, 1));
  EXPECT_EQ(box.Get<MeshRenderer>()->mesh->uvs[0], Vec2(2, 0.5f)) << "each face starts from the last";
}

TEST_F(WorldPropsTest, ShaderFeedsStepAndGrow) {
  // Halves go to the even tenth: 2.5 becomes 2 and 3.5 becomes 4.
  EXPECT_EQ(RoundToTenth(0.25f), 0.2f);
  EXPECT_EQ(RoundToTenth(0.35f), 0.4f);
  EXPECT_EQ(RoundToTenth(1.04f), 1.f);

  Object& lines = Create("Lines", {0, 0, 50});
  auto& renderer = lines.Add<LineRenderer>();
  renderer.SetMaterial(Material::Unlit());
  renderer.SharedMaterial()->Set("_LineSize", 1.f);
  auto& scaling = Create("Eye", {0, 0, 80}).Add<DistanceScaling>();
  scaling.renderObject = renderer;
  scaling.minDistance = 5;
  scaling.maxDistance = 10;
  scaling.scalingAmount = 2;
  game.RunFrame();
  game.RunFrame();
  // The two objects are 30 apart, three times maxDistance, and that 3 is used in full: 1 + 2 x 3 =
  // 7.
  EXPECT_NEAR(renderer.SharedMaterial()->GetFloat("_LineSize"), 1 + 2 * 3.f, 1e-4f) << "not limited beyond the most";
}

TEST_F(WorldPropsTest, TheOrbitEasesOutOnItsRay) {
  Object& viewer = Create("Viewer");
  auto& orbit = viewer.Add<Slicewell::ArcBall>();
  std::vector<float> radii;
  for (int frame = 0; frame < 3; ++frame) {
    game.RunFrame();
    radii.push_back(Length(viewer.Position()));
  }
  // The figures fit a radius that starts at 5 and closes a tenth of its gap to 8 each frame: 5 +
  // 0.3, then 5.3 + 0.27.
  EXPECT_NEAR(radii[0], 5.3f, 1e-4f);
  EXPECT_NEAR(radii[1], 5.57f, 1e-4f);
  EXPECT_TRUE(Near(Normalized(viewer.Position()), kRight));
  // The viewer sits on +x, so looking left means looking back at the centre.
  EXPECT_TRUE(Near(viewer.Forward(), kLeft));
  (void)orbit;
}

/// A police sheep as the regional looks expect to find it.
Object& FixtureSheep() {
  Object& sheep = Scenes::Active().Create("Sheep");
  sheep.AddChild("PoliceCap0").Add<MeshRenderer>();
  sheep.AddChild("Baton Rotate Parent").AddChild(RegionalLookFix::kBaton).AddChild("default").Add<MeshRenderer>();
  return sheep;
}

TEST_F(WorldPropsTest, RegionalLooksChangeWhatTheyFindAndStopAtWhatTheyDoNot) {
  Object& sheep = FixtureSheep();
  RegionalLookFix::FixObject(&sheep, EnemyType::Sheep);
  EXPECT_FALSE(sheep.FindChild("PoliceCap0")->Get<MeshRenderer>()->Enabled());
  // Just the cap's renderer is switched off; the object stays active.
  EXPECT_TRUE(sheep.FindChild("PoliceCap0")->IsActive());
  EXPECT_EQ(sheep.FindChild("Baton Rotate Parent/Baton/default")->Get<MeshRenderer>()->SharedMaterial(),
            Resources::Load<Material>("Materials/PoliceWoodStick"));

  Object& koala = FixtureSheep();
  RegionalLookFix::FixObject(&koala, EnemyType::Koala_Big);
  EXPECT_TRUE(koala.FindChild("PoliceCap0")->Get<MeshRenderer>()->Enabled()) << "a type without a rule";
  // A null object has to be accepted without a crash.
  RegionalLookFix::FixObject(nullptr, EnemyType::Sheep);

  // A door with too few slots: slot 0 is painted and nothing after it.
  const std::string spine = "yellowcab_root/root/pelvis/spine_01/spine_02/spine_03";
  Object& car = Create("Car_Panda_2");
  auto& door = car.AddChild("yellowcab_root")
                   .AddChild("root")
                   .AddChild("pelvis")
                   .AddChild("spine_01")
                   .AddChild("spine_02")
                   .AddChild("spine_03")
                   .AddChild("clavicle_r")
                   .AddChild("door fr")
                   .Add<MeshRenderer>();
  // Three empty slots, fewer than the rule for this car wants.
  door.materials.resize(3);
  auto& bars = car.FindChild(spine)->AddChild("trunk").AddChild("bumper bars").Add<MeshRenderer>();
  RegionalLookFix::FixObject(&car, EnemyType::Car_Panda_2);
  EXPECT_EQ(door.SharedMaterial(0), Resources::Load<Material>("Materials/PoliceCarPaintMat"));
  // The bars do exist in the car, but they come after the door in the work, so they are never
  // reached. The stop is logged once.
  EXPECT_EQ(bars.SharedMaterial(0), nullptr);
  EXPECT_EQ(game.Count("FixObject of Car_Panda_2"), 1);

  Object& dead = FixtureSheep();
  RegionalLookFix::FixRagdoll(&dead, EnemyType::Sheep);
  EXPECT_FALSE(dead.FindChild("PoliceCap0")->Get<MeshRenderer>()->Enabled());
  // The ragdoll loses its cap like the living sheep, but its baton keeps the empty material it
  // had.
  EXPECT_TRUE(dead.FindChild("Baton Rotate Parent/Baton/default")->Get<MeshRenderer>()->SharedMaterial() == nullptr);
}

TEST_F(WorldPropsTest, ATimelineScrubsAMoveOnlyOnceItHasBeenSetUp) {
  Object& sign = Create("Sign", {0, 1, 30});
  auto& settings = sign.Add<TweenTarget>();
  settings.ToMovePosision = {0, 5, 30};
  settings.ToMoveDuration = 2;
  auto& control = sign.Add<SampleTimeControl>();
  control.tweenTarget = settings;

  control.SetTime(1);
  EXPECT_EQ(sign.LocalPosition(), Vec3(0, 1, 30)) << "nothing to scrub yet";
  control.SetupAction();
  // The move runs evenly from 1 to 5 in 2 s, so the height is 1 + 2 x time. The last time lies
  // before the others, since a timeline can also be dragged backwards.
  for (const auto& [time, height] : {std::pair(1.0, 3.0f), {2.0, 5.0f}, {0.5, 2.0f}}) {
    control.SetTime(time);
    EXPECT_NEAR(sign.LocalPosition().y, height, 1e-3) << time;
  }
  control.SetupAction();
  EXPECT_NEAR(sign.LocalPosition().y, 1, 1e-3) << "setting up again undoes the old move";
  // Longer than the whole 2 s move, so a tween running by itself would have left the start.
  game.Wait(3);
  EXPECT_NEAR(sign.LocalPosition().y, 1, 1e-3) << "the timeline drives it, not the clock";
}

}  // namespace
}  // namespace vandrel
