/*
 * Runs a graph of named states and records in a string when each begins and ends, so the path
 * taken can be compared as text. Actions, timers and distance checks attached to a state ask the
 * graph to move on. The later tests put a navigation agent on the same object and let states drive
 * it over a walkable floor. Times are checked by counting frames or by running for a set number of
 * seconds.
 */
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "packages/graph/agent_states.h"
#include "packages/graph/general_states.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

class GraphTest : public EngineTest {
 protected:
  // Adds an action that writes +name and -name, then returns the state so that links can be
  // chained to it. Asking the graph for the same name again gives the same state, which lets tests
  // attach more to it later.
  GraphState& Logged(const char* name) {
    auto& action = graph.State(name).Add<StateAction>();
    action.onBegin = [this, name] { diary += fmt::format("+{}", name); };
    action.onEnd = [this, name] { diary += fmt::format("-{}", name); };
    return graph.State(name);
  }

  BehaviourGraph& graph = Make<BehaviourGraph>();
  std::string diary;
};

TEST_F(GraphTest, FollowsLinksAndNamesAndEndsEachStateItBegan) {
  Logged("A").After(0.5f, "B");
  auto& passOn = Logged("B").Add<StateAction>();
  // Three requests from within one beginning: the empty name is ignored, C is accepted, and A
  // comes too late because B is already being left. Hence -B+C and no second +A.
  passOn.onBegin = [&] {
    passOn.Transition({});
    passOn.Transition("C");
    passOn.Transition("A");
  };
  Logged("C");
  RunSeconds(0.4);
  EXPECT_EQ(diary, "+A");
  RunSeconds(0.2);
  EXPECT_EQ(diary, "+A-A+B-B+C");

  diary.clear();
  // B is no longer the current state, so its action may not move the graph, and nothing is written
  // for this call.
  passOn.Transition("A");
  EXPECT_FALSE(graph.GoTo("Missing"));
  EXPECT_TRUE(graph.GoTo("C"));
  graph.object.SetActive(false);
  graph.object.SetActive(true);
  RunFrames();
  // Going to the current state ends it and begins it again. Switching the object off ends C, and
  // switching it on starts over from the first state, A.
  EXPECT_EQ(diary, "-C+C-C+A");
}

// Each state sends the graph to the other as it begins, which would never finish within one frame.
// That RunFrames returns at all is half the test; the other half is that the graph still obeys
// afterwards.
TEST_F(GraphTest, StatesThatPassToEachOtherForEverDoNotHang) {
  graph.State("Ping").Do([this] { graph.GoTo("Pong"); });
  graph.State("Pong").Do([this] { graph.GoTo("Ping"); });
  Logged("Out");
  RunFrames(3);
  graph.GoTo("Out");
  EXPECT_EQ(diary, "+Out");
}

TEST_F(GraphTest, AnAgentChasesWhatASlotNamesThenFleesIt) {
  Object& ground = Scenes::Active().Create("Ground", kDown * 0.5f);
  ground.Add<BoxCollider>(Vec3(60, 1, 60));
  ground.Add<NavMesh>();
  graph.object.Add<NavAgent>();
  auto& agent = graph.object.Add<AgentController>();
  Object& prey = Scenes::Active().Create("Prey", {10, 0, 0});

  // The slot is empty when the follower and the distance check receive it and is filled when Chase
  // begins, so both have to read the value through the slot.
  Slot<Ref<Object>> found;
  GraphState& chase = graph.State("Chase").Do([&] { found.Set(prey); });
  chase.Add<AgentFollow>().target = found;
  chase.Add<DistanceTransition>(found, 2.f, "Flee");
  auto& escape = Logged("Flee").Add<AgentEscape>();
  escape.target = found;
  // The prey starts 10 away and Flee begins at a distance of 2, so passing 12 takes a real
  // retreat.
  escape.safeDistance = 12;

  // Chase begins during this second, yet a stopped agent must stay where it is until it is
  // resumed.
  agent.Stop();
  RunSeconds(1);
  EXPECT_LT(Length(Flat(graph.object.Position())), 0.1f);
  agent.Resume();
  RunSeconds(12);
  EXPECT_EQ(diary, "+Flee");
  EXPECT_GT(Distance(graph.object.Position(), prey.Position()), 12);
}

TEST_F(GraphTest, AnAgentWalksToAPointAndThenPatrolsItsStopsInTurnRestingAtEach) {
  Object& ground = Scenes::Active().Create("Ground", kDown * 0.5f);
  ground.Add<BoxCollider>(Vec3(60, 1, 60));
  ground.Add<NavMesh>();
  graph.object.Add<NavAgent>();
  graph.object.Add<AgentController>();
  Object& north = Scenes::Active().Create("North", {8, 0, 8});
  Object& south = Scenes::Active().Create("South", {8, 0, -8});

  auto& walk = graph.State("Walk").Add<AgentMoveTo>();
  walk.point.Set({8, 0, 0});
  walk.arrived = "Patrol";
  auto& patrol = Logged("Patrol").Add<AgentPatrol>();
  patrol.points = {north, south};
  patrol.rest = 2;
  Vec3 arrival;
  graph.State("Patrol").Add<StateAction>().onBegin = [&] { arrival = Flat(graph.object.Position()); };
  RunSeconds(1.5);
  EXPECT_EQ(diary, "") << "still on its way";
  RunSeconds(2);
  EXPECT_EQ(diary, "+Patrol");
  EXPECT_LT(Distance(arrival, {8, 0, 0}), 0.5f);

  // Which stop it stands at, each time it comes to one, and how long it stays.
  std::vector<std::string> stops;
  std::vector<double> stays;
  // `since` is the time of arrival at the current stop, and 0 means between stops. A stay is
  // recorded on leaving, so one still under way when the loop ends is not counted.
  for (double t = 0, since = 0; t < 30; t += 1 / fps) {
    RunFrames();
    const Vec3 at = Flat(graph.object.Position());
    const char* stop = Distance(at, north.Position()) < 0.6f   ? "North"
                       : Distance(at, south.Position()) < 0.6f ? "South"
                                                               : nullptr;
    if (!stop) {
      if (since > 0) stays.push_back(t - since);
      since = 0;
    } else if (since == 0) {
      // The same stop twice in a row is entered once, so a small wobble across the 0.6 limit does
      // not upset the order.
      if (stops.empty() || stops.back() != stop) stops.emplace_back(stop);
      since = t;
    }
  }
  ASSERT_GE(stops.size(), 3u);
  EXPECT_EQ(std::vector(stops.begin(), stops.begin() + 3), (std::vector<std::string>{"North", "South", "North"}));
  ASSERT_FALSE(stays.empty());
  for (double stay : stays) EXPECT_GT(stay, 1.9) << "it rests at each stop";
}

TEST_F(GraphTest, ATimedStateWaitsAFreshSpellWithinItsBoundsOnEachVisit) {
  graph.State("Wait").Add<TimeTransition>(1.f, 2.f, "Done");
  Logged("Done");
  std::set<int> spells;
  for (int visit = 0; visit < 8; ++visit) {
    graph.GoTo("Wait");
    int frames = 0;
    // The diary is cleared after Wait has begun, so the first entry marks its end. The limit of
    // 200 frames stops the loop if that never comes.
    for (diary.clear(); diary.empty() && frames < 200; ++frames) RunFrames();
    // One to two seconds is 60 to 120 frames at 60 a second, with one frame of leeway at either
    // end.
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 121);
    spells.insert(frames);
  }
  EXPECT_GT(spells.size(), 2u) << "a spell drawn again each time";
}

}  // namespace
}  // namespace vandrel
