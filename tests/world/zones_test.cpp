/*
 * Exercises a pressure plate, and the machines, zones, event scripts and era around it, in small
 * scenes built by hand. The fixture makes one plate and counts its pressed events in `fired`.
 * Visitors begin outside the trigger, a test moves them in and out, and then time runs against the
 * 1 s that the plate takes to sink. Components that need their fields when they wake are built
 * inside `WakeTogether`, and frames are run before anything that happens on start is checked.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/data/constant_scriptable.h"
#include "framework/save/save_data_manager.h"
#include "support/physics_test.h"
#include "world/era_manager.h"
#include "world/event_zone.h"
#include "world/zones/switch.h"
#include "world/zones/switch_watchers.h"

namespace vandrel {
namespace {

class PlateTest : public PhysicsTest {
 protected:
  // Member initializers run before this body, so the plate already exists here and `fired` is
  // already 0.
  PlateTest() {
    SaveDataManager::CreateSaveDataManager();
    plate.Z_Normal = 1;
    plate.Z_Pressd = 0.8f;
    plate.duration = 1;
    plate.pressedEvent.Add([this] { ++fired; });
  }

  /// A floating box that walks into the plate's trigger, and out again.
  Object& Visitor(SwitchKeyType key = SwitchKeyType::Other) {
    Object& visitor = FloatingCrate({0, 1, -5}).object;
    visitor.SetLayer(Layer::Default);
    // The default key, `Other`, adds no `SwitchKey` at all, so such a visitor counts by its
    // collider alone.
    if (key != SwitchKeyType::Other) visitor.Add<SwitchKey>(key);
    return visitor;
  }
  void StepOn(Object& visitor) {
    visitor.SetPosition({0, 1.3f, 0});
    // Setting the position only moves the box; the physics has to step before the plate can notice
    // who came or went.
    RunSteps(2);
  }
  void StepOff(Object& visitor) {
    visitor.SetPosition({0, 1, -5});
    RunSteps(2);
  }

  // A lambda called on the spot, because the reference must be bound at initialization and the
  // trigger has to be added along the way.
  Switch& plate = []() -> Switch& {
    Object& object = Scenes::Active().Create("Plate", {0, 1, 0});
    object.Add<BoxCollider>(Vec3(2, 0.6f, 2), kUp * 0.4f).SetTrigger(true);
    return object.Add<Switch>();
  }();
  int fired = 0;
};

// The deer stands there for longer than the 1 s descent, so a plate still up means a refusal and
// not a lack of time. With the cow, the plate is down after 1 s and fires at about 1.5 s: the
// check at 1.3 s finds it down but silent, the one at 1.6 s finds the event.
TEST_F(PlateTest, ItSinksForItsKeyAndFiresHalfASecondAfterItIsDown) {
  plate.keyType = SwitchKeyType::Cow;
  Object& deer = Visitor(SwitchKeyType::Deer);
  StepOn(deer);
  RunSeconds(1.2);
  EXPECT_TRUE(plate.IsNotPressed()) << "the deer is not a cow";
  StepOff(deer);

  Object& cow = Visitor(SwitchKeyType::Cow);
  StepOn(cow);
  RunSeconds(1.3);
  EXPECT_TRUE(plate.IsPressed());
  EXPECT_EQ(fired, 0);
  RunSeconds(0.3);
  EXPECT_EQ(fired, 1);
}

TEST_F(PlateTest, SteppingOffOnTheWayDownSendsItBackUnlessItStaysOnceDown) {
  // `false` has to come first: it leaves the plate up, as the assertion at the top of the next
  // pass requires, while `true` leaves it down.
  for (const bool onceOK : {false, true}) {
    SCOPED_TRACE(onceOK);
    plate.IsOnceOK = onceOK;
    ASSERT_TRUE(plate.IsNotPressed());
    Object& visitor = Visitor();
    StepOn(visitor);
    // Leaves at 0.4 s of a 1 s descent, so the plate is caught halfway; the 1.5 s that follow are
    // enough to finish either way.
    RunSeconds(0.4);
    StepOff(visitor);
    RunSeconds(1.5);
    EXPECT_EQ(plate.IsPressed(), onceOK);
    EXPECT_EQ(plate.IsNotPressed(), !onceOK);
    visitor.Destroy();
  }
}

TEST_F(PlateTest, ASensorPassesOverItButAKeyedTriggerPressesIt) {
  Object& sensor = Visitor();
  sensor.Get<Collider>()->SetTrigger(true);
  StepOn(sensor);
  RunSeconds(1.2);
  EXPECT_TRUE(plate.IsNotPressed()) << "a sensor weighs nothing";
  // The sensor has to leave first, so that only the keyed trigger can account for the press below.
  StepOff(sensor);

  Object& key = Visitor(SwitchKeyType::Cow);
  key.Get<Collider>()->SetTrigger(true);
  StepOn(key);
  RunSeconds(1.2);
  EXPECT_TRUE(plate.IsPressed()) << "a key works a plate for anything";
}

TEST_F(PlateTest, PushedDownByHandItFiresNothing) {
  plate.AlreadyPressed();
  RunSeconds(1);
  EXPECT_TRUE(plate.IsPressed());
  EXPECT_EQ(fired, 0);
  // Disabled before the release, since it is the flag that must hold the plate down. The 1.2 s
  // outlast the 1 s of travel, so a rise would show.
  plate.IsEnabled = false;
  plate.Press(false);
  RunSeconds(1.2);
  EXPECT_TRUE(plate.IsPressed()) << "a disabled plate stays as it is";
}

TEST_F(PlateTest, TheFutureOpensThePortalAtOnceWithItsCablesLitAndPlatesDown) {
  // The era is set before the machine wakes, so it finds the future already there.
  Make<EraManager>()._CurrentEra = EraType::Future;
  Switch& deerPlate = Scenes::Active().Create("Deer plate", {0, 0.5f, 0}).Add<Switch>();
  deerPlate.Z_Pressd = 0.3f;
  Ref<SwitchTimeTravel> machine;
  // Waking waits until the lambda returns, so the machine sees its plates, portal and cable, not
  // empty fields.
  WakeTogether([&] {
    machine = Make<SwitchTimeTravel>();
    machine->switch_Deer = deerPlate;
    machine->switch_Dog = plate;
    machine->portal = Scenes::Active().Create("Portal");
    machine->portal->SetActive(false);
    machine->on = Material::Unlit();
    machine->Cable_Dog = {Scenes::Active().Create("Cable").Add<MeshRenderer>()};
  });
  RunFrames();
  EXPECT_TRUE(machine->FinishedTimeline);
  EXPECT_TRUE(machine->portal->ActiveSelf());
  EXPECT_EQ(machine->Cable_Dog[0]->SharedMaterial(), machine->on);
  EXPECT_TRUE(deerPlate.IsPressed() && plate.IsPressed());
  EXPECT_EQ(fired, 0);
}

TEST_F(PlateTest, ACalledRobotIsThereAtOnceAndItsPlatesCallNoMore) {
  // Saved before the component wakes, so that it finds the robot already called; the plate pressed
  // later must then start nothing.
  SaveDataManager::Instance()->Save(SaveKeyUtility::Robo, true);
  Ref<SwitchCallRobo> call;
  WakeTogether([&] {
    call = Make<SwitchCallRobo>();
    call->robo = Scenes::Active().Create("Robot");
    call->robo->SetActive(false);
    call->Switches = {plate};
  });
  plate.AlreadyPressed();
  RunSeconds(2);
  EXPECT_TRUE(call->robo->ActiveSelf());
  EXPECT_TRUE(call->FinishedTimeline) << "and so no cut-scene, which this scene lacks";
}

TEST_F(PlateTest, AZoneVolumeTagsItselfWhenItStarts) {
  Object& volume = Scenes::Active().Create("Volume");
  volume.SetTag("Untagged");
  WakeTogether([&] { volume.Add<EventZone>().zoneType = ZoneType::Othello; });
  // Still untagged after waking: the tag comes with the start, which needs a frame.
  EXPECT_FALSE(volume.HasTag(ConstantScriptable::Tag_Zone));
  RunFrames();
  EXPECT_TRUE(volume.HasTag(ConstantScriptable::Tag_Zone));
}

TEST_F(PlateTest, AnEventScriptActsWhenItWakesEachTimeItIsEnabledAndWhenItStarts) {
  std::vector<std::string> moments;
  Object& holder = Scenes::Active().Create("Events");
  WakeTogether([&] {
    auto& events = holder.Add<EventScript>();
    events.event_Awake.Add([&] { moments.push_back("wake"); });
    events.event_OnEnable.Add([&] { moments.push_back("enable"); });
    events.event_Start.Add([&] { moments.push_back("start"); });
  });
  // Lets the start happen before the holder is switched off and on. The second enabling then adds
  // only "enable", as waking and starting happen once.
  RunFrames();
  holder.SetActive(false);
  holder.SetActive(true);
  RunFrames();
  EXPECT_EQ(moments, (std::vector<std::string>{"wake", "enable", "start", "enable"}));
}

using EraManagerTest = EngineTest;

TEST_F(EraManagerTest, AWorldWithoutAManagerIsTheNormalEraAndNeverTravelling) {
  EXPECT_EQ(EraManager::CurrentEra(), EraType::Normal);
  EXPECT_FALSE(EraManager::IsTravering());
  // With no manager to hold it, the new era is dropped without an error.
  EraManager::SetCurrentEra(EraType::Space);
  EXPECT_EQ(EraManager::CurrentEra(), EraType::Normal);
}

}  // namespace
}  // namespace vandrel
