/*
 * Checks in which order the engine calls components, routines, timers and events, and what still
 * runs once an object is disabled, inactive or destroyed. Probes and routines write words into one
 * shared string, which a test takes and compares with the expected order. The string outlives a
 * test, so the fixture empties it before the next one begins. Simulated frames move time on, so
 * waits end at exact frame counts.
 */
#include "engine/core/enum.h"
#include "engine/core/phase.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

std::string trace;
void Note(std::string_view word) { trace += fmt::format("{}{}", trace.empty() ? "" : " ", word); }
// Empties the trace as it returns it, so the next check sees just what came after.
std::string TakeTrace() { return std::exchange(trace, ""); }

struct Probe : Component {
  explicit Probe(std::string name = "") : name(std::move(name)) {}
  std::string name;
  std::function<void()> eachFrame;

  void OnWake() override { Note(name + "wake"); }
  void OnEnable() override { Note(name + "enable"); }
  void OnStart() override { Note(name + "start"); }
  void OnPhysicsStep() override { Note(name + "step"); }
  void OnFrame() override {
    Note(name + "frame");
    if (eachFrame) eachFrame();
  }
  void OnLateFrame() override { Note(name + "late"); }
  void OnDisable() override { Note(name + "disable"); }
  void OnDestroy() override { Note(name + "destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnApplicationQuit() override { Note(name + "quit"); }
};

struct Runner : Component {
  // Both parameters are taken by value because the coroutine goes on after its caller has
  // returned, when a reference could dangle.
  Routine NoteAfter(Wait wait, std::string word) {
    co_await wait;
    Note(word);
  }
  // Destroying the object doesn't cut the routine off at once: it runs on to its next wait and
  // isn't resumed from there.
  Routine DestroyOwnObject() {
    co_await NoteAfter(NextFrame(), "inner");
    object.Destroy();
    Note("still running");
    co_await NoteAfter(EndOfFrame(), "after death");
  }
  Routine UseNull() {
    co_await NextFrame();
    Ref<Object>()->Destroy();
  }
};

const SceneRecipe kProbes("Test/Probes", [](Scene& scene) { scene.Create("Probe").Add<Probe>("new-"); });

class LifecycleTest : public EngineTest {
  void SetUp() override { trace.clear(); }
};

TEST_F(LifecycleTest, AFrameRunsInOrder) {
  // A frame of 0.04 seconds holds two steps of 0.02, which shows that a wait for the next step
  // ends after the first of them.
  fps = 25;
  for (Phase phase : {Phase::Simulate, Phase::Tweens, Phase::Animation, Phase::Cameras}) {
    AtPhase(phase).Add([phase] { Note(EnumName(phase)); });
  }
  Make<Probe>();
  auto& runner = Make<Runner>();
  runner.Run(runner.NoteAfter(EndOfFrame(), "end"));
  runner.Run(runner.NoteAfter(NextFrame(), "routine"));
  runner.Run(runner.NoteAfter(NextStep(), "stepped"));
  RunFrames();
  EXPECT_EQ(TakeTrace(),
            "wake enable start step Simulate stepped step Simulate frame routine Tweens Animation late Cameras end");
}

TEST_F(LifecycleTest, StepsFollowGameTimeAtAnyFrameRate) {
  // At 2 frames a second a frame makes 5 steps instead of 25, as a frame moves game time on by no
  // more than 0.1 seconds: 4 frames give 20 steps. Real time has no such limit.
  const struct {
    double fps, scale;
    int steps;
  } cases[] = {{30, 1, 100}, {60, 1, 100}, {144, 1, 100}, {60, 0.5, 50}, {60, 0, 0}, {2, 1, 20}};
  for (const auto& one : cases) {
    Launch({.runLaunchHooks = false});
    fps = one.fps;
    Time::SetScale(static_cast<float>(one.scale));
    AtPhase(Phase::Simulate).Add([] { EXPECT_EQ(Time::Delta(), 0.02f); });
    RunSeconds(2);
    EXPECT_EQ(Time::StepCount(), one.steps) << one.fps << " frames a second at scale " << one.scale;
    EXPECT_NEAR(Time::Real(), 2, 1e-4);
  }
}

TEST_F(LifecycleTest, NothingWakesUntilItsRecipeEndsAndItsObjectIsActive) {
  const Template recipe("Thing", [](Object& thing) {
    thing.AddChild("Child").Add<Probe>("a-").SetEnabled(false);
    thing.Add<Probe>("b-");
    thing.Add<Probe>("first-").SetWakeOrder(-1);
    Object& hidden = thing.AddChild("Hidden");
    hidden.SetActive(false);
    hidden.Add<Probe>("hidden-");
    // The disabled probe counts here, the one on the inactive object doesn't.
    EXPECT_EQ(FindAll<Probe>().size(), 3u);
    Note("built");
  });
  Object& thing = recipe.Instantiate({Vec3(1, 2, 3)});
  // The wake order of -1 puts first- ahead. The disabled a- wakes as well but gets no enable.
  EXPECT_EQ(TakeTrace(), "built first-wake first-enable a-wake b-wake b-enable");
  thing.FindChild("Hidden")->SetActive(true);
  EXPECT_EQ(TakeTrace(), "hidden-wake hidden-enable");
  thing.Destroy();
  // The object is freed at the end of the frame, so it can still be read and copied here.
  EXPECT_EQ(Copy(thing).Position(), Vec3(1, 2, 3));
}

TEST_F(LifecycleTest, DestroyingDisablesAtOnceAndFreesAtTheEndOfTheFrame) {
  Object& parent = Object::Create("Parent");
  parent.SetTag("Wall");
  const Ref<Probe> probe = parent.AddChild("Child").Add<Probe>();
  TakeTrace();
  parent.Destroy();
  EXPECT_EQ(TakeTrace(), "disable");
  EXPECT_TRUE(probe);
  EXPECT_FALSE(Find<Probe>(Inactive::Include) || FindNamed("Child") || FindTagged("Wall"));
  RunFrames();
  EXPECT_EQ(TakeTrace(), "destroy");
  EXPECT_EQ(ObjectCount(), 0);
  Make<Probe>();  // Takes over the freed slots.
  // The Ref must not take the new probe for the old one, even when both use the same slot.
  EXPECT_FALSE(probe);
}

TEST_F(LifecycleTest, ARoutineMayDestroyItsOwnObject) {
  const Ref<Runner> runner = Make<Runner>();
  const RoutineHandle routine = runner->Run(runner->DestroyOwnObject());
  RunFrames(3);
  EXPECT_EQ(TakeTrace(), "inner still running");
  EXPECT_FALSE(runner || routine.IsRunning());
}

TEST_F(LifecycleTest, RoutinesEndWithDeactivationAndTimersWithDestruction) {
  auto &disabled = Make<Runner>(), &inactive = Make<Runner>(), &destroyed = Make<Runner>();
  disabled.Run(disabled.NoteAfter(Seconds(1), "game"));
  disabled.Run(disabled.NoteAfter(RealSeconds(1), "real"));
  disabled.SetEnabled(false);
  inactive.Run(inactive.NoteAfter(NextFrame(), "never"));
  inactive.After(1.5f, [] { Note("timer"); });
  // Deactivating the object ends its routine but leaves its timer, while disabling the component
  // above leaves both of its routines running.
  inactive.object.SetActive(false);
  destroyed.After(0, [] { Note("never"); });
  destroyed.object.Destroy();

  Time::SetScale(0);
  // Real time passes at scale 0, so the real wait of one second ends with frame 60, while the game
  // wait hasn't begun to count.
  RunFrames(59);
  EXPECT_EQ(TakeTrace(), "");
  RunFrames(1);
  EXPECT_EQ(TakeTrace(), "real");
  Time::SetScale(1);
  RunSeconds(2);
  EXPECT_EQ(TakeTrace(), "game timer");
}

TEST_F(LifecycleTest, FaultsAreLoggedAndCountedAndTheFrameGoesOn) {
  const Ref<Object> dead = Object::Create("Gone");
  dead->Destroy();
  RunFrames();
  Object::Create("Street").AddChild("Lamp").Add<Probe>("a-").eachFrame = [dead] { dead->SetActive(true); };
  Object::Create("Other").Add<Probe>("b-");
  auto& runner = Make<Runner>();
  runner.Run(runner.UseNull());
  runner.object.SetPosition({0, kInfinity, 0});
  RunFrames();

  // The dead Ref, the null Ref in the routine and the infinite position cause one fault each. The
  // position is refused, so the runner stays where it was.
  expectedFaults = 3;
  EXPECT_TRUE(TakeTrace().ends_with("a-frame b-frame a-late b-late"));
  EXPECT_EQ(log.Count("Street/Lamp (Probe): used a null Ref<Object>"), 1);
  EXPECT_EQ(runner.object.Position(), kZero);
}

TEST_F(LifecycleTest, AnEventSkipsHandlersThatWereRemovedOrWhoseOwnerDied) {
  auto &first = Make<Runner>(), &removed = Make<Runner>(), &dying = Make<Runner>();
  Event<> event;
  // This removes a later handler while the event is being called, and the event has to notice in
  // the same call.
  event.Add(first, [&] { event.Remove(removed); });
  event.Add(removed, [] { Note("removed"); });
  event.Add(dying, [] { Note("dead"); });
  event.Add([] { Note("kept"); });
  dying.Destroy();
  RunFrames();
  event();
  EXPECT_EQ(TakeTrace(), "kept");
}

TEST_F(LifecycleTest, ASingleLoadReplacesAllButPersistentObjects) {
  const Ref<Object> kept = Object::Create("Kept");
  kept->KeepAcrossScenes();
  Make<Probe>().SetEnabled(false);
  Scenes::Loaded().Add([](Scene& scene, LoadMode) { Note("loaded"); });
  const SceneLoad load = Scenes::LoadAsync("Test/Probes");
  TakeTrace();
  RunFrames();
  EXPECT_FALSE(load.IsDone());
  RunFrames();
  // No disable comes before destroy because the old probe was disabled already.
  EXPECT_TRUE(TakeTrace().starts_with("destroy new-wake new-enable loaded new-start"));
  EXPECT_TRUE(kept && load.IsDone());

  Scenes::Load("Test/Probes", LoadMode::Additive);
  RunFrames();
  EXPECT_EQ(FindAll<Probe>().size(), 2u);
}

TEST_F(LifecycleTest, BackgroundAndQuitComeInOrder) {
  Object& persistent = Object::Create("Persistent");
  persistent.KeepAcrossScenes();
  Probe& kept = persistent.Add<Probe>("kept-");
  kept.SetEnabled(false);
  TakeTrace();
  application->PostBackground(true);
  application->PostBackground(false);
  RunFrames();
  EXPECT_EQ(TakeTrace(), "pause blur focus resume");

  kept.SetEnabled(true);
  Make<Probe>();
  TakeTrace();
  application.reset();
  // Quit reaches both probes before either is taken down, and the scene's own object goes before
  // the persistent one.
  EXPECT_EQ(TakeTrace(), "kept-quit quit disable destroy kept-disable kept-destroy");
}

}  // namespace
}  // namespace vandrel
