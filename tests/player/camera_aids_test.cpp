/*
 * Builds small scenes, runs them for some frames and checks how the camera helpers, and a few
 * behaviours beside them, have changed the objects. The cover tests put colliders between a lens
 * and its subject and read which renderers are still enabled. The others act through mouse and key
 * events, a touch stick or button handlers called directly. Components react while frames run, so
 * frames come between a change and the check of its outcome.
 */
#include "player/camera/camera_aids.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "framework/update_manager.h"
#include "player/body/body_parts.h"
#include "player/camera/v_photo.h"
#include "player/riding/vehicle_tire.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

class CameraAids : public EngineTest {
 protected:
  /// A solid box that can be seen.
  static MeshRenderer& Block(const char* name, Vec3 at, int layer = Layer::Default) {
    Object& block = Scenes::Active().Create(name, at);
    block.SetLayer(layer);
    block.Add<BoxCollider>(Vec3(3, 3, 0.5f));
    return block.Add<MeshRenderer>();
  }

  // A further Launch ends the application it belongs to, so the reference must not be used after
  // one.
  UpdateManager& updates = Make<UpdateManager>();
};

// The lens is switched off while the component is filled in, so that it wakes with its subject and
// layer names set. The mask is ready when this returns, without a frame being run.
SCCameraCoverTransparent& CoverCamera(Object& subject, std::vector<std::string> layers) {
  Object& lens = Scenes::Active().Create("Lens");
  lens.SetActive(false);
  auto& cover = lens.Add<SCCameraCoverTransparent>();
  cover.subject_ = subject;
  cover.coverLayerNameList_ = std::move(layers);
  lens.SetActive(true);
  return cover;
}

TEST_F(CameraAids, CoverBetweenCameraAndSubjectIsHiddenOnlyWhileItStandsThere) {
  MeshRenderer& subject = Block("Deer", {0, 0, 10});
  MeshRenderer& wall = Block("Wall", {0, 0, 5});
  MeshRenderer& passer = Block("Passer-by", {0, 0, 7}, Layer::Actors);
  // A figure draws from a skin below the body that holds its collider; a spare skin is kept switched off.
  Object& figure = Scenes::Active().Create("Figure", {0, 0, 8});
  figure.SetLayer(Layer::Cover);
  figure.Add<CapsuleCollider>();
  MeshRenderer& skin = figure.AddChild("Skin").Add<MeshRenderer>();
  MeshRenderer& spare = figure.AddChild("Spare skin").Add<MeshRenderer>();
  spare.SetEnabled(false);

  auto& cover = CoverCamera(subject.object, {"Default", "Cover"});
  EXPECT_EQ(cover.layerMask_, LayerMask::Of(Layer::Default, Layer::Cover));
  RunFrames(3);
  EXPECT_FALSE(wall.Enabled());
  EXPECT_FALSE(skin.Enabled()) << "what draws a figure in the way";
  EXPECT_TRUE(subject.Enabled()) << "the subject is never hidden from its own camera";
  EXPECT_TRUE(passer.Enabled()) << "only the cover layers are hidden";

  wall.object.SetPosition({20, 0, 5});
  figure.SetPosition({-20, 0, 8});
  RunFrames(3);
  EXPECT_TRUE(wall.Enabled()) << "shown again once it is out of the way";
  EXPECT_TRUE(skin.Enabled());
  EXPECT_FALSE(spare.Enabled()) << "what was switched off before it passed stays off";
  wall.SetEnabled(false);  // As something else might, for its own reasons.
  RunFrames(2);
  EXPECT_FALSE(wall.Enabled()) << "what it did not hide it leaves alone";
}

TEST_F(CameraAids, AThickLineHidesNearMissesAndWholeBodiesButNotWhatTheSubjectTouchesOrRides) {
  Object& subject = Scenes::Active().Create("Deer", {0, 0, 10});
  // Thin, and just beside the line.
  Object& pole = Scenes::Active().Create("Pole", {0.45f, 0, 5});
  // Its near face is 0.45 - 0.1 = 0.35 from the line: inside a radius of 0.4, outside a bare ray.
  pole.Add<BoxCollider>(Vec3(0.2f, 3, 0.2f));
  MeshRenderer& paint = pole.Add<MeshRenderer>();
  // The subject hangs in front of it, so near that the line ends in it.
  MeshRenderer& climbed = Block("Climbed wall", {0, 0, 10.2f});
  // A car draws from other objects than the one that holds its collider, all below its body.
  Object& car = Scenes::Active().Create("Car", {0, 0, 7});
  car.Add<RigidBody>().SetKinematic(true);
  car.AddChild("Hull").Add<BoxCollider>(Vec3(2, 1.5f, 1));
  MeshRenderer& body = car.AddChild("Body").Add<MeshRenderer>();
  MeshRenderer& wheel = car.AddChild("Axle").AddChild("Wheel").Add<MeshRenderer>();
  // What carries the subject, among other traffic.
  Object& traffic = Scenes::Active().Create("Traffic");
  Object& bus = traffic.AddChild("Bus", {0, 0, 8.5f});
  bus.Add<BoxCollider>(Vec3(3, 3, 1));
  MeshRenderer& bodywork = bus.Add<MeshRenderer>();
  subject.SetParent(bus);
  // Shares the parent Traffic with the bus, so sparing the whole tree above the subject would
  // spare the van too.
  Object& van = traffic.AddChild("Van", {0, 0, 3});
  van.Add<BoxCollider>(Vec3(2, 2, 1));
  MeshRenderer& vanwork = van.Add<MeshRenderer>();

  auto& cover = CoverCamera(subject, {"Default"});
  cover.radius_ = 0.4f;
  // The climbed wall fills z 9.95 to 10.45, so the subject at 10 is already inside it, and a reach
  // of 0.6 spares it. The bus ends at z 9, a metre short of the subject, so it is not reach that
  // spares the bus but being the subject's parent.
  cover.reach_ = 0.6f;
  RunFrames(2);
  EXPECT_FALSE(paint.Enabled()) << "it hides some of the subject";
  EXPECT_FALSE(body.Enabled());
  EXPECT_FALSE(wheel.Enabled()) << "all of the car";
  EXPECT_TRUE(climbed.Enabled()) << "what the subject hangs from";
  EXPECT_TRUE(bodywork.Enabled()) << "what the subject rides";
  EXPECT_FALSE(vanwork.Enabled()) << "other traffic";

  cover.radius_ = 0;
  RunFrames(2);
  EXPECT_TRUE(paint.Enabled()) << "a bare ray misses it";
  cover.reach_ = 0;
  RunFrames(2);
  EXPECT_FALSE(climbed.Enabled()) << "the line ends in it";
}

// An unknown name is not dropped: it counts as layer 31, so the mask holds Actors and 31.
TEST_F(CameraAids, ACoverLayerNameThatIsNoLayerStandsForTheLast) {
  Object& subject = Scenes::Active().Create("Deer");
  EXPECT_EQ(CoverCamera(subject, {"Actors", "Awnings"}).layerMask_, LayerMask::Of(Layer::Actors, 31));
}

TEST_F(CameraAids, TheMouseCameraSwingsRoundItsTargetAndQuitsWithoutOne) {
  Make<TPVCamera>();
  RunFrames();
  EXPECT_EQ(log.Count("ターゲットが設定されていない"), 1);
  EXPECT_TRUE(application->QuitRequested());

  // The first application has been asked to quit, so the second half needs a new one. The log
  // keeps its lines.
  Launch({.runLaunchHooks = false});
  Object& target = Scenes::Active().Create("Target", {3, 0, 3});
  Object& lens = Scenes::Active().Create("Lens", {3, 1.2f, 0});
  auto& camera = lens.Add<TPVCamera>();
  camera.Target = target;
  camera.SlideDistanceM = 0.5f;
  for (int frame = 0; frame < 3; ++frame) {
    // The position stays at zero and just the movement is 100, so what turns the camera is the
    // movement.
    host.Post(MouseMoveEvent{{}, {100, 0}});
    RunFrames();
  }
  const Vec3 pivot = target.Position() + kUp * camera.HeightM;
  // The camera orbits the pivot and is then slid along its own right. Taking the slide off gives
  // the orbit point, which must lie at `DistanceToPlayerM` and have the pivot straight ahead.
  EXPECT_NEAR(Distance(lens.Position() - lens.Right() * camera.SlideDistanceM, pivot), camera.DistanceToPlayerM, 1e-3f);
  EXPECT_TRUE(Near(Normalized(pivot - (lens.Position() - lens.Right() * camera.SlideDistanceM)), lens.Forward()));
  EXPECT_GT(Distance(lens.Forward(), kForward), 0.1f) << "the mouse turned it";
  EXPECT_FALSE(application->QuitRequested());
}

TEST_F(CameraAids, ASegwaysWheelsTurnWithTheSticksAndItsBodyLeansForward) {
  Object& segway = Scenes::Active().Create("Segway");
  auto& ride = segway.Add<SegwayRide>();
  ride.tire_l = segway.AddChild("Left wheel");
  ride.tire_r = segway.AddChild("Right wheel");
  ride.segwayBody = segway.AddChild("Body");
  RunFrames();  // Joins the update lists.

  // The left wheel turns by y + x and the right by y - x, without a limit: stick (1, 1) gives 2
  // and 0. The lean is 20 degrees times y.
  const struct {
    Vec2 stick;
    float left, right, lean;
  } table[] = {{{0, 1}, 1, 1, 20}, {{1, 0}, 1, -1, 0}, {{1, 1}, 2, 0, 20}, {{0, -1}, -1, -1, -20}};
  for (const auto& row : table) {
    // Wheel turns add up, so the wheels go back to zero to measure one frame's turn. The body
    // needs no reset, as its angle is set from the stick: 70 degrees, then 90, then 70 again.
    ride.tire_l->SetLocalRotation({});
    ride.tire_r->SetLocalRotation({});
    Input::TouchDevice().SetStick(Stick::Left, row.stick);
    RunFrames();
    const float degrees = ride.tire_speed / static_cast<float>(fps);
    EXPECT_NEAR(Angle(ride.tire_l->LocalRotation(), AngleAxis(row.left * degrees, kUp)), 0, 0.05f)
        << row.stick.x << "," << row.stick.y;
    EXPECT_NEAR(Angle(ride.tire_r->LocalRotation(), AngleAxis(row.right * degrees, kUp)), 0, 0.05f)
        << row.stick.x << "," << row.stick.y;
    EXPECT_NEAR(Angle(ride.segwayBody->LocalRotation(), Euler(-180, 90 - row.lean, 90)), 0, 0.05f)
        << row.stick.x << "," << row.stick.y;
  }
}

TEST_F(CameraAids, RightShiftPutsARespawningBodyBackAtRest) {
  Object& crate = Scenes::Active().Create("Crate", {2, 5, 0});
  auto& body = crate.Add<RigidBody>();
  crate.Add<BoxCollider>();
  crate.Add<VRespawn>();
  RunFrames(30);
  // Without this, a crate that had not moved would pass the check on its place below. Half a
  // second of free fall is about 1.2 m, from 5 down to 3.8.
  ASSERT_LT(crate.Position().y, 4.5f) << "it fell";
  host.Post(KeyEvent{Key::RightShift, true});
  RunFrames();
  EXPECT_TRUE(Near(crate.Position(), {2, 5, 0}, 0.05f));
  EXPECT_LT(Length(body.Velocity()), 0.5f);
}

/// Stands for one of the camera's effects: it counts the frames it runs.
class FrameCounter : public UpdateFromEx {
 public:
  int frames = 0;
  void UpdateMe() override { ++frames; }
};

TEST_F(CameraAids, TheQualityButtonsStopAndRestartEveryCameraEffect) {
  auto& quality = Make<CamQ>();
  FrameCounter& bloom = Make<FrameCounter>();
  FrameCounter& blur = Make<FrameCounter>();
  quality.CamEffectList = {bloom, blur};
  // Pressed before a frame has run, so a count of zero shows that neither effect got even one
  // update.
  quality.OnClick_Low();
  RunFrames(3);
  EXPECT_EQ(bloom.frames + blur.frames, 0);
  quality.OnClick_HighQ();
  RunFrames(3);
  EXPECT_GT(bloom.frames, 0);
  EXPECT_GT(blur.frames, 0);
  quality.OnClick_Low();
  const int before = bloom.frames + blur.frames;
  RunFrames(3);
  EXPECT_EQ(bloom.frames + blur.frames, before);
}

}  // namespace
}  // namespace vandrel
