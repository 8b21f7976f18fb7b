/*
 * Drives routes, a car kit and a mesh deformer through simulated frames and compares places,
 * speeds, scores and vertices with worked values. The route and kit fixtures build on PhysicsTest,
 * where a frame holds one physics step. The deformer tests run once with threads and once without,
 * and flush before they read vertices, so both runs must meet the same values.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "framework/update_manager.h"
#include "support/physics_test.h"
#include "vehicles/car_path.h"
#include "vehicles/dashel/input_manager.h"
#include "vehicles/dashel/race/race_manager.h"
#include "vehicles/dashel/skidmarks_manager.h"
#include "vehicles/dashel/solid_controller.h"
#include "vehicles/deformation/mesh_deformer.h"
#include "vehicles/vehicle_aids.h"

namespace vandrel {

namespace {

using namespace Dashel;

class Routes : public PhysicsTest {
 protected:
  /// It starts at the origin, and drives at 10 m/s.
  template <class Path = CarPath>
  Path& Lay(const std::vector<Vec3>& places, const std::function<void(Path&)>& edit = {}) {
    Path& path = Make<Path>();
    for (const Vec3& place : places) {
      NodeScript& node = path.AddNode();
      node.object.SetPosition(place);
      node.Speed = 10;
    }
    // After the nodes exist and before the route is fitted, so that flags set here, such as a
    // curve point, shape the fitted points.
    if (edit) edit(path);
    path.FitNodes();
    return path;
  }

  static NodeScript& Node(NodeRoute& path, int index) { return *path.Nodes[index]->Get<NodeScript>(); }

  // Moves the scene on by one frame. It measures a straight line, so a frame that rounds a corner
  // reads too low.
  float SpeedOf(const Object& car) {
    const Vec3 before = car.Position();
    RunFrames();
    return Distance(car.Position(), before) * fps;
  }
};

TEST_F(Routes, TooFewNodesStandStill) {
  const CarPath &none = Lay({}), &one = Lay({{5, 0, 0}});
  RunSeconds(1);
  EXPECT_EQ(log.Count("Too few nodes to follow"), 2);
  EXPECT_TRUE(none.IsRunning && one.IsRunning);
  EXPECT_EQ(one.object.Position(), kZero);
}

TEST_F(Routes, AClosedRouteIsDrivenOnceALapUntilStopped) {
  CarPath& path = Lay({kZero, {0, 0, 10}, {10, 0, 10}, kZero});
  Lay({kZero, kZero});
  // A lap is 10 + 10 + 14.14 = 34.14 m, so 104 m of driving ends about 1.6 m into the fourth, away
  // from a corner.
  RunSeconds(10.4);
  EXPECT_NEAR(SpeedOf(path.object), 10, 0.01f);
  path.Stop();
  EXPECT_EQ(SpeedOf(path.object), 0);
  EXPECT_EQ(log.Count("Following停止"), 1);
}

TEST_F(Routes, ACurveCutsItsCornerEitherWay) {
  for (const bool reversed : {false, true}) {
    const CarPath& path = Lay<CarPath>({kZero, {0, 0, 10}, {10, 0, 10}}, [&](CarPath& route) {
      route.Repeat = false;
      route.ReverseDirections = reversed;
      Node(route, 1).CurvePoint = true;
    });
    RunSeconds(5);
    // The corner gives way to 100 points between the two end nodes. The curve leaves the first leg
    // 2 m before the corner; half way, in x and z, a quarter of (0, 8), half of (0, 10) and a
    // quarter of (2, 10) make (0.5, 9.5).
    ASSERT_EQ(path.points.size(), 102);
    EXPECT_TRUE(Near(path.points[reversed ? 100 : 1], {0, 0, 8}));
    EXPECT_TRUE(Near(path.points[50], {0.5f, 0, 9.5f}, 0.03f));
    EXPECT_TRUE(Near(path.object.Position(), reversed ? kZero : Vec3(10, 0, 10), 0.36f));
    EXPECT_TRUE(Near(path.object.Forward(), reversed ? kBack : kRight, 0.03f));
  }
}

TEST_F(Routes, ASmoothStopSlowsDownAndPullsAway) {
  CarPath& path = Lay<CarPath>({kZero, {0, 0, 10}, {0, 0, 20}, {0, 0, 99}},
                               [](CarPath& route) { Node(route, 1).StopPoint = Node(route, 1).SmoothStopping = true; });
  // Up to the stop at z 10 the speed falls evenly with distance: 10 - 9 = 1. Beyond it, it climbs
  // from 2 to 10 over the next leg: half way, at z 15, 2 + 8 / 2 = 6.
  for (const auto& [z, speed] : {std::pair{5.f, 5.f}, {9, 1}, {10.1f, 2}, {15, 6}, {25, 10}}) {
    while (path.object.Position().z < z) RunFrames();
    EXPECT_NEAR(SpeedOf(path.object), speed, 0.3f) << "at " << z;
  }
}

TEST_F(Routes, TheOlderFollowerWaitsAtAStop) {
  const auto& path =
      Lay<CarPathBackup>({{0, 0, 5}, {0, 0, 99}}, [](CarPathBackup& route) { Node(route, 0).StopPoint = true; });
  RunSeconds(1.3);
  EXPECT_EQ(SpeedOf(path.object), 0);
  RunSeconds(0.4);
  EXPECT_NEAR(SpeedOf(path.object), 10, 0.01f);
}

class Kit : public PhysicsTest {
 protected:
  /// Half a metre above the floor, with nothing to pull it down.
  SolidController& Car() {
    // The cube is 1 m high with its centre at 0.6, so its underside is 0.1 above the floor's top.
    auto& car = FloatingCrate(kUp * 0.6f).object.Add<SolidController>();
    car.BackwardForceCurve = Curve::Constant(0.25f);
    return car;
  }

  static Object& Zone(std::string tag, Vec3 position) {
    BoxCollider& box = Box(position);
    box.SetTrigger(true);
    box.object.SetTag(std::move(tag));
    return box.object;
  }
};

TEST_F(Kit, TheGasDrivesBrakesAndReverses) {
  Object& floor = Floor().object;
  SolidController& car = Car();
  // The order matters. Row four has the speed and gas of row two, yet expects -250 and not -1000:
  // row three has put the car in reverse, and the gas has stayed negative since. Reverse is 1000
  // times the curve's 0.25, and OffRoad halves the forward force.
  const struct {
    float speed, gas;
    const char* ground;
    float force;
  } kCases[] = {{0, 1, "", 1000}, {5, -1, "", -1000}, {0.5f, -1, "", -250}, {5, -1, "", -250}, {5, 1, "OffRoad", 500}};
  for (const auto& [speed, gas, ground, force] : kCases) {
    floor.SetTag(ground);
    car.object.Get<RigidBody>()->SetVelocity(kForward * speed);
    car.VerticalPosition(gas);
    RunSteps(3);
    EXPECT_TRUE(Near(car.CurrentEngineForceValue, kForward * force, 0.5f)) << speed << " " << gas;
  }
}

TEST_F(Kit, JumpsWaitForEachOther) {
  SolidController& car = Car();
  car.JumpForce = 3;
  // Jump answers false even when it pushes, so the speed tells. The second try, 0.3 s after the
  // first, adds nothing; the third, 0.6 s after it, adds 3 more. Without gravity the speed lasts
  // in between.
  for (const auto& [wait, rise] : {std::pair{0.6, 3.f}, {0.3, 3}, {0.3, 6}}) {
    RunSeconds(wait);
    EXPECT_FALSE(car.Jump()) << "it has no animator";
    RunSteps();
    EXPECT_NEAR(car.Speed(), rise, 0.01f);
  }
}

TEST_F(Kit, OnlyRegisteredVehiclesThatStillExistTakeTheStick) {
  auto& input = Make<InputManager>();
  SolidController &player = Car(), &bot = Car(), &wreck = Car();
  player.EnableControls(0);
  bot.EnableControls(BaseController::kNoController);
  wreck.EnableControls(1);
  // Destroyed while still registered, so the input manager has to pass over it.
  wreck.object.Destroy();
  RunFrames();
  input.Update_Handle({0.5f, -1});
  EXPECT_EQ(player.CurrentSteeringAmount, 0.5f);
  EXPECT_EQ(bot.CurrentGasPedalAmount(), 0);
  player.DisableControls(0);
  input.MainActionButtonDown();
  EXPECT_EQ(player.CurrentGasPedalAmount(), 0);
}

TEST_F(Kit, CheckpointsCountInOrderAndAnEmptyRaceIsHarmless) {
  auto& race = Make<RaceManager>();
  race.EndGamePanel = At(kZero);
  race.DynamicCameras = true;
  for (const float x : {10, 20, 30}) race.Checkpoints.push_back(Zone("Checkpoint", kRight * x));
  SolidController& car = Car();
  // The car is put straight at x, without touching what lies between. 30 does not count before 20,
  // nor 10 again before 30; after all three, 10 scores once more.
  for (const auto& [x, score] : {std::pair{10, 1}, {30, 1}, {20, 2}, {10, 2}, {30, 3}, {10, 4}, {50, 4}}) {
    car.object.SetPosition(kRight * x);
    RunSteps(2);
    EXPECT_EQ(car.Score(), score) << "at " << x;
  }
  EXPECT_EQ(car.CurrentLap, 1);
  car.Respawn();
  EXPECT_TRUE(Near(car.object.Position(), kRight * 10));
  // The race has been given no cameras; what is checked is the fault count at tear-down.
  race.OnCameraChange();
  RunSeconds(3);
}

TEST_F(Kit, AVehiclesPartsSetItsWeightFollowItAndGoBackWhereTheyStarted) {
  Make<UpdateManager>();
  RigidBody& body = FloatingCrate(kZero);
  body.SetMass(2);
  auto& weight = body.object.Add<CenterOfMass>();
  weight.forceUp = 4;
  Object& hatch = body.object.AddChild("Hatch", {0, 0.5f, 0});
  auto& parts = body.object.Add<VehiclePostionSetter>();
  parts.Targets = {hatch};
  auto& lamp = At({5, 0, 0}).Add<TransformUpdater>();
  lamp.target = body.object;
  RunSeconds(1);
  EXPECT_TRUE(Near(body.CenterOfMass(), {0, -0.2f, 0}));
  EXPECT_NEAR(body.Velocity().y, 2, 0.05f) << "lifted by its own force, whatever its weight";
  EXPECT_TRUE(Near(lamp.object.Position(), body.object.Position(), 0.1f));

  hatch.SetLocal({1, 1, 1}, Euler(0, 90, 0), kOne);
  parts.PositionInit();
  EXPECT_TRUE(Near(hatch.LocalPosition(), {0, 0.5f, 0}));
  EXPECT_TRUE(Near(hatch.LocalEulerAngles(), kZero));
  EXPECT_EQ(log.Count("PositionInit"), 1);
  // A part added since the start has no place to go back to, so none is moved.
  parts.Targets.push_back(body.object.AddChild("Aerial"));
  hatch.SetLocalPosition(kOne);
  parts.PositionInit();
  EXPECT_EQ(hatch.LocalPosition(), kOne);
}

TEST_F(Kit, SkidMarksJoinUpWrapAndAreWiped) {
  const auto& renderer = Make<MeshRenderer>();
  const auto& squeal = renderer.object.Add<AudioSource>();
  auto& marks = renderer.object.Add<SkidmarksManager>();
  marks.MaxMarksNumber = 3;
  for (int round = 0; round < 2; ++round) {
    RunFrames();
    EXPECT_EQ(marks.AddSkidMark(kZero, kUp, 0.7f, SkidmarksManager::kNewStrip), 0);
    // Just 0.3 from the last mark, it is too near for a new one and gets that mark's index back.
    EXPECT_EQ(marks.AddSkidMark(kForward * 0.3f, kUp, 0.7f, 0), 0);
    RunFrames();
    EXPECT_FALSE(squeal.Enabled());
    EXPECT_EQ(marks.AddSkidMark(kForward, kUp, 0.7f, 0), 1);
    EXPECT_EQ(marks.AddSkidMark(kForward * 2, kUp, 1.2f, 1), 2);
    RunFrames();
    EXPECT_TRUE(squeal.Enabled());
    // Mark 2 owns vertices 8 to 11. Its first edge is taken from mark 1 at z 1, strength included:
    // 0.7 * 255 = 178.5, cut to 178. Its own edge at z 2 has 1.2 held down to 1.
    EXPECT_TRUE(Near(renderer.mesh->positions[8], {-0.2f, 0.02f, 1}));
    EXPECT_TRUE(Near(renderer.mesh->positions[11], {0.2f, 0.02f, 2}));
    EXPECT_EQ(renderer.mesh->colors[8].a, 178 / 255.f);
    EXPECT_EQ(renderer.mesh->colors[11].a, 1);
    EXPECT_TRUE(renderer.mesh->bounds.Contains({4000, 0, 0}));
    marks.Setup();
    EXPECT_EQ(renderer.mesh->positions[11], kZero);
  }
}

class Dents : public EngineTest, public testing::WithParamInterface<bool> {
 protected:
  /// Its mesh is on a child. The parameter is whether it uses threads.
  MeshDeformer& Deformer(std::vector<Vec3> vertices) {
    auto& deformer = Make<MeshDeformer>();
    deformer.UsePreCalulatedThreading = deformer.UseRuntimeThreading = GetParam();
    base->positions = std::move(vertices);
    base->colors.assign(base->positions.size(), kBlack);
    base->RecalculateBounds();
    holder = deformer.object.AddChild("Holder").Add<MeshRenderer>(base);
    deformer.Setup(holder);
    deformer.Flush();
    return deformer;
  }

  static std::vector<Vec3> Row(int count, float step) {
    std::vector<Vec3> row;
    for (int i = 0; i < count; ++i) row.push_back(kRight * step * i);
    return row;
  }

  Vec3 Vertex(MeshDeformer& deformer, int index) {
    deformer.Flush();
    // Looked up anew, because the deformer gives the renderer a mesh of its own in place of
    // `base`.
    return holder->mesh->positions[index];
  }

  std::shared_ptr<Mesh> base = std::make_shared<Mesh>();
  Ref<MeshRenderer> holder;
};

TEST_P(Dents, FallOffFromTheContactAndAreTakenOutByAReset) {
  MeshDeformer& deformer = Deformer(Row(5, 0.25f));
  deformer.DeformMesh(kZero, kUp * 25.5f);
  EXPECT_TRUE(Near(Vertex(deformer, 0), {0, 0.5f, 0}));
  EXPECT_TRUE(Near(Vertex(deformer, 1), {0.25f, 0.25f, 0}));
  EXPECT_TRUE(Near(Vertex(deformer, 3), {0.75f, 0, 0}));
  EXPECT_EQ(base->positions[0], kZero) << "the shared mesh is left alone";

  deformer.Setup(holder);
  deformer.Flush();
  deformer.DeformMesh(kRight, kForward * 80);
  EXPECT_TRUE(Near(Vertex(deformer, 4), {1, 0, 1})) << "as deep as before the second set-up";

  deformer.DeformMesh(kZero, kUp * 50);
  deformer.resetDeformation();
  // No frame has run since the reset, and this hit must leave nothing behind either.
  deformer.DeformMesh(kZero, kUp * 50);
  EXPECT_EQ(Vertex(deformer, 0), kZero);
  EXPECT_EQ(holder->mesh->colors, base->colors);
}

TEST_P(Dents, EveryVertexIsInOneSmallChunkUnlessTheyCoincide) {
  std::vector<Vec3> vertices = Row(500, 0.01f);
  vertices.insert(vertices.end(), 150, kUp);
  MeshDeformer& deformer = Deformer(vertices);
  // A second set-up must replace the chunks; if it added to them, vertices would be counted twice.
  deformer.Setup(holder);
  deformer.Flush();
  std::vector<int> homes(vertices.size());
  for (const DeformChunk& chunk : deformer.Chunks()) {
    ASSERT_FALSE(chunk.vertexIndexes.empty());
    // 150 vertices in one place cannot be split, so their chunk, which begins at index 500, may be
    // larger.
    EXPECT_TRUE(chunk.vertexIndexes.size() <= 100 || chunk.vertexIndexes.front() == 500);
    for (const int vertex : chunk.vertexIndexes) ++homes[vertex];
  }
  EXPECT_EQ(homes, std::vector(vertices.size(), 1));
}

TEST_P(Dents, SurviveAHailOfContactsAndEqualSpeedLimits) {
  MeshDeformer& deformer = Deformer(Row(3000, 0.001f));
  // Placing a speed within a range of no width can divide by zero, which is what the finite check
  // below looks for.
  deformer.minMaxCollisionVelocity = {5, 5};
  deformer.minMaxDeformationRange = {0.1f, 1};
  for (int i = 0; i < 200; ++i) {
    deformer.DeformMesh(kRight * 0.015f * i, kUp * 9);
    if (i % 5 == 0) RunFrames();
    if (i % 70 == 0) deformer.Setup(holder);
  }
  const std::shared_ptr<Mesh> dented = holder->mesh;
  deformer.object.Destroy();
  RunFrames();
  EXPECT_TRUE(std::ranges::all_of(dented->positions, [](Vec3 vertex) { return IsFinite(vertex); }));
  EXPECT_NE(dented->positions, base->positions);
}

INSTANTIATE_TEST_SUITE_P(Threads, Dents, testing::Bool());

}  // namespace

}  // namespace vandrel
