/*
 * Plays the deer through whole scenes with driver commands and checks how its states, neck,
 * camera, skins and health respond. One climb runs once for each kind of input, a seeded loop
 * throws the head at buildings two hundred times, and the yard tests share a fixture that loads a
 * small scene and lets it settle. The helpers at the top look up the live player on each call, so
 * they need a running game and keep working after a scene is loaded again.
 */
#include "content/actors/player/player_rig.h"
#include "content/scenes/city/sites.h"
#include "content/scenes/test/yard.h"
#include "engine/animation/animator.h"
#include "engine/core/enum.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "framework/layers.h"
#include "framework/publisher/ads/game_ad_manager.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/ui_manager.h"
#include "packages/animal/animal_controller.h"
#include "play/controls.h"
#include "player/body/body_parts.h"
#include "player/camera/v_free_look_camera.h"
#include "player/head_controller.h"
#include "player/ray_controller.h"
#include "player/skins/v_bread.h"
#include "player/skins/v_mesh.h"
#include "player/v_hitbox.h"
#include "player/v_status.h"
#include "player/vandrel_manager.h"
#include "world/camera_shake.h"
#include "world/speed_effect.h"

namespace vandrel {
namespace {

using Action = Controls::Action;
constexpr LayerMask kScenery = LayerMask::Of(Layer::Default, Layer::Ground);

VandrelManager& Player() { return *VandrelManager::Instance(); }
HeadController& Head() { return *Player().HeadControllerScript; }
VSTATE State() { return VandrelManager::CurrentSTATEValue(); }
Vec3 Feet() { return Head().object.Position(); }
float NeckLength() { return Distance(Head().headTransform->Position(), Head().neckTransform->Position()); }
bool Stands() { return State() == VSTATE::Normal && Head().animal->IsGrounded(); }

/// The highest point of a tower that can be seen from `eye`, and the middle of its roof.
struct Climb {
  Vec3 edge;
  Vec3 roof;
};

// Tries the roofs from the nearest outwards and returns the first whose wall can be hit and seen,
// or nothing if there is none.
std::optional<Climb> NearestTowerInSight(Vec3 eye) {
  std::vector<Site> roofs = Sites::Rooftops();
  std::ranges::sort(roofs, {}, [=](const Site& roof) { return Distance(roof.position, eye); });
  for (const Site& roof : roofs) {
    // Slightly below the roof, so that the level ray meets the wall instead of passing over it.
    const Vec3 underRoof = roof.position + kDown * 0.7f;
    const auto wall = Physics::Linecast({eye.x, underRoof.y, eye.z}, underRoof, kScenery, Triggers::Ignore);
    // A hit 14 or more from the roof's middle is taken as something else standing in the way. The
    // sight line stops half a unit short of the wall, or the wall itself would block it.
    if (wall && Distance(wall->point, underRoof) < 14 &&
        !Physics::Linecast(eye, wall->point + wall->normal * 0.5f, kScenery, Triggers::Ignore)) {
      return Climb{wall->point, roof.position};
    }
  }
  return {};
}

class ToTheRoof : public testing::TestWithParam<InputKind> {};

TEST_P(ToTheRoof, FromThePlaza) {
  PlayThrough game({.scene = "City Future"});
  Controls controls(game, GetParam());
  Player().IsNoDamage = true;
  game.Wait(1);

  const Vec3 start = Feet();
  controls.RunForward(true);
  game.Wait(0.5);
  controls.RunForward(false);
  EXPECT_GT(Distance(Feet(), start), 3);

  controls.Tap(Action::Jump);
  // WaitUntil takes a condition and a limit in seconds, and its result tells whether the condition
  // came true in time.
  EXPECT_TRUE(game.WaitUntil([&] { return Feet().y > start.y + 2; }, 1));
  ASSERT_TRUE(game.WaitUntil(Stands, 2));

  controls.Hold(Action::Attack, true);
  EXPECT_TRUE(game.WaitUntil([] { return Player().Animator_Normal->CurrentState(1).name == "Kick left"; }, 1));
  controls.Hold(Action::Attack, false);

  const Object& pivot = *Find<VFreeLookCamera>()->Pivot();
  const std::optional<Climb> climb = NearestTowerInSight(pivot.Position());
  ASSERT_TRUE(climb);
  // The error in degrees, with the signs that Look expects: x for right, y for up. The angle from
  // straight up is smaller for a higher target, so aiming at 100 degrees when 80 is wanted gives
  // +20, which means look up.
  const auto aimError = [&] {
    const Vec3 wanted = climb->edge - pivot.Position();
    const Vec3 aimed = Euler(pivot.EulerAngles() + Vec3(-7, 0, 0)) * kForward;  // Far off, the fan aims a little high.
    return Vec2(DeltaAngle(Yaw(aimed), Yaw(wanted)), Angle(kUp, aimed) - Angle(kUp, wanted));
  };
  // Each nudge is an eighth of the error, capped at length 1: an error of 4 degrees gives 0.5, one
  // of 40 gives 1. The smaller steps near the target keep the aim from swinging past it, and the
  // limit of 200 ends the loop if it never settles.
  for (int nudges = 0; nudges < 200 && Length(aimError()) > 0.3f; ++nudges)
    controls.Look(ClampLength(aimError() / 8, 1));
  ASSERT_TRUE(Near(Head().RayCTRL->stickPosi, climb->edge, 2));

  controls.Hold(Action::Neck, true);
  ASSERT_TRUE(game.WaitUntil([] { return Head().IsStuck(); }, 1.5));
  EXPECT_EQ(State(), VSTATE::Ragdoll);
  EXPECT_GT(NeckLength(), 20);
  // The neck action is still held here, and the neck has to shorten from over 20 to under 1.5 as
  // it pulls the deer to the wall.
  ASSERT_TRUE(game.WaitUntil([] { return NeckLength() < 1.5f; }, 6));

  // Running starts before the neck lets go, so the jump that follows already carries the deer
  // towards the roof.
  controls.RunForward(true);
  controls.Hold(Action::Neck, false);
  EXPECT_LT(NeckLength(), 1);
  controls.Tap(Action::Jump);
  // The result is not checked, as this only decides when to stop running: once the deer is 2 units
  // further in than the edge, measured flat, or after 1.5 seconds. The checks below judge the
  // landing.
  game.WaitUntil(
      [&] { return Distance(Flat(Feet()), Flat(climb->roof)) < Distance(Flat(climb->edge), Flat(climb->roof)) - 2; },
      1.5);
  controls.RunForward(false);
  EXPECT_TRUE(game.WaitUntil(Stands, 3));
  EXPECT_GT(Feet().y, climb->edge.y);
}

// Makes one test for each InputKind and names it after the value, so a failure shows which input
// broke.
INSTANTIATE_TEST_SUITE_P(Deer, ToTheRoof, testing::ValuesIn(EnumValues<InputKind>()),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST(Deer, ThrowsAtRandomBuildingsAlwaysEndWithItStandingOutside) {
  PlayThrough game({.scene = "City Future"});
  Player().IsNoDamage = true;
  GameAdManager::Instance()->canShowInst = false;
  // A fixed seed repeats the same throws on each run, so a failing throw can be found again by its
  // number.
  RandomSource random(3);
  // Only a throw with something to stick to counts towards the 200. Each attempt counts towards
  // the limit of 1000, which stops the loop if good aims are too rare.
  for (int thrown = 0, tries = 0; thrown < 200; ++tries) {
    ASSERT_LT(tries, 1000) << "there is too little to throw at";
    const Vec3 from = random.Pick(Sites::kEnemySpawns).position;
    game.Do(fmt::format("warp {} {} {}", from.x, from.y, from.z));
    // A negative pitch looks up, so the view lies between 30 degrees up and 5 degrees down, in any
    // direction.
    Find<VFreeLookCamera>()->Snap(Euler(Vec3{random.Range(-30, 5), random.Range(0, 360), 0}) * kForward);
    // Gives the aim a few frames to follow the new place and view before IsStickable is asked.
    game.Wait(0.05);
    if (!Head().RayCTRL->IsStickable()) continue;
    SCOPED_TRACE(fmt::format("throw {} from {} at {}", ++thrown, from, Head().RayCTRL->stickPosi));

    game.Do("key F down");
    // The spread of times lets go at different stages: with the head still in flight, just stuck,
    // or with the deer already pulled along.
    game.Wait(random.Range(0.3f, 2.2f));
    game.Do("key F up");
    game.Wait(random.Range(0, 0.6f));
    // The length is the diagonal of the mesh's bounds, which grows if even one part of the body is
    // left far behind.
    ASSERT_LT(Length(Player().VMeshScript->NormalSMR->WorldBounds().Size()), 4.5f) << "torn apart";

    game.Do("key Space");
    ASSERT_TRUE(game.WaitUntil(Stands, 6)) << game.State().ToJson();
    game.Wait(0.2);
    ASSERT_GT(Feet().y, -0.2f);
    // A tiny sphere at the height of the body finds what the deer is inside of. Solids with a body
    // of their own are let pass, so only fixed scenery fails the test.
    for (const auto& solid : Physics::OverlapSphere(Feet() + kUp * 0.85f, 0.05f, kScenery, Triggers::Ignore)) {
      ASSERT_TRUE(solid->Body()) << "inside " << solid->object.Path() << " at " << fmt::format("{}", Feet());
    }
  }
}

struct InTheYard : testing::Test {
  // Lets the deer land and settle, since the tests take their starting values at once.
  InTheYard() { game.Wait(0.6); }

  void Stick() {
    game.Do("key F down");
    ASSERT_TRUE(game.WaitUntil([] { return Head().IsStuck(); }, 1.5));
  }

  // Must stay above `tower`: members are set up in this order, and the tower can be found only
  // once the scene is loaded.
  PlayThrough game{{.scene = "Test/Yard"}};
  Object& tower = *FindNamed("Tower");
};

TEST_F(InTheYard, RightShiftBringsTheStandingDeerBackToTheStart) {
  const Vec3 start = Feet();
  game.Do("key W down");
  game.Wait(1);
  game.Do("key W up");
  ASSERT_GT(Distance(Feet(), start), 3);
  game.Do("key \"Right Shift\" down");
  // Checked with no wait after the key goes down, so the return has to be immediate. Height is
  // left out, and standing is checked after the release.
  EXPECT_LT(Distance(Flat(Feet()), Flat(start)), 0.2f);
  game.Do("key \"Right Shift\" up");
  EXPECT_TRUE(game.WaitUntil(Stands, 1));
}

TEST_F(InTheYard, TheCameraEffectButtonsStopTheShakeAndStartItAgain) {
  const CameraShake& shake = *Player().CameraShakeScript;
  const Vec3 seat = shake.object.LocalPosition();
  game.Do("click \"Camera effects off\"");
  Player().CameraShakeScript->Shake();
  game.Wait(0.2);
  // Exact equality is meant: with effects off, Shake must not move the camera at all.
  EXPECT_EQ(shake.object.LocalPosition(), seat);
  EXPECT_FALSE(Player().SpeedEffectScript->Enabled());

  game.Do("click \"Camera effects on\"");
  Player().CameraShakeScript->Shake();
  game.Wait(0.1);
  EXPECT_GT(Distance(shake.object.LocalPosition(), seat), 0.001f);
  EXPECT_TRUE(Player().SpeedEffectScript->Enabled());
}

TEST_F(InTheYard, TheHeadFollowsAMovingTargetAndLetsGoWhenItMust) {
  // Destroying the target comes last, because the other rounds need the tower to stick to.
  const std::pair<const char*, std::function<void()>> reasons[] = {
      {"jump", [&] { game.Do("key Space"); }},
      {"pause", [] { TimeScaleManager::ToZero(), TimeScaleManager::ToOne(); }},
      {"target destroyed", [&] { tower.Destroy(); }},
  };
  for (const auto& [reason, happen] : reasons) {
    SCOPED_TRACE(reason);
    game.Do("warp 0 0 0");
    game.Do("face Tower");
    Stick();
    const Vec3 before = Head().headTransform->Position();
    tower.Translate(kRight);
    game.Wait(0.05);
    // The tower moved one unit to the right, so a head that holds on must have moved by the same
    // amount.
    EXPECT_TRUE(Near(Head().headTransform->Position(), before + kRight));

    // The neck key stays down until the end of the round, so it is the reason that frees the head
    // and not a release.
    happen();
    game.Wait(0.2);
    EXPECT_FALSE(Head().IsStuck());
    EXPECT_LT(NeckLength(), 1);
    EXPECT_EQ(State(), VSTATE::Ragdoll);
    game.Do("key F up");
  }
}

TEST_F(InTheYard, AnAnimatorStateRaisesItsEventsAndLeavingItFinishesGettingUp) {
  game.Do("face Tower");
  Stick();
  AnimStateBehavior getUp;
  std::vector<std::string> heard;
  getUp.EnterEvents.Add([&] { heard.emplace_back("enter"); });
  getUp.UpdateEvents.Add([&] { heard.emplace_back("update"); });
  getUp.ExitEvents.Add([&] { heard.emplace_back(Head().IsStuck() ? "exit, still stuck" : "exit, let go"); });
  // The callbacks are called by hand in the order enter, update, exit. This object belongs to no
  // animator, so nothing else can add to `heard`.
  const StateHook& hook = getUp;
  Animator& animator = *Head().object.Get<Animator>();
  hook.OnStateEnter(animator);
  hook.OnStateUpdate(animator, {});
  hook.OnStateUpdate(animator, {});
  EXPECT_TRUE(Head().IsStuck()) << "only leaving the state gets the deer up";
  hook.OnStateExit(animator);
  // The exit listener still finds the head stuck, which shows that listeners run before the deer
  // gets up.
  EXPECT_EQ(heard, (std::vector<std::string>{"enter", "update", "update", "exit, still stuck"}));
  EXPECT_FALSE(Head().IsStuck()) << "getting up lets go of what the antlers held";
}

TEST_F(InTheYard, UpFromLyingTheDeerRisesFromACrouchAndLeavingItTurnsTheDeerFromTheCamera) {
  Animator& animator = *Player().Animator_Normal;
  const auto& layers = animator.controller->layers;
  const auto getUp = std::ranges::find(layers, "Getting up", &AnimatorController::LayerData::name);
  ASSERT_NE(getUp, layers.end());
  // The layer is found by name and its position in the list becomes the index for CurrentState, so
  // the test does not depend on the order of layers.
  const int layer = static_cast<int>(getUp - layers.begin());
  const auto playing = [&] { return animator.CurrentState(layer).name; };
  // Measured in the deer's own space, so neither its place nor the height of the ground matters.
  const auto hips = [] { return Head().object.InverseTransformPoint(Head().pelvisTransform->Position()).y; };
  const float standing = hips();
  game.Do("key \"Left Shift\" down");
  ASSERT_TRUE(game.WaitUntil([] { return State() == VSTATE::Human; }, 0.5));
  game.Do("key \"Left Shift\" up");
  ASSERT_TRUE(game.WaitUntil([] { return State() == VSTATE::Normal; }, 0.5));
  // This wait is meant to run out: 0.3 seconds without "Get up" is the pass.
  EXPECT_FALSE(game.WaitUntil([&] { return playing() == "Get up"; }, 0.3)) << "back from the human form: not lying";
  game.Wait(0.7);

  ASSERT_TRUE(Player().VHitboxScript->GetDamage(10, true));
  ASSERT_TRUE(game.WaitUntil([] { return State() == VSTATE::Ragdoll; }, 1));
  game.Wait(1.5);
  EXPECT_EQ(playing(), "Standing");
  game.Do("key Space down");
  ASSERT_TRUE(game.WaitUntil([&] { return playing() == "Get up"; }, 0.1));
  game.Do("key Space up");
  EXPECT_LT(hips(), standing - 0.1f) << "crouched";
  VFreeLookCamera& camera = *Find<VFreeLookCamera>();
  // A quarter turn away from the deer's heading, so it cannot pass by standing still. From heading
  // 0 the camera looks along 90, and the deer must end between 75 and 105.
  const float yaw = Yaw(Head().object.Forward()) + 90;
  camera.Snap(Euler(0, yaw, 0) * kForward);

  ASSERT_TRUE(game.WaitUntil([&] { return playing() == "Standing"; }, kGetUpSeconds + 0.1));
  game.Wait(0.6);
  EXPECT_NEAR(hips(), standing, 0.05f);
  EXPECT_LT(std::abs(DeltaAngle(Yaw(Head().object.Forward()), yaw)), 15) << "faces the way the camera looks";
}

TEST_F(InTheYard, ASecondThrowRemovesTheFirstMarkerAndAFlightOfNoLengthSticks) {
  Head().neckSpeed = 0;
  // Both throws start with no frame between them, so the second comes while the first is
  // unfinished and has to clear the first one's marker.
  for (int i = 0; i < 2; ++i) Head().GetButtonDown_Neck();
  EXPECT_TRUE(game.WaitUntil([] { return Head().IsStuck(); }, 0.35));
  EXPECT_EQ(FindAllNamed("Stick marker").size(), 1u);
}

TEST_F(InTheYard, TheCameraKeepsOutOfWallsGlidesAndHoldsStillInAPause) {
  const Object& camera = Player().VandrelCamera->object;
  game.Do("key W down");
  game.Wait(1.5);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = camera.Position().z;
    game.RunFrame();
    // At 10 units a second and 60 frames a second the camera should move about 0.167 a frame.
    // Checking each frame catches jerks that an average would hide.
    EXPECT_NEAR(camera.Position().z - before, 10.f / 60, 0.005f);
  }
  game.Wait(4);
  game.Do("key W up");

  game.Do("key L down");
  for (int frame = 0; frame < 240; ++frame) {
    game.RunFrame();
    // Checked on each frame, since a camera that dips into a wall for a single frame would be
    // missed by a check at the end.
    ASSERT_TRUE(Physics::OverlapSphere(camera.Position(), 0.15f, kScenery).empty())
        << fmt::format("{}", camera.Position());
  }

  Player().CameraShakeScript->Shake();
  TimeScaleManager::ToZero();
  game.Wait(1);
  // Both positions are read while time stands still, with a second between them, so any difference
  // is movement during the pause.
  const Vec3 seat = Player().CameraShakeScript->object.LocalPosition();
  game.Wait(1);
  EXPECT_EQ(Player().CameraShakeScript->object.LocalPosition(), seat);
}

TEST_F(InTheYard, HitsAreSpacedThrowTheDeerAndAtLastKillIt) {
  VHitbox& hitBox = *Player().VHitboxScript;
  VStatus& status = *Player().VStatusScript;
  EXPECT_TRUE(hitBox.GetDamage(10, 0.55f, false));
  EXPECT_FALSE(hitBox.GetDamage(10, false)) << "invincible";
  game.Wait(0.52);
  // Only 0.52 seconds have passed since the first hit, less than the 0.55 asked for.
  EXPECT_FALSE(hitBox.GetDamage(10, 0.55f, false)) << "too soon";
  status.Durability = 2;
  EXPECT_TRUE(hitBox.GetDamage(20, true));
  // 100 less 10 for the first hit, less 20 / 2 with a durability of 2, makes 80. The refused hits
  // cost nothing.
  EXPECT_EQ(status.DeerHP, 80);
  EXPECT_TRUE(game.WaitUntil([] { return State() == VSTATE::Ragdoll && VandrelManager::VPosition().y > 2; }, 1));

  status.KillDeer();
  // The key that gets a lying deer up must do nothing for a dead one.
  game.Do("key Space");
  game.Wait(1);
  EXPECT_EQ(State(), VSTATE::Dead);
  EXPECT_TRUE(UIManager::Instance()->DiedPanel->IsActive());

  game.Do("key Escape");
  game.Wait(1);
  // Looked up again instead of read through `status`, which would dangle if the restart built a
  // new deer.
  EXPECT_EQ(Player().VStatusScript->DeerHP, 100);
  EXPECT_TRUE(Stands());
}

TEST_F(InTheYard, EachSkinShowsOneBodyAndTheNeckButtonOnlyTakesItOff) {
  const VMesh& meshes = *Player().VMeshScript;
  for (SkinType skin : {SkinType::Bread, SkinType::Tiger, SkinType::Bear, SkinType::Giraffe}) {
    SCOPED_TRACE(EnumName(skin));
    skin == SkinType::Bread ? Player().VBreadScript->BreadChange(true) : Player().VMeshScript->SkinChange_ByType(skin);
    // The order matters: the release leaves the deer in its normal form, which the neck key check
    // after this loop relies on.
    for (const char* form : {"key \"Left Shift\" down", "key \"Left Shift\" up"}) {
      game.Do(form);
      game.Wait(0.2);
      const bool upright = State() == VSTATE::Human;
      EXPECT_FALSE(meshes.NormalSMR->IsActiveAndEnabled() || meshes.HumanSMR->IsActiveAndEnabled());
      EXPECT_EQ(meshes.BreadSMR->IsActiveAndEnabled(), skin == SkinType::Bread);
      for (int set = 0; set < 4; ++set) {
        // At most one set is on in each array, the skin's own, and only in the array for the
        // current form.
        EXPECT_EQ(meshes.DLC_NormalSet[set]->IsActive(), set == VMesh::SetIndex(skin) && !upright);
        EXPECT_EQ(meshes.DLC_HumanSet[set]->IsActive(), set == VMesh::SetIndex(skin) && upright);
      }
    }
    game.Do("key F");
    EXPECT_TRUE(meshes.NormalSMR->IsActiveAndEnabled());
    // The press that takes the skin off must not throw the head as well, so the state stays
    // Normal.
    EXPECT_EQ(State(), VSTATE::Normal);
  }
}

TEST_F(InTheYard, PastTheLawnTheDeerRunsOnFieldsThatKeepUnderIt) {
  for (const char* far : {"warp 300 1 0", "warp -900 1 1400"}) {
    SCOPED_TRACE(far);
    game.Do(far);
    game.Wait(1);
    ASSERT_TRUE(game.WaitUntil(Stands, 3));
    EXPECT_NEAR(Feet().y, 0, 0.2f);
    const Vec3 start = Feet();
    game.Do("key W down");
    game.Wait(1.5);
    game.Do("key W up");
    EXPECT_GT(Distance(Flat(Feet()), Flat(start)), 3);
    // Checked again after the run, because the ground has to be there where the deer arrives and
    // not only where it was put.
    EXPECT_NEAR(Feet().y, 0, 0.2f);
  }
}

TEST(Deer, GoingOverTheEdgeOfTheOrbitViewStartsItAgain) {
  PlayThrough game({.scene = "Test/Orbit View"});
  game.Wait(0.1);
  // The new scene has the same name as the old, so the reload is recognised by this reference
  // turning empty when the old scene goes.
  const Ref<Scene> view = Scenes::Active();
  const Vec3 start = Feet();
  game.Do(fmt::format("warp {} 0 0", kLawnReach + 20));
  ASSERT_TRUE(game.WaitUntil([&] { return !view && FindNamed("Plinth") && VandrelManager::Instance(); }, 10));
  EXPECT_EQ(Scenes::Active().Name(), "Test/Orbit View");
  game.Wait(0.5);
  EXPECT_LT(Distance(Flat(Feet()), Flat(start)), 2) << "back at the start";
}

TEST(Deer, HoldingTOnTheTestStreetSlowsTimeDownUntilLetGo) {
  PlayThrough game({.scene = "Test/Street"});
  game.Wait(0.2);
  game.Do("key T down");
  game.Wait(0.5);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
  game.Do("key T up");
  // Just after the release time is still slowed, so the scale has to ease back to 1 and not jump
  // there.
  EXPECT_LT(Time::Scale(), 1);
  EXPECT_TRUE(game.WaitUntil([] { return Time::Scale() == 1; }, 0.5));
}

TEST(Deer, FallingOutOfTheWorldDropsItBackInFromTheSky) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(0.1);  // The scene puts the player at its arrival zone when it starts.
  game.Do("warp 0 -15 0");
  ASSERT_TRUE(game.WaitUntil([] { return Feet().y > 900; }, 5));
  // The height is part of the condition so that the wait cannot end while the deer is still high
  // up.
  EXPECT_TRUE(game.WaitUntil([] { return Feet().y < 100 && Stands(); }, 30));
  EXPECT_GT(Feet().y, -0.2f);
}

}  // namespace
}  // namespace vandrel
