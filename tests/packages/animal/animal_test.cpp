/*
 * Steers an animal controller over ground built from box colliders and checks where it ends up,
 * how fast it goes and whether it is grounded. Input arrives through a hook that reads the
 * fixture's `stick`, so a test assigns the stick, runs frames and then reads position or speed.
 * Tests that need several runs rebuild the stage between them. The last tests cover riding, an
 * orbit camera and slow motion, which use the same hooks or the same animal.
 */
#include "engine/core/random.h"
#include "packages/animal/animal_hooks.h"
#include "packages/animal/animal_input.h"
#include "packages/animal/animal_sounds.h"
#include "packages/animal/orbit_camera.h"
#include "packages/animal/riding.h"
#include "packages/animal/slow_motion.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

class AnimalTest : public EngineTest {
 protected:
  AnimalTest() { SetStage(); }

  // The ground block is 1 thick and centred at y -0.5, so its top lies at y 0 and heights in the
  // tests are measured from there. The hook captures `this` and reads `stick` when called, so a
  // later assignment takes effect without setting the hook again.
  void SetStage() {
    Block({0, -0.5f, 0}, {400, 1, 400});
    animal = AnimalController::AddTo(Object::Create("Animal"));
    input = animal->object.Add<AnimalInput>();
    AnimalHooks::Current().moveStick = [this] { return stick; };
    stick = {};
  }

  // Launches anew and then builds the stage again, which points `animal` and `input` at the new
  // objects. References taken before this call belong to the old stage.
  void ResetStage() {
    Launch({.runLaunchHooks = false});
    SetStage();
  }

  static Object& Block(Vec3 middle, Vec3 size, Quat rotation = {}) {
    Object& block = Scenes::Active().Create("Block", middle, rotation);
    block.Add<BoxCollider>(size);
    return block;
  }

  Vec3 At() const { return animal->object.Position(); }

  // Runs the frames itself, so the stage is `seconds` further on when it returns. The starting
  // height counts as well.
  float HighestWithin(double seconds) {
    float highest = At().y;
    for (int i = 0; i < seconds * fps; ++i, RunFrames()) highest = Max(highest, At().y);
    return highest;
  }

  Ref<AnimalController> animal;
  Ref<AnimalInput> input;
  Vec2 stick;
};

TEST_F(AnimalTest, MovesTheSameAtAnyFrameRate) {
  std::vector<Vec3> ends;
  for (const double rate : {30, 60, 144}) {
    fps = rate;
    ResetStage();
    stick = {0, 1};
    RunSeconds(2);
    EXPECT_NEAR(animal->Speed(), 10, 0.01f);
    stick = {1, 0};
    RunSeconds(1);
    stick = {};
    RunSeconds(0.5);
    EXPECT_LT(animal->Speed(), 0.01f);
    ends.push_back(At());
  }
  // Ends that all stayed near the origin would agree too, so this proves real travel first. One
  // second to the right at speed 10 covers about 10, and 8 leaves room for the turn.
  EXPECT_GT(ends[0].x, 8);
  // Input is read once a frame, so a change may fall one step earlier or later.
  for (const Vec3& end : ends) EXPECT_TRUE(Near(end, ends[0], 0.45f));
}

TEST_F(AnimalTest, UpOnTheStickIsAwayFromTheCameraAndIsAnsweredAtOnce) {
  // The view looks steeply down and is turned by 180 degrees, so stick up must become kBack at the
  // full speed of 10, not a slower move shortened by the pitch.
  input->view = Scenes::Active().Create("View", kZero, Euler(60, 180, 0));
  stick = {0, 1};
  RunSeconds(0.15);
  EXPECT_GT(Angle(animal->object.Forward(), kForward), 60);
  RunSeconds(1);
  EXPECT_TRUE(Near(animal->Body()->Velocity(), kBack * 10, 0.05f));
}

TEST_F(AnimalTest, TakesKerbsAndRampsWithoutSlowingOrLeavingTheGround) {
  // Both blocks are centred at y 0, so half of each shows: kerbs of 0.15 and 0.4.
  Block({0, 0, 8}, {10, 0.3f, 2});
  Block({0, 0, 13}, {10, 0.8f, 3});
  // A ridge 35 degrees steep on both sides.
  const float half = 4, slope = 35 * kDegToRad;
  for (const float side : {-1.f, 1.f}) {
    const Quat lean = Euler(35 * side, 0, 0);
    // The middle of each sloping face. The faces are 8 long and meet at z 26, at a height of 8 *
    // sin 35, about 4.6. Each slab is 0.2 thick and is pushed down by 0.1 along its own normal, so
    // its top passes through this point.
    const Vec3 surface{0, half * std::sin(slope), 26 + side * half * std::cos(slope)};
    Block(surface + lean * kDown * 0.1f, {10, 0.2f, 2 * half}, lean);
  }
  stick = {0, 1};
  RunSeconds(0.5);
  float highest = 0;
  for (int frame = 0; frame < 4 * fps; ++frame, RunFrames()) {
    ASSERT_GT(animal->Speed(), 9) << At().z;
    ASSERT_TRUE(animal->IsGrounded()) << At().z;
    highest = Max(highest, At().y);
  }
  EXPECT_NEAR(highest, 2 * half * std::sin(slope), 0.35f);
  EXPECT_NEAR(At().y, 0, 0.01f);
}

TEST_F(AnimalTest, SlidesAlongAWallAndDoesNotClimbIt) {
  // The near face is at z 4.5. The diagonal stick gives 7.07 a second along x, about 21 in 3
  // seconds, so more than 17 means the wall hardly slowed the slide.
  Block({0, 2, 5}, {200, 4, 1});
  stick = Normalized(Vec2(1, 1));
  EXPECT_LT(HighestWithin(3), 0.05f);
  EXPECT_LT(At().z, 4.5f);
  EXPECT_GT(At().x, 17);
}

TEST_F(AnimalTest, JumpsOnceAsHighAsItsMultiplierSaysWhoeverSuppliesGravity) {
  struct Pull : Component {
    void OnPhysicsStep() override { object.Get<RigidBody>()->AddForce(kDown * 26, ForceMode::Acceleration); }
  };
  for (const auto& [multiplier, outside] : {std::pair{7.f, false}, {21.f, false}, {7.f, true}}) {
    ResetStage();
    animal->jumpHeightMultiplier = multiplier;
    animal->gravityFromOutside = outside;
    if (outside) animal->object.Add<Pull>();
    animal->Jump();
    RunSeconds(0.25);
    EXPECT_TRUE(animal->IsInAir());
    // A second jump in mid-air must add nothing, or the height below would be exceeded. Expected
    // heights are 7 * 0.35 = 2.45 and 21 * 0.35 = 7.35.
    animal->Jump();
    EXPECT_NEAR(HighestWithin(2), multiplier * 0.35f, 0.05f);
    EXPECT_NEAR(At().y, 0, 0.005f);
  }
}

TEST_F(AnimalTest, LandsOnItsFeetFromAGreatHeightAndRidesWhatItLandsOn) {
  Object& roof = Block({0, 2, 0}, {4, 0.2f, 4});
  auto& steps = animal->object.Add<Footsteps>();
  int thuds = 0;
  steps.stepped.Add([&](Vec3) { ++thuds; });
  animal->object.SetPosition({0, 200, 0});
  RunSeconds(6);
  EXPECT_EQ(thuds, 1);
  // The roof moves 120 * 0.1 = 12 along x. Its top is at 2 + 0.1 = 2.1, which gives the position
  // expected below if the animal is carried along.
  for (int frame = 0; frame < 120; ++frame, RunFrames()) roof.Translate({0.1f, 0, 0});
  RunSeconds(0.2);
  EXPECT_TRUE(Near(At(), {12, 2.1f, 0}, 0.3f));
}

TEST_F(AnimalTest, AmongRubbleItNeverSinksIsNeverLaunchedAndNeverHangs) {
  // A fixed seed keeps the rubble and the walk the same from run to run.
  RandomSource random(3);
  for (int i = 0; i < 150; ++i) {
    const Vec2 at = random.InsideUnitCircle() * 25;
    const Vec3 size{random.Range(0.3f, 3), random.Range(0.3f, 3), random.Range(0.3f, 3)};
    // The middle is left free so that the animal does not start inside a block: half the diagonal
    // of the largest one is about 2.6, less than 4. Odd blocks are tilted at random, even ones
    // stand straight.
    if (Length(at) > 4) Block({at.x, 0, at.y}, size, i % 2 ? random.Rotation() : Quat());
  }
  int framesInAir = 0;
  for (int frame = 0; frame < 120 * fps; ++frame, RunFrames()) {
    // Heads for a random point within 20 of the origin. Subtracting the current position turns the
    // animal back whenever it strays, so it stays among the rubble.
    if (frame % 45 == 0) stick = Normalized(random.InsideUnitCircle() * 20 - Vec2(At().x, At().z));
    if (frame % 200 == 0) animal->Jump();
    // Counts frames in the air in a row and starts again at 0 on landing, so the limit below means
    // 3 seconds without a break.
    framesInAir = animal->IsInAir() ? framesInAir + 1 : 0;
    ASSERT_LT(framesInAir, 3 * fps) << frame;
    ASSERT_GT(At().y, -0.25f) << frame;
    ASSERT_LT(At().y, 7) << frame;
  }
}

TEST_F(AnimalTest, FliesHoversAndLands) {
  // Without `canFly` the toggle has no effect, so the same call is made again once flight is
  // allowed.
  animal->ToggleFlight();
  EXPECT_FALSE(animal->IsFlying());
  animal->canFly = true;
  animal->ToggleFlight();
  RunSeconds(4);
  const float hover = At().y;
  EXPECT_GT(hover, 3);
  RunSeconds(1);
  EXPECT_NEAR(At().y, hover, 0.01f);
  animal->downInput = true;
  RunSeconds(2);
  EXPECT_FALSE(animal->IsFlying());
  EXPECT_TRUE(animal->IsGrounded());
}

TEST_F(AnimalTest, AMountObeysOnlyWhileRiddenAndItsRiderOutlivesIt) {
  auto& mount = animal->object.Add<Mountable>();
  mount.seat = animal->object.AddChild("Seat", kUp * 1.5f);
  auto& rider = Make<Rider>({2, 0, 0});
  stick = {0, 1};
  RunSeconds(0.5);
  EXPECT_EQ(animal->Speed(), 0);
  // The rider has neither a mount nor a trigger yet. Both are assigned below before mounting is
  // allowed.
  EXPECT_FALSE(rider.CanMount());

  rider.mount = mount;
  rider.mountTrigger = animal->object.Add<MountTrigger>();
  ASSERT_TRUE(rider.CanMount());
  rider.MountAnimal();
  RunSeconds(2);
  EXPECT_TRUE(rider.IsRiding());
  EXPECT_GT(At().z, 10);
  EXPECT_TRUE(Near(rider.object.Position(), mount.seat->Position()));

  rider.DismountAnimal();
  RunSeconds(1);
  EXPECT_LT(animal->Speed(), 0.01f);
  rider.MountAnimal();
  // Destroyed while being ridden: the rider must survive and no longer count as mounted.
  animal->object.Destroy();
  RunFrames();
  EXPECT_FALSE(rider.IsMounted());
}

TEST_F(AnimalTest, TheOrbitCameraTurnsAndStaysOutOfWalls) {
  // The wall's near face is at z -2.5, so the camera is expected 0.3 in front of it, at -2.2.
  Block({0, 5, -3}, {4, 10, 1});
  auto& camera = Make<OrbitCamera>();
  camera.target = animal->object;
  RunFrames();
  EXPECT_NEAR(camera.object.Position().z, -2.2f, 0.05f);
  // The comparison yields 1 until yaw reaches 90 and 0 from then on, so the turn stops by itself.
  // There the camera is clear of the wall and can move back to its full distance.
  AnimalHooks::Current().lookStick = [&] { return Vec2(camera.yaw < 90, 0); };
  RunSeconds(3);
  EXPECT_NEAR(camera.object.Position().x, -5.8f, 0.1f);
}

TEST_F(AnimalTest, SlowMotionReportsWhenTimeIsWholeAgain) {
  int restored = 0;
  AnimalHooks::Current().timeRestored = [&] { ++restored; };
  auto& slow = Make<SlowMotion>();
  slow.SlowDown();
  RunSeconds(1);
  EXPECT_EQ(Time::Scale(), 0.25f);
  slow.Restore();
  RunSeconds(1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(restored, 1);
}

}  // namespace
}  // namespace vandrel
